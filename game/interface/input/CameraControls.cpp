/*
 * Polls the first touch each frame and either sends its scaled movement or ends the drag. Lifting
 * the finger sends no closing zero; listeners just hear nothing more, while the hub is told.
 */
#include "game/interface/input/CameraControls.h"

#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/interface/mission/MissionInputState.h"

VX_REGISTER_COMPONENT(CameraControls);

void CameraControls::Update() {
    if (engine::Input::GetTouchCount() == 0) {
        // Runs on every frame without touches, so the hub keeps hearing false.
        EndDrag();
        return;
    }
    const engine::Touch& touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Ended:
        case engine::TouchPhase::Canceled:
            EndDrag();
            break;
        case engine::TouchPhase::Moved:
        case engine::TouchPhase::Stationary:
            OnInputAxis.Invoke(touch.deltaPosition.x * c_dragScale, touch.deltaPosition.y * c_dragScale);
            break;
        case engine::TouchPhase::Began:
            break;
    }
}

void CameraControls::EndDrag() {
    m_isDragging = false;
    if (MissionInputState* hub = MissionInputState::Find()) hub->SetDragging(m_isDragging);
}
