// The touch edition's tagging-mode controls: the custom waypoint and priority target buttons,
// shown only in tagging mode, and a double tap on the 3D view to leave tagging mode. Taps are
// timed in real time, so slow motion and pauses do not stretch a double tap.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class TwoStateButton;
class UIInteractionCamera;

class TaggingModeMobileUI : public engine::Component {
public:
    static constexpr float m_doubleTapThresholdSeconds = 0.4f;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnCustomWaypointButtonClick();
    void OnCustomWaypointButtonHold();
    void OnCustomWaypointButtonRelease();

    void SetButtons(TwoStateButton* customWaypoint, TwoStateButton* priorityTarget);
    float GetLastTapTime() const { return m_lastTapTime; }

private:
    void OnPriorityTargetButtonClick();
    void Subscribe(bool on);
    void CountTaps();
    // Taps are not counted over the pause menu, while loading, or with more than one finger.
    static bool MayCountTaps();

    engine::Handle<TwoStateButton> m_customWaypointButton;
    engine::Handle<TwoStateButton> m_priorityTargetButton;
    engine::Handle<UIInteractionCamera> m_interactionCamera;
    // Real time of the last tap's end; -1 once a double tap used it.
    float m_lastTapTime = -1.0f;
};
