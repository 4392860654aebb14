// The one jump rig every freighter jump and arrival uses: moved onto the ship, its animation
// played from the first frame, and the ship's motion parented on the animated node, so the ship
// rides the animation. It carries one ship at a time.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ClipPlayer;
class Transform;
}  // namespace engine
class NonPlayerShip;

class NonPlayerShipHyperspaceAnimRig : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void StartAnim(NonPlayerShip& ship);
    bool IsAnimating() const;
    void EndAnim(NonPlayerShip& ship);

    engine::Handle<engine::ClipPlayer> m_animation;
    engine::Handle<engine::Transform> m_nodeToMoveToShipPosition;
    engine::Handle<engine::Transform> m_shipTrackingNode;
};
