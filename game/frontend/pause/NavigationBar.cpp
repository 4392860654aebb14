/*
 * Connects the options and help buttons to the pause menu and keeps the help target in step with
 * the hub's area. Area changes reach SetCurrentHowToPlayJumpRef, which stores the page reference
 * that ShowHowToPlay later hands to the menu. The two mobile buttons are connected only while the
 * bar is enabled, the other two from Start until OnDestroy.
 */
#include "game/frontend/pause/NavigationBar.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/frame/core/NamedTextSource.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/screens/PauseMenuPages.h"

VX_REGISTER_COMPONENT(NavigationBar);

void NavigationBar::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_optionsButton", m_optionsButton);
    engine::Field(v, "m_howToPlayButton", m_howToPlayButton);
    engine::Field(v, "m_optionsButtonMobile", m_optionsButtonMobile);
    engine::Field(v, "m_howToPlayButtonMobile", m_howToPlayButtonMobile);
    engine::Field(v, "m_howToPlaySetter", m_howToPlaySetter);
    engine::Field(v, "m_pauseMenuPopup", m_pauseMenuPopup);
}

// Skips a missing button, and records the handle with its id so Disconnect can undo it. The
// callback captures this directly, so the subscription must end before the bar does.
void NavigationBar::Connect(std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>>& into,
                            const engine::Handle<UISelectable>& button, void (NavigationBar::*action)()) {
    if (UISelectable* selectable = button.Get())
        into.emplace_back(button, selectable->OnClick.Subscribe([this, action] { (this->*action)(); }));
}

void NavigationBar::Disconnect(std::vector<std::pair<engine::Handle<UISelectable>, engine::SubscriptionId>>& from) {
    for (auto& [button, id] : from)
        if (UISelectable* selectable = button.Get()) selectable->OnClick.Unsubscribe(id);
    from.clear();
}

void NavigationBar::Start() {
    m_started = true;
    Connect(m_buttons, m_optionsButton, &NavigationBar::ShowOptions);
    Connect(m_buttons, m_howToPlayButton, &NavigationBar::ShowHowToPlay);
    // The subscription reports only later changes, so the present area is applied by hand. An area
    // being moved to wins over the current one, since its change may already have been announced.
    if (BattleStationNavigation* navigation = BattleStationNavigation::Instance()) {
        m_areaSubscription =
            navigation->OnAreaChanging.Subscribe([this](BattleStationArea* area) { OnAreaChanging(area); });
        BattleStationArea* area = navigation->GetTransitioningTo();
        if (area == nullptr) area = navigation->GetCurrentArea();
        if (area) OnAreaChanging(area);
    }
    // An OnEnable that came before Start returned early, so the mobile buttons are connected here.
    OnEnable();
}

void NavigationBar::OnEnable() {
    // A filled list means the buttons are already connected; a second pass would make one click
    // act twice.
    if (!m_started || !m_mobileButtons.empty()) return;
    Connect(m_mobileButtons, m_optionsButtonMobile, &NavigationBar::ShowOptions);
    Connect(m_mobileButtons, m_howToPlayButtonMobile, &NavigationBar::ShowHowToPlay);
}

void NavigationBar::OnDisable() { Disconnect(m_mobileButtons); }

void NavigationBar::OnDestroy() {
    Disconnect(m_buttons);
    Disconnect(m_mobileButtons);
    if (BattleStationNavigation* navigation = BattleStationNavigation::InstanceDontFetch();
        navigation && m_areaSubscription)
        navigation->OnAreaChanging.Unsubscribe(m_areaSubscription);
    // Zero stands for no subscription, which the check above relies on.
    m_areaSubscription = 0;
}

void NavigationBar::OnAreaChanging(BattleStationArea* area) {
    if (area) SetCurrentHowToPlayJumpRef(area->GetHowToPlayRef(), area->GetNamedText());
}

void NavigationBar::SetCurrentHowToPlayJumpRef(const std::string& jumpRef, const ProcessedStringPtr& screenName) {
    m_currentHowToPlayJumpRef = jumpRef;
    if (TextSetter* label = m_howToPlaySetter.Get()) {
        // A null screen name still sets the label, with an empty name put into the help text.
        const std::string name = screenName ? engine::Utf16::ToUtf8(screenName->GetString()) : std::string();
        label->SetText(ProcessedString::Make(engine::Utf16::FromUtf8(NamedTextSource::Text(c_helpLabelKey, {name}))));
    }
}

void NavigationBar::ShowOptions() {
    if (m_pauseMenuPopup)
        PauseMenuPages::Show(*m_pauseMenuPopup,
                             [](PauseMenuPages& menu) { menu.SetPage(PauseMenuPages::Page::Options); });
}

void NavigationBar::ShowHowToPlay() {
    if (m_pauseMenuPopup == nullptr) return;
    // The callback owns a copy, so it does not depend on this bar or on later area changes.
    const std::string jumpRef = m_currentHowToPlayJumpRef;
    PauseMenuPages::Show(*m_pauseMenuPopup, [jumpRef](PauseMenuPages& menu) {
        menu.SetPage(PauseMenuPages::Page::HowToPlay);
        menu.SetHowToPlayStartPage(jumpRef);
    });
}
