/*
 * Shows which framing the away camera is on and controls how long the display stays in focus.
 * Update passes the frame time and the current framing to Step, which ages the focus timer, then
 * reacts to a new framing by setting the level animator and restarting the timer.
 */
#include "game/awayteam/CameraZoomDisplayAwayTeam.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/AwayTeamCameraOverride.h"
#include "game/awayteam/AwayTeamManager.h"

VX_REGISTER_COMPONENT(CameraZoomDisplayAwayTeam);

namespace {
constexpr int32_t c_framings = 3;
}

void CameraZoomDisplayAwayTeam::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_levelAnimator", m_levelAnimator);
    engine::Field(v, "m_focusAnimator", m_focusAnimator);
    engine::Field(v, "m_timeBeforeDefocus", m_timeBeforeDefocus);
}

void CameraZoomDisplayAwayTeam::OnCameraFocus() {
    // The animator is told only when focus begins; later calls just restart the timer.
    if (!IsInFocus())
        if (engine::Animator* focus = m_focusAnimator.Get()) focus->SetBool("FocusOn", true);
    m_timeSinceFocus = 0.0f;
}

void CameraZoomDisplayAwayTeam::Update() {
    const AwayTeamManager* manager = AwayTeamManager::Instance();
    const AwayTeamCameraOverride* view = manager ? manager->GetCameraController() : nullptr;
    Step(static_cast<float>(engine::Time::DeltaTime()), view ? view->GetFramingMode() : c_noFraming);
}

void CameraZoomDisplayAwayTeam::Step(float dt, int32_t mode) {
    if (IsInFocus()) {
        m_timeSinceFocus += dt;
        // Reached only on the step that crosses the delay. With 2 s and steps of 0.5 s, the fourth
        // step brings the timer to 2.0, which no longer counts as in focus.
        if (!IsInFocus())
            if (engine::Animator* focus = m_focusAnimator.Get()) focus->SetBool("FocusOn", false);
    }
    // The last mode starts at 0, so a first step on framing 0 changes nothing.
    if (mode < 0 || mode >= c_framings || mode == m_lastCameraMode) return;
    if (engine::Animator* level = m_levelAnimator.Get()) level->SetInteger("ZoomLevel", mode);
    m_lastCameraMode = mode;
    OnCameraFocus();
}
