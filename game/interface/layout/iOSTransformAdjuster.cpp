/*
 * Awake stores the safe area and Start then applies the shift through ChangePosition. The shift is
 * added to the target's current position, so each further call moves it again by the same amount.
 */
#include "game/interface/layout/iOSTransformAdjuster.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/Screen.h"

VX_REGISTER_COMPONENT(iOSTransformAdjuster);

void iOSTransformAdjuster::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_target", m_target);
    engine::Field(v, "m_anchorPosition", m_anchorPosition);
}

void iOSTransformAdjuster::Awake() { safeArea = engine::Screen::GetSafeArea(); }

void iOSTransformAdjuster::ChangePosition() {
    engine::Transform* target = m_target.Get();
    if (!target || safeArea.x <= 0.0f) return;
    float shift = 0.0f;
    // The left inset serves both anchors: an inset of 44 moves a left element by +54 and a right
    // one by -54.
    if (m_anchorPosition == AnchorPosition::Left)
        shift = safeArea.x + c_insetMargin;
    else if (m_anchorPosition == AnchorPosition::Right)
        shift = -(safeArea.x + c_insetMargin);
    else
        return;
    engine::Vector3 position = target->GetPosition();
    position.x += shift;
    target->SetPosition(position);
}
