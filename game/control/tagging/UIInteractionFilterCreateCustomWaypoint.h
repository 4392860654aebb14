// The mission's waypoint and priority-target input: holding the right mouse button (unless the
// keyboard-only waypoint option is on), the gamepad's top action button or C for more than a
// quarter of a second within bounds places the custom waypoint ahead of the view and moves it
// with the view; a quick tap removes the current one; letting go before its tag is full removes
// it. The left mouse button and the confirm button make the highlighted target the priority one.
// It also keeps the waypoint and priority prompts in step.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

namespace engine {
class GameObject;
}
class MissionCustomWaypoints;

class UIInteractionFilterCreateCustomWaypoint : public UIInteractionFilter {
public:
    static constexpr float c_holdTime = 0.25f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    EventResponse SendMouseEvent(MouseStatusEvent& event) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    void OnEnterInputStack() override { m_confirmIsDown = false; }
    void OnLeaveInputStack() override { m_confirmIsDown = false; }

    // The create input's three phases, over `dt` seconds of scaled time for the hold.
    void CancelPrevious();
    void ContinueCreate(float dt);
    void CancelCreateInProgress();
    // The prompts for the current state.
    void UpdatePrompts(bool keyboardOnly);

    engine::Handle<engine::GameObject> m_promptCreate;
    engine::Handle<engine::GameObject> m_promptRemove;
    engine::Handle<engine::GameObject> m_promptOutOfBounds;
    engine::Handle<engine::GameObject> m_promptPriorityAvailable;
    engine::Handle<engine::GameObject> m_promptPriorityNotAvailable;
    std::vector<engine::Handle<engine::GameObject>> m_enableIfKeyboardOnly;
    std::vector<engine::Handle<engine::GameObject>> m_enableIfNotKeyboardOnly;
    float m_downTime = 0.0f;
    bool m_confirmIsDown = false;
    bool m_keyboardOnlyShowing = false;
    bool m_keyboardOnlyApplied = false;

private:
    static MissionCustomWaypoints* Waypoints();
    static bool KeyboardOnly();
    static void SetActive(const engine::Handle<engine::GameObject>& object, bool active);
};
