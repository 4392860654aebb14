// Crew selection on a gamepad at the home base: while the back button is held, each tilt of the
// stick presses the next crew panel's select button (the crew list's panels, or the recruitment
// screen's candidates when there is no list), so the panel's own click picks the member; letting
// go without a tilt announces a deselection. The recruit panels show their bump while it is held.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector2Int.h"
#include "game/interface/filters/UIInteractionFilter.h"

class BattleStationCrewPanel;
class BattleStationCrewSelectList;
class RecruitmentScreenController;

class UIInteractionFilterSelectCrewGamepadBattlestation : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    EventResponse SendButtonEvent(ButtonInputEvent& event) override;
    EventResponse SendAxisEvent(AxisInputEvent& event) override;
    EventResponse SendHighlightPass() override {
        return m_isDown ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
    }
    void SendHighlightBlock() override;
    void OnEnterInputStack() override { Reset(); }
    void OnLeaveInputStack() override { Reset(); }

    bool IsDown() const { return m_isDown; }
    BattleStationCrewPanel* GetCurrentlySelectedPanel() const { return m_currentlySelectedPanel.Get(); }

    engine::Event<> OnDeselect;

    engine::Handle<BattleStationCrewSelectList> m_list;
    engine::Handle<RecruitmentScreenController> m_recruitmentScreen;

private:
    void StepSelection(engine::Vector2Int direction);
    void SetSelectBump(bool on);
    void Reset();

    engine::Handle<BattleStationCrewPanel> m_currentlySelectedPanel;
    bool m_hasMoved = false;
    bool m_isDown = false;
};
