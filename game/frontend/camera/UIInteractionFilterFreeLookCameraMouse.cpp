/*
 * Drives the FreeLookCamera along two paths: mouse movement arrives as events, while keys are
 * polled from Input once per Update. Polling means the keys work without any button event reaching
 * this filter, which blocks those events anyway. With an empty m_freeLook the mouse event is still
 * blocked and Update does nothing.
 */
#include "game/frontend/camera/UIInteractionFilterFreeLookCameraMouse.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "game/frontend/camera/FreeLookCamera.h"

VX_REGISTER_COMPONENT(UIInteractionFilterFreeLookCameraMouse);

using engine::Input;
using engine::KeyCode;

void UIInteractionFilterFreeLookCameraMouse::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_freeLook", m_freeLook);
}

UIInteractionFilter::EventResponse UIInteractionFilterFreeLookCameraMouse::SendMouseEvent(MouseStatusEvent& event) {
    if (FreeLookCamera* look = m_freeLook.Get()) look->AddToLookDelta(event.m_delta);
    return EventResponse::BlockEventPass;
}

void UIInteractionFilterFreeLookCameraMouse::Update() {
    FreeLookCamera* look = m_freeLook.Get();
    if (!look) return;
    struct Move {
        KeyCode key;
        engine::Vector3 direction;
        bool local;
    };
    // The last column picks the frame: true goes to AddToMoveDeltaLocal, false to AddToMoveDelta.
    static constexpr Move kMoves[] = {
        {KeyCode::W, {0, 0, 1}, true},      {KeyCode::S, {0, 0, -1}, true},
        {KeyCode::A, {-1, 0, 0}, true},     {KeyCode::D, {1, 0, 0}, true},
        {KeyCode::Q, {0, 1, 0}, true},      {KeyCode::E, {0, -1, 0}, true},
        {KeyCode::Space, {0, 1, 0}, false}, {KeyCode::LeftControl, {0, -1, 0}, false},
    };
    // Keys are tested independently, so W and D held together send both {0, 0, 1} and {1, 0, 0} in
    // the same frame.
    for (const Move& m : kMoves) {
        if (!Input::GetKey(m.key)) continue;
        if (m.local)
            look->AddToMoveDeltaLocal(m.direction);
        else
            look->AddToMoveDelta(m.direction);
    }
    // These act on every frame the key is held. The reset comes last, so it follows any step made
    // in the same frame.
    if (Input::GetKey(KeyCode::RightArrow)) look->IncrementFieldOfView();
    if (Input::GetKey(KeyCode::LeftArrow)) look->DecrementFieldOfView();
    if (Input::GetKey(KeyCode::DownArrow)) look->SetDefaultFieldOfView();
    // Written every frame from the held state, so releasing the key clears the mode without a
    // separate key-up case.
    look->SetBoosting(Input::GetKey(KeyCode::LeftShift));
    look->SetSlow(Input::GetKey(KeyCode::LeftAlt));
    // GetKeyDown is true only on the frame of the press; with GetKey the two toggles would flip on
    // every frame the key is held.
    if (Input::GetKeyDown(KeyCode::R)) look->ResetPosition();
    if (Input::GetKeyDown(KeyCode::N)) look->ToggleUI();
    if (Input::GetKeyDown(KeyCode::Tab)) look->ToggleTrackingShip();
}
