/*
 * Turns touches and hovering on the level floor into path previews and walk orders through
 * ContextControl. OnTouch hands the touch to the shared floor routing; the press, drag and hover
 * handlers all go through SetCursorPos, which draws the preview, and PressUp gives the walk order.
 * The down flag lasts from PressDown to Release, and the hover flag records that a preview may
 * need hiding.
 */
#include "game/awayteam/AwayTeamWalkCollider.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/awayteam/AwayFloorTouch.h"
#include "game/control/hub/ContextControl.h"
#include "game/interface/interaction/UIInteractionCamera.h"
#include "game/interface/interaction/UIInteractionStack.h"

VX_REGISTER_COMPONENT(AwayTeamWalkCollider);

bool AwayTeamWalkCollider::OnTouch(const engine::Touch& touch) {
    if (!IsInteractionEnabled()) return false;
    return away_floor_touch::Route(*this, touch, "AwayTeamWalkCollider");
}

void AwayTeamWalkCollider::SetCursorPos(const engine::Vector3& point) {
    if (!m_canWalk) return;
    if (ContextControl* control = ContextControl::Instance()) {
        control->DoShowPath(point, GetNavMeshArea(), point, false);
        control->HideSecondPathPreview();
    }
    // Set even when there is no ContextControl, so that HoverOff later runs and clears it.
    m_isHover = true;
}

void AwayTeamWalkCollider::PressDown(const InteractionData& data) {
    if (!m_canWalk) return;
    m_isDown = true;
    SetCursorPos(data.m_worldRaycastHitPosition);
}

void AwayTeamWalkCollider::Drag(const InteractionData& data) {
    if (!m_canWalk) return;
    UISelectable::Drag(data);
    SetCursorPos(data.m_worldRaycastHitPosition);
}

void AwayTeamWalkCollider::PressUp(const InteractionData& data) {
    // Without a PressDown on this floor the release gives no order. The flag is not cleared here;
    // Release does that.
    if (!m_isDown || !m_canWalk) return;
    if (ContextControl* control = ContextControl::Instance()) {
        control->DoShowPath(data.m_worldRaycastHitPosition, GetNavMeshArea(), data.m_worldRaycastHitPosition, true);
        control->DoAwayTeamWalk(data.m_worldRaycastHitPosition, GetNavMeshArea());
    }
}

void AwayTeamWalkCollider::Release() {
    m_isDown = false;
    UISelectable::Release();
}

void AwayTeamWalkCollider::HoverOff() {
    // Does not ask whether walking is allowed, so a preview can still be removed after walking was
    // switched off.
    if (!m_isHover) return;
    if (ContextControl* control = ContextControl::Instance()) control->HidePathPreview();
    m_isHover = false;
}
