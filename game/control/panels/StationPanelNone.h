// The return-to-stations bar, shown when nobody is selected. It expands and collapses with its
// show and hide clips; a toggle made while a clip plays waits for the clip's end, so the bar always
// ends in the last state asked for.
#pragma once

#include <string>
#include <vector>

#include "game/control/panels/StationPanel.h"

namespace engine {
class ClipPlayer;
}
class UIInteractionFilterHookToEvent;
class UISelectable;

class StationPanelNone : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    bool IsExpanded() const override { return m_animIsShowing; }

    void ToggleShowPanel() { m_isShowing = !m_isShowing; }
    void SetExpanded() { m_isShowing = true; }
    bool IsShowing() const { return m_isShowing; }
    // The bar's buttons: idle crew back to their roles' stations, everyone back by role, the
    // saved layout restored, the current layout saved.
    void ReturnIdle();
    void ReturnAll();
    void LoadLayout();
    void SaveLayout();

    engine::Handle<UISelectable> m_returnIdle;
    engine::Handle<UISelectable> m_returnAll;
    engine::Handle<UISelectable> m_loadLayout;
    engine::Handle<UISelectable> m_saveLayout;
    std::vector<engine::Handle<UIInteractionFilterHookToEvent>> m_eventHooks;
    std::string m_showAnim;
    std::string m_hideAnim;
    engine::Handle<engine::ClipPlayer> m_playAnimation;
    bool m_isShowing = false;
    bool m_animIsShowing = false;

private:
    std::vector<std::pair<engine::Handle<UIInteractionFilterHookToEvent>, engine::SubscriptionId>> m_hookSubscriptions;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_buttonSubscriptions;
};
