// The home base's options and help buttons beside its area bar. Options opens the pause menu on
// its options page; help opens it on the how-to-play page of the area the hub is in, and its label
// names that area.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/localisation/ProcessedString.h"

namespace engine {
class Template;
}
class BattleStationArea;
class TextSetter;
class UISelectable;

class NavigationBar : public engine::Component {
public:
    static constexpr const char* c_helpLabelKey = "howtoplay_button_help";

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetCurrentHowToPlayJumpRef(const std::string& jumpRef, const ProcessedStringPtr& screenName);
    const std::string& GetCurrentHowToPlayJumpRef() const { return m_currentHowToPlayJumpRef; }
    void ShowOptions();
    void ShowHowToPlay();

    engine::Handle<UISelectable> m_optionsButton;
    engine::Handle<UISelectable> m_howToPlayButton;
    engine::Handle<UISelectable> m_optionsButtonMobile;
    engine::Handle<UISelectable> m_howToPlayButtonMobile;
    engine::Handle<TextSetter> m_howToPlaySetter;
    engine::Template* m_pauseMenuPopup = nullptr;

private:
    void OnAreaChanging(BattleStationArea* area);
    void Connect(std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>>& into,
                 const engine::Handle<UISelectable>& button, void (NavigationBar::*action)());
    static void Disconnect(std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>>& from);

    std::string m_currentHowToPlayJumpRef;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_buttons;
    std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>> m_mobileButtons;
    engine::SubscriptionId m_areaSubscription = 0;
    bool m_started = false;
};
