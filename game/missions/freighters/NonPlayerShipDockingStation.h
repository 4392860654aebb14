// Where a freighter docks: the point it is parented to, the docking animation played once it is
// there, and the station's avoidance spheres it makes a truce with. The completion callback runs
// once, on the first frame the animation is no longer playing.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ClipPlayer;
class Transform;
}  // namespace engine
class SoftCollider;

class NonPlayerShipDockingStation : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    engine::Transform* GetParentTransform() const { return m_shipParentTransform.Get(); }
    std::vector<SoftCollider*> GetSoftColliders() const;
    void DoDockingAnimation(std::function<void()> onComplete);
    void ResetDockingAnimation();
    bool IsAnimating() const { return m_isAnimating; }

    engine::Handle<engine::Transform> m_shipParentTransform;
    engine::Handle<engine::ClipPlayer> m_animation;
    engine::Handle<SoftCollider> m_softCollider;
    std::vector<engine::Handle<SoftCollider>> m_additionalSoftColliders;
    bool m_isAnimating = false;
    std::function<void()> m_onCompleteCallback;
};
