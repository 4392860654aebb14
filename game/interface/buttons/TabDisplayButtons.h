// A tab strip inside a page: a row of two-state buttons, one display object per button. A click on
// a button shows its display and highlights it; the controller's previous- and next-tab buttons
// press and release the nearest active tab button on that side. Every enabling returns the strip
// to its default tab.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/interface/filters/UIInteractionFilter.h"

namespace engine {
class GameObject;
}
class TwoStateButton;

class TabDisplayButtons : public UIInteractionFilter {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    EventResponse SendButtonEvent(ButtonInputEvent& buttonEvent) override;
    void OnLeaveInputStack() override;
    void OnEnterInputStack() override;

    void SwitchToTab(int32_t tab);
    // The nearest tab button before (after) the current one whose object is active.
    TwoStateButton* GetButtonLeft() const;
    TwoStateButton* GetButtonRight() const;
    int32_t GetCurrentIndex() const { return m_currentIndex; }

    // Scene values, for code-built screens and tests (before the strip wakes).
    void SetTabs(std::vector<engine::GameObject*> displays, std::vector<TwoStateButton*> buttons, int32_t defaultIndex,
                 UIInteractionStack::PressedButton left, UIInteractionStack::PressedButton right);

private:
    engine::Handle<engine::GameObject> DisplayAt(size_t i) const;

    std::vector<engine::Handle<engine::GameObject>> m_tabDisplays;
    std::vector<engine::Handle<TwoStateButton>> m_tabButtons;
    UIInteractionStack::PressedButton m_tabLeftButton = UIInteractionStack::PressedButton::LeftBumper;
    UIInteractionStack::PressedButton m_tabRightButton = UIInteractionStack::PressedButton::RightBumper;
    int32_t m_defaultIndex = 0;
    bool m_leftIsDown = false;
    bool m_rightIsDown = false;
    int32_t m_currentIndex = -1;
    std::vector<engine::SubscriptionId> m_clickSubscriptions;
};
