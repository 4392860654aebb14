/*
 * Turns two-finger touches into calls of SetZoom, which derived cameras override. Start derives
 * the threshold from the display, HandlePinchZoom gathers the frame's input, and HandlePinch
 * compares the finger distance with a stored base that moves on after each step.
 */
#include "game/frontend/camera/CameraController.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/platform/Screen.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/interface/popups/UIPopupManager.h"

void CameraController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pinchSensitivity", m_pinchSensitivity);
}

void CameraController::Start() { ComputePinchThreshold(engine::Screen::GetDpi()); }

void CameraController::ComputePinchThreshold(float dpi) {
    // Written as a negation so that a NaN dpi takes the fallback as well as zero or a negative
    // one.
    if (!(dpi > 0.0f)) dpi = c_fallbackDpi;
    // At 300 dpi, sensitivity 0.5 gives about 150 pixels and 1 gives 0.3; the factor 0.999 keeps
    // the threshold above zero.
    m_pinchThreshold = dpi * (1.0f - 0.999f * engine::Mathf::Clamp01(m_pinchSensitivity));
}

void CameraController::HandlePinchZoom() {
    if (const LoadingIndicator* loading = LoadingIndicator::Instance(); loading && loading->IsLoading()) return;
    const OstervaineCommon::UIPopupManager* popups = OstervaineCommon::UIPopupManager::Instance();
    const int count = engine::Input::GetTouchCount();
    HandlePinch(count, count > 0 ? engine::Input::GetTouch(0).position : engine::Vector2{},
                count > 1 ? engine::Input::GetTouch(1).position : engine::Vector2{},
                popups && popups->IsCurrentlyShowingPopup());
}

void CameraController::HandlePinch(int touchCount, engine::Vector2 first, engine::Vector2 second, bool blocked) {
    if (touchCount < 2 || blocked) {
        // Forgetting the base makes the next pinch start from its own finger distance.
        m_basePinchDist = 0.0f;
        return;
    }
    const float d = (first - second).Magnitude();
    if (m_basePinchDist == 0.0f) {
        m_basePinchDist = d;
        return;
    }
    // Below the threshold the base stays, so a slow spread still adds up to a step.
    if (std::abs(m_basePinchDist - d) > m_pinchThreshold) {
        SetZoom(engine::Mathf::Clamp(d - m_basePinchDist, -c_maxPinchStep, c_maxPinchStep));
        m_basePinchDist = d;
    }
}
