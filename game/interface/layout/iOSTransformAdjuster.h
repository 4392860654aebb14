// Moves an element anchored to a screen edge clear of a notch: by the safe area's left inset (plus
// a small margin) towards the middle of the screen, once at start.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Rect.h"

namespace engine {
class Transform;
}

class iOSTransformAdjuster : public engine::Component {
public:
    enum class AnchorPosition : int32_t { Default = 0, Left = 1, Right = 2 };

    static constexpr float c_insetMargin = 10.0f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Start() override { ChangePosition(); }

    void ChangePosition();

    void SetTarget(engine::Transform* target, AnchorPosition anchor) {
        m_target = target;
        m_anchorPosition = anchor;
    }

private:
    engine::Handle<engine::Transform> m_target;
    AnchorPosition m_anchorPosition = AnchorPosition::Default;
    // In pixels, as the device reported it when the component was created.
    engine::Rect safeArea;
};
