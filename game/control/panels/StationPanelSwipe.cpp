/*
 * Recognises a downward closing swipe from the first touch and clears the crew selection through
 * the control hub. Feed keeps the start point between frames and decides; Update supplies the
 * touch and acts on the result.
 */
#include "game/control/panels/StationPanelSwipe.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/platform/Screen.h"
#include "game/control/hub/ContextControl.h"

bool StationPanelSwipe::Feed(const engine::Touch& touch, float screenHeight) {
    switch (touch.phase) {
        case engine::TouchPhase::Ended: {
            if (!m_swipeTracking) return false;
            m_swipeTracking = false;
            const engine::Vector2 moved = touch.position - m_swipeStart;
            // From (900, 400) to (910, 330) the move is 10 across and -70 up, so it closes;
            // exactly -50 does not, as both comparisons are strict.
            return std::fabs(moved.x) < c_swipeDistance && moved.y < -c_swipeDistance;
        }
        case engine::TouchPhase::Canceled:
            m_swipeTracking = false;
            return false;
        case engine::TouchPhase::Began:
            if (touch.position.y < screenHeight * 0.5f) {
                m_swipeStart = touch.position;
                m_swipeTracking = true;
            }
            return false;
        default:
            return false;
    }
}

void StationPanelSwipe::Update() {
    if (engine::Input::GetTouchCount() < 1) return;
    if (!Feed(engine::Input::GetTouch(0), static_cast<float>(engine::Screen::GetHeight()))) return;
    ContextControl* hub = ContextControl::Instance();
    if (!hub || hub->IsMultiSelect() || !hub->GetCurrentlySelectedCrewCharacter()) return;
    // Raised before the selection is cleared.
    ContextControl::OnDeselectActiveCharacter.Invoke();
    hub->SelectCrewCharacter(nullptr);
}
