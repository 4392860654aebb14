/*
 * Turns a held back button plus stick tilts into presses on the crew cards. SendButtonEvent opens
 * and closes the hold through m_isDown, SendAxisEvent steps the selection while it lasts, and
 * m_hasMoved tells a release after a tilt from a plain tap. The remembered card outlives a hold,
 * so the next one continues from there; Reset forgets it when the filter enters or leaves the
 * input stack.
 */
#include "game/campaign/base/crewpanel/UIInteractionFilterSelectCrewGamepadBattlestation.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/base/crewpanel/BattleStationCrewPanel.h"
#include "game/campaign/base/crewpanel/BattleStationCrewSelectList.h"
#include "game/campaign/recruitment/RecruitmentScreenController.h"
#include "game/control/hub/UIInteractionFilterSelectCrewGamepad.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(UIInteractionFilterSelectCrewGamepadBattlestation);

using Stack = UIInteractionStack;

void UIInteractionFilterSelectCrewGamepadBattlestation::VisitFields(engine::FieldVisitor& v) {
    UIInteractionFilter::VisitFields(v);
    engine::Field(v, "m_list", m_list);
    engine::Field(v, "m_recruitmentScreen", m_recruitmentScreen);
}

void UIInteractionFilterSelectCrewGamepadBattlestation::SetSelectBump(bool on) {
    // Only the recruitment screen has a bump to show; with just a crew list this does nothing.
    if (RecruitmentScreenController* screen = m_recruitmentScreen.Get()) screen->SetSelectBump(on);
}

void UIInteractionFilterSelectCrewGamepadBattlestation::Reset() {
    SetSelectBump(false);
    m_isDown = false;
    m_currentlySelectedPanel.Reset();
}

void UIInteractionFilterSelectCrewGamepadBattlestation::SendHighlightBlock() {
    // A filter above took the highlight: the hold ends, the pick is still remembered.
    SetSelectBump(false);
    // With the hold ended, the release that follows no longer counts as a tap and deselects
    // nothing.
    m_isDown = false;
}

UIInteractionFilter::EventResponse UIInteractionFilterSelectCrewGamepadBattlestation::SendButtonEvent(
    ButtonInputEvent& event) {
    if (event.m_buttonPressed != Stack::PressedButton::BackButton) {
        // During a hold other buttons are kept from the filters below, except the start button,
        // which still gets through.
        const bool swallow = m_isDown && event.m_buttonPressed != Stack::PressedButton::StartButton;
        return swallow ? EventResponse::BlockEventPass : EventResponse::PassEventThrough;
    }
    if (event.m_actionType == Stack::ButtonPressType::PressDown) {
        m_hasMoved = false;
        m_isDown = true;
        SetSelectBump(true);
    } else if (event.m_actionType == Stack::ButtonPressType::Release) {
        // A deselection needs a hold that is still on, no tilt during it, and a remembered card
        // that still exists. The hold is closed before the announcement, so handlers already see
        // IsDown as false.
        const bool deselect = m_isDown && !m_hasMoved && m_currentlySelectedPanel.Get();
        m_isDown = false;
        SetSelectBump(false);
        if (deselect) OnDeselect.Invoke();
    }
    return EventResponse::BlockEventPass;
}

UIInteractionFilter::EventResponse UIInteractionFilterSelectCrewGamepadBattlestation::SendAxisEvent(
    AxisInputEvent& event) {
    if (!m_isDown || event.m_axis != Stack::StandardAxis::LeftStick) return EventResponse::PassEventThrough;
    // Steps only when the input reports a repeat; in between, the stick is still swallowed. A tilt
    // counts as movement even if no card could be pressed.
    if (event.m_axisValueRepeat) {
        StepSelection(event.m_axisValueDigital);
        m_hasMoved = true;
    }
    return EventResponse::BlockEventPass;
}

void UIInteractionFilterSelectCrewGamepadBattlestation::StepSelection(engine::Vector2Int direction) {
    std::vector<BattleStationCrewPanel*> panels;
    if (BattleStationCrewSelectList* list = m_list.Get()) {
        for (const auto& handle : list->GetAllPanels()) panels.push_back(handle.Get());
    } else if (RecruitmentScreenController* screen = m_recruitmentScreen.Get()) {
        panels = screen->GetAllPanels();
    }
    // Handles of destroyed cards give null, and the search below dereferences each entry it tries.
    panels.erase(std::remove(panels.begin(), panels.end(), nullptr), panels.end());

    // The larger axis wins and a tie goes to the vertical one, whose sign is turned: (1, 0) and
    // (0, -1) both step forward, (1, 1) steps back.
    const int step = std::abs(direction.y) < std::abs(direction.x) ? direction.x : -direction.y;
    if (step == 0) return;
    const int count = static_cast<int>(panels.size());
    const auto remembered = std::find(panels.begin(), panels.end(), m_currentlySelectedPanel.Get());
    // With no usable remembered card the search starts just outside the list: at -1 going forward,
    // or at the count going back, which is 4 for four cards.
    int start = -1;
    if (m_currentlySelectedPanel.Get() && remembered != panels.end())
        start = static_cast<int>(remembered - panels.begin());
    else if (step < 0)
        start = count;

    const auto found = UIInteractionFilterSelectCrewGamepad::NextAccepted(start, step > 0 ? 1 : -1, count, [&](int i) {
        // Cards without a button or with a disabled one are passed over, which is also why the
        // button can be used unchecked below.
        const UISelectable* button = panels[i]->GetSelectable();
        return button && button->IsInteractionEnabled();
    });
    if (!found) return;
    BattleStationCrewPanel* panel = panels[*found];
    // Remembered before the press, because the press runs the card's click handlers and they may
    // ask for the current card.
    m_currentlySelectedPanel = panel;
    UISelectable* button = panel->GetSelectable();
    button->PressDown();
    button->PressUp();
}
