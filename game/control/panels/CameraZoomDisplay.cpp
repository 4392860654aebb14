/*
 * Each frame passes the ship camera's zoom level to Step, which moves the level animator when the
 * level is new and runs the focus timer. Focus is nothing but that timer being below the delay,
 * and the FocusOn flag is written only as the timer crosses it.
 */
#include "game/control/panels/CameraZoomDisplay.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/services/MissionCameraZoomServices.h"

VX_REGISTER_COMPONENT(CameraZoomDisplay);

void CameraZoomDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_levelAnimator", m_levelAnimator);
    engine::Field(v, "m_focusAnimator", m_focusAnimator);
    engine::Field(v, "m_timeBeforeDefocus", m_timeBeforeDefocus);
}

void CameraZoomDisplay::OnCameraFocus() {
    // Asked before the timer is cleared: once it is zero IsInFocus holds, and FocusOn would not be
    // set.
    if (!IsInFocus())
        if (engine::Animator* focus = m_focusAnimator.Get()) focus->SetBool("FocusOn", true);
    m_timeSinceFocus = 0.0f;
}

void CameraZoomDisplay::Update() {
    Step(static_cast<float>(engine::Time::DeltaTime()), MissionCameraZoomServices::Get().GetShipCameraZoomLevel());
}

void CameraZoomDisplay::Step(float dt, int32_t zoomLevel) {
    if (IsInFocus()) {
        m_timeSinceFocus += dt;
        if (!IsInFocus())
            if (engine::Animator* focus = m_focusAnimator.Get()) focus->SetBool("FocusOn", false);
    }
    if (zoomLevel == -1 || zoomLevel == m_lastCameraZoomValue) return;
    if (engine::Animator* level = m_levelAnimator.Get()) level->SetInteger("ZoomLevel", zoomLevel);
    m_lastCameraZoomValue = zoomLevel;
    OnCameraFocus();
}
