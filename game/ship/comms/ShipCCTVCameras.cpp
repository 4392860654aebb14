/*
 * Runs a small state machine that picks which camera object is active and blocks the mission's
 * controls while a view shows. Input handlers change no state themselves: they zero the two
 * timers, step the camera or raise the manual flag, and the next Update acts on the timers and the
 * flag. Each state change goes through SetState, which refuses it while a lock is held and then
 * has SetCurrentCamera bring the camera objects into line.
 */
#include "game/ship/comms/ShipCCTVCameras.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/input/Input.h"
#include "game/ship/blocking/GameFeatureBlockSettings.h"

VX_REGISTER_COMPONENT(ShipCCTVCameras);

void ShipCCTVCameras::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_cctvCameras", m_cctvCameras);
    engine::Field(v, "m_nextCamDelay", m_nextCamDelay);
    engine::Field(v, "m_inactiveDelay", m_inactiveDelay);
}

ShipCCTVCameras::Host& ShipCCTVCameras::GetHost() {
    static Host quiet;
    return m_host ? *m_host : quiet;
}

void ShipCCTVCameras::SetLocked(bool locked) {
    // An unmatched unlock must not leave the count below zero, which would hold the view forever.
    m_lockRequests = locked ? m_lockRequests + 1 : std::max(0, m_lockRequests - 1);
}

// A lock refuses both directions, so a caller that wants to hold a view enables it first and locks
// afterwards. With neither a lock nor the held key, the next Update drops the view again.
void ShipCCTVCameras::SetManuallyEnabled(bool enabled, int cameraIndex) {
    if (IsLocked()) return;
    if (!enabled) return SetState(State::Inactive);
    if (GetHost().IsTaggingMode() || m_cctvCameras.empty()) return;
    const int count = static_cast<int>(m_cctvCameras.size());
    // The remainder of a negative number is negative in C++, hence the second step. With 5
    // cameras, -1 gives -1, then 4; 9 gives 4, then 9, then 4.
    m_currentCam = ((cameraIndex % count) + count) % count;
    SetState(State::ManuallyActivated);
}

void ShipCCTVCameras::SetState(State state) {
    if (state != m_currentState && !IsLocked()) {
        // The block is added on leaving Inactive and taken back on returning to it. Going from
        // ActiveIdle to ManuallyActivated touches neither, so the host's count stays balanced.
        if (state == State::Inactive)
            GetHost().SetBlockControls(false);
        else if (m_currentState == State::Inactive)
            GetHost().SetBlockControls(true);
        m_currentState = state;
    }
    // Runs even when the state did not change, because SetManuallyEnabled may have chosen another
    // camera within the same state.
    SetCurrentCamera();
}

void ShipCCTVCameras::SetCurrentCamera() {
    for (size_t i = 0; i < m_cctvCameras.size(); ++i) {
        engine::GameObject* camera = m_cctvCameras[i].Get();
        if (!camera) continue;
        camera->SetActive(m_currentState != State::Inactive && static_cast<int>(i) == m_currentCam);
    }
}

void ShipCCTVCameras::NextCamera() {
    const int count = static_cast<int>(m_cctvCameras.size());
    if (count == 0) return;
    m_currentCam = (m_currentCam + 1) % count;
    SetCurrentCamera();
}

void ShipCCTVCameras::PrevCamera() {
    const int count = static_cast<int>(m_cctvCameras.size());
    if (count == 0) return;
    // From camera 0 this goes to the last one, so the index never turns negative.
    m_currentCam = m_currentCam - 1 < 0 ? count - 1 : m_currentCam - 1;
    SetCurrentCamera();
}

ShipCCTVCameras::EventResponse ShipCCTVCameras::SendMouseEvent(MouseStatusEvent& event) {
    if (event.m_delta.x != 0.0f || event.m_delta.y != 0.0f) ResetTimers();
    return EventResponse::PassEventThrough;
}

ShipCCTVCameras::EventResponse ShipCCTVCameras::SendAxisEvent(AxisInputEvent& event) {
    if (event.m_axisValue.x != 0.0f || event.m_axisValue.y != 0.0f) ResetTimers();
    return EventResponse::PassEventThrough;
}

ShipCCTVCameras::EventResponse ShipCCTVCameras::SendButtonEvent(ButtonInputEvent& event) {
    using Button = UIInteractionStack::PressedButton;
    using Press = UIInteractionStack::ButtonPressType;
    ResetTimers();
    // The flag lasts until Update consumes it, so the key must keep sending Held events for the
    // view to stay.
    if (event.m_actionType == Press::Held && event.m_buttonPressed == Button::KeyboardLeftShift)
        m_shouldManuallyActivate = true;
    if (event.m_actionType == Press::PressDown && m_wasManuallyActive) {
        if (event.m_buttonPressed == Button::KeyboardRightOrD)
            NextCamera();
        else if (event.m_buttonPressed == Button::KeyboardLeftOrA)
            PrevCamera();
    }
    return EventResponse::PassEventThrough;
}

void ShipCCTVCameras::Update() {
    // Unscaled time is capped at a thirtieth of a second, so a two-second hitch adds only about
    // 0.033 to the timers.
    const float dt = std::clamp(static_cast<float>(engine::Time::UnscaledDeltaTime()), 0.0f, 1.0f / 30.0f);
    if (engine::Input::GetTouchCount() > 0) ResetTimers();
    if (GameFeatureBlockSettings::Current().m_blockCCTV) return SetState(State::Inactive);
    switch (m_currentState) {
        case State::Inactive:
            if (IsLocked()) return;
            if (engine::Time::TimeScale() > 0.0) {
                m_inactiveTimer += dt;
                // The timer keeps running in tagging mode; if no input resets it, the view starts
                // as soon as that mode ends.
                if (m_inactiveTimer > m_inactiveDelay && !GetHost().IsTaggingMode()) SetState(State::ActiveIdle);
                if (m_shouldManuallyActivate) SetState(State::ManuallyActivated);
            }
            break;
        case State::ManuallyActivated:
            ResetTimers();
            // The flag is copied before it is cleared; the other way round, the view would close
            // even with the key held.
            m_wasManuallyActive = m_shouldManuallyActivate;
            if (!m_wasManuallyActive) SetState(State::Inactive);
            m_shouldManuallyActivate = false;
            break;
        case State::ActiveIdle:
            // The timer stands still in this state, so it is below the delay only after input has
            // zeroed it. If a lock refuses the change, the timer stays at zero and the view closes
            // on the first Update after the unlock.
            if (m_inactiveTimer < m_inactiveDelay) SetState(State::Inactive);
            m_nextCamTimer += dt;
            if (m_nextCamTimer >= m_nextCamDelay) {
                m_nextCamTimer = 0.0f;
                NextCamera();
            }
            break;
    }
}
