// The ship's security cameras. Left alone long enough, the game switches to them and cycles
// through them like a screen saver until any input arrives; the player may hold a key to look
// through them, and parts of the game show a chosen camera and hold it with counted locks. While
// a camera view shows, the mission's controls are blocked. It watches the interaction stacks as a
// filter but never consumes an event.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

class ShipCCTVCameras : public UIInteractionFilter {
public:
    enum class State : int32_t { Inactive = 0, ActiveIdle = 1, ManuallyActivated = 2 };

    // What the cameras ask of the subsystems above the ship (mission control and the
    // presentation's ship camera). The mission installs its own; without one the ship camera is
    // never in tagging mode and control blocks go nowhere. The feature blocks that turn the
    // cameras off are read from GameFeatureBlockSettings.
    class Host {
    public:
        virtual ~Host() = default;
        // The ship camera is in its tagging mode.
        virtual bool IsTaggingMode() const { return false; }
        // One more (true) or one fewer (false) block on the mission's controls.
        virtual void SetBlockControls(bool block) {}
    };

    static constexpr int c_cargoBayCamera = 4;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;

    void SetHost(Host* host) { m_host = host; }
    // Counted: every SetLocked(true) is paired with one SetLocked(false).
    void SetLocked(bool locked);
    bool IsLocked() const { return m_lockRequests > 0; }
    void SetManuallyEnabled(bool enabled, int cameraIndex);
    void SetState(State state);
    State GetState() const { return m_currentState; }
    int GetCurrentCamera() const { return m_currentCam; }
    void SetCurrentCamera();
    void NextCamera();
    void PrevCamera();

    std::vector<engine::Handle<engine::GameObject>> m_cctvCameras;
    float m_nextCamDelay = 5.0f;
    float m_inactiveDelay = 60.0f;
    bool m_wasManuallyActive = false;
    bool m_shouldManuallyActivate = false;
    float m_nextCamTimer = 0.0f;
    float m_inactiveTimer = 0.0f;
    int m_currentCam = 0;
    State m_currentState = State::Inactive;
    int m_lockRequests = 0;

private:
    void ResetTimers() {
        m_nextCamTimer = 0.0f;
        m_inactiveTimer = 0.0f;
    }
    Host& GetHost();
    Host* m_host = nullptr;
};
