/*
 * Translates mouse and button events into three shared phases, press, hold and release, which
 * drive the mission's custom waypoint, and into requests for a priority target. The phases share
 * one hold timer, m_downTime: press and release zero it, and held events advance it. Update reads
 * the same timer each time it refreshes the prompts, so they change along with the input.
 */
#include "game/control/tagging/UIInteractionFilterCreateCustomWaypoint.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/tagging/TagTargetingServices.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/persistence/SystemData.h"
#include "game/interface/mission/MissionCustomWaypoints.h"

VX_REGISTER_COMPONENT(UIInteractionFilterCreateCustomWaypoint);

using Stack = UIInteractionStack;

void UIInteractionFilterCreateCustomWaypoint::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_promptCreate", m_promptCreate);
    engine::Field(v, "m_promptRemove", m_promptRemove);
    engine::Field(v, "m_promptOutOfBounds", m_promptOutOfBounds);
    engine::Field(v, "m_promptPriorityAvailable", m_promptPriorityAvailable);
    engine::Field(v, "m_promptPriorityNotAvailable", m_promptPriorityNotAvailable);
    engine::Field(v, "m_enableIfKeyboardOnly", m_enableIfKeyboardOnly);
    engine::Field(v, "m_enableIfNotKeyboardOnly", m_enableIfNotKeyboardOnly);
}

MissionCustomWaypoints* UIInteractionFilterCreateCustomWaypoint::Waypoints() {
    const ContextControl* hub = ContextControl::Instance();
    return hub ? hub->GetCustomWaypointManager() : nullptr;
}

bool UIInteractionFilterCreateCustomWaypoint::KeyboardOnly() {
    const SystemData* data = SaveTypeAccess::CurrentSystemData();
    // Without system data the option counts as off, so the right mouse button still works.
    return data && data->GetKeyboardOnlyWaypoint();
}

void UIInteractionFilterCreateCustomWaypoint::SetActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

void UIInteractionFilterCreateCustomWaypoint::CancelPrevious() {
    m_downTime = 0.0f;
    if (MissionCustomWaypoints* waypoints = Waypoints()) waypoints->CancelCurrentWaypoint(false);
}

void UIInteractionFilterCreateCustomWaypoint::ContinueCreate(float dt) {
    MissionCustomWaypoints* waypoints = Waypoints();
    // Out of bounds the timer restarts, so coming back needs a full new hold; a waypoint already
    // placed is not cancelled here.
    if (!waypoints || !waypoints->IsWithinBounds()) {
        m_downTime = 0.0f;
        return;
    }
    // Tested before this frame's time is added: with steps of 0.1 s the held calls see 0, 0.1, 0.2
    // and 0.3, so the fourth is the first to create. Each later held call runs it again, which
    // keeps the waypoint moving with the view.
    if (m_downTime > c_holdTime) waypoints->CreateOrUpdateCurrentWaypoint();
    m_downTime += dt;
}

void UIInteractionFilterCreateCustomWaypoint::CancelCreateInProgress() {
    m_downTime = 0.0f;
    if (MissionCustomWaypoints* waypoints = Waypoints()) waypoints->CancelCurrentWaypoint(true);
}

UIInteractionFilter::EventResponse UIInteractionFilterCreateCustomWaypoint::SendMouseEvent(MouseStatusEvent& event) {
    // The option silences the right button only; the left one below still sets the priority
    // target.
    if (!KeyboardOnly()) {
        switch (event.m_rightMouseButton) {
            case Stack::MouseButtonType::PressedDownThisFrame:
                CancelPrevious();
                break;
            case Stack::MouseButtonType::Held:
                ContinueCreate(static_cast<float>(engine::Time::DeltaTime()));
                break;
            case Stack::MouseButtonType::ReleasedThisFrame:
                CancelCreateInProgress();
                break;
            default:
                break;
        }
    }
    if (event.m_leftMouseButton == Stack::MouseButtonType::PressedDownThisFrame)
        TagTargetingServices::Get().SetPriorityTag();
    // Mouse events are passed on even when acted upon, unlike the confirm and create buttons,
    // which are blocked.
    return EventResponse::PassEventThrough;
}

UIInteractionFilter::EventResponse UIInteractionFilterCreateCustomWaypoint::SendButtonEvent(ButtonInputEvent& event) {
    switch (event.m_buttonPressed) {
        case Stack::PressedButton::ConfirmButton:
            if (event.m_actionType == Stack::ButtonPressType::PressDown) {
                m_confirmIsDown = true;
            } else if (event.m_actionType == Stack::ButtonPressType::Release) {
                // Acts on release, and only if the press arrived here too. Entering or leaving the
                // input stack clears the flag, so a press begun elsewhere does not set a target
                // when it ends here.
                if (m_confirmIsDown) TagTargetingServices::Get().SetPriorityTag();
                m_confirmIsDown = false;
            }
            return EventResponse::BlockEventPass;
        case Stack::PressedButton::TopActionButton:
        case Stack::PressedButton::KeyboardC:
            // The keyboard-only option is not consulted here. Any action other than a press or a
            // hold ends the creation.
            if (event.m_actionType == Stack::ButtonPressType::PressDown)
                CancelPrevious();
            else if (event.m_actionType == Stack::ButtonPressType::Held)
                ContinueCreate(static_cast<float>(engine::Time::DeltaTime()));
            else
                CancelCreateInProgress();
            return EventResponse::BlockEventPass;
        default:
            return EventResponse::PassEventThrough;
    }
}

void UIInteractionFilterCreateCustomWaypoint::UpdatePrompts(bool keyboardOnly) {
    // The applied flag forces the first pass: both remembered values start false, so without it a
    // first call with the option off would leave the objects as authored.
    if (!m_keyboardOnlyApplied || keyboardOnly != m_keyboardOnlyShowing) {
        m_keyboardOnlyApplied = true;
        m_keyboardOnlyShowing = keyboardOnly;
        for (const auto& object : m_enableIfKeyboardOnly) SetActive(object, keyboardOnly);
        for (const auto& object : m_enableIfNotKeyboardOnly) SetActive(object, !keyboardOnly);
    }
    const MissionCustomWaypoints* waypoints = Waypoints();
    if (waypoints && waypoints->DoesCustomWaypointExist()) {
        // Same threshold as ContinueCreate: with a waypoint present, 0.1 s held still shows the
        // remove prompt and 0.3 s the create prompt. Release zeroes the timer, which brings the
        // remove prompt back if the waypoint stays.
        const bool holding = m_downTime > c_holdTime;
        SetActive(m_promptRemove, !holding);
        SetActive(m_promptOutOfBounds, false);
        SetActive(m_promptCreate, holding);
    } else {
        // A missing waypoint manager counts as out of bounds, so one of the three prompts is still
        // chosen.
        const bool within = waypoints && waypoints->IsWithinBounds();
        SetActive(m_promptRemove, false);
        SetActive(m_promptOutOfBounds, !within);
        SetActive(m_promptCreate, within);
    }
    const bool priority = TagTargetingServices::Get().IsPriorityAvailable();
    SetActive(m_promptPriorityAvailable, priority);
    SetActive(m_promptPriorityNotAvailable, !priority);
}

void UIInteractionFilterCreateCustomWaypoint::Update() { UpdatePrompts(KeyboardOnly()); }
