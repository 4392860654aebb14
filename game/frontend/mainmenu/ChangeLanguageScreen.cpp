/*
 * Fills a layout with one button for each offered language and tracks which one is being
 * previewed. OnEnable builds the buttons on first use and previews the loaded language. A language
 * button then calls PreviewSetLanguage, which stores the option in m_currentLanguage, and the
 * confirm button calls SetLanguage, which reads it back and hands it to the catalogue. Click
 * handlers hold a handle to the screen and not a raw pointer, so a click does nothing once the
 * screen no longer resolves. The back handler lives from enable to disable, the others until
 * OnDestroy.
 */
#include "game/frontend/mainmenu/ChangeLanguageScreen.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frontend/mainmenu/MainMenuScreens.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/layout/LayoutGrid.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/LanguageSelection.h"
#include "game/interface/screens/UIScreen.h"

VX_REGISTER_COMPONENT(ChangeLanguageScreen);

void ChangeLanguageScreen::LanguageSelectionOption::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_token", m_token);
    engine::Field(v, "m_hideInDemo", m_hideInDemo);
}

// The created buttons, the subscription ids and the previewed option are left out, since they are
// built while the page runs.
void ChangeLanguageScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_languageButtonTemplate", m_languageButtonTemplate);
    engine::Field(v, "m_languageLayout", m_languageLayout);
    engine::Field(v, "m_confirmButton", m_confirmButton);
    engine::Field(v, "m_languageSelections", m_languageSelections);
    engine::Field(v, "m_namedTextPrefix", m_namedTextPrefix);
    engine::Field(v, "m_confirmPrefix", m_confirmPrefix);
    engine::Field(v, "m_mainMenuScreen", m_mainMenuScreen);
    engine::Field(v, "m_mainMenuScreenDemo", m_mainMenuScreenDemo);
    engine::Field(v, "m_languageSelection", m_languageSelection);
    engine::Field(v, "m_backButtonMobileBackground", m_backButtonMobileBackground);
}

// Gives an empty string when there is no catalogue or it has no loaded token, so callers can
// compare the result without a null check.
std::string ChangeLanguageScreen::CurrentToken() {
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    return catalogue && catalogue->GetCurrentlyLoadedLanguageToken() ? *catalogue->GetCurrentlyLoadedLanguageToken()
                                                                     : std::string();
}

void ChangeLanguageScreen::OnEnable() {
    // The back handler is added on each enable and removed in OnDisable; without that pairing one
    // press would run the handler once for every time the page had been shown.
    engine::Handle<ChangeLanguageScreen> self(this);
    if (UISelectable* back = m_backButtonMobileBackground.Get())
        m_backSubscription = back->OnClick.Subscribe([self] {
            if (ChangeLanguageScreen* screen = self.Get()) screen->HideChangeLanguageScreen();
        });
    if (!m_buttonsCreated) CreateButtons();
    const std::string current = CurrentToken();
    for (const ButtonPairing& pairing : m_createdButtons)
        if (pairing.m_forLanguage.m_token == current) {
            // Previewing the loaded language lights its button, labels the confirm button and
            // makes it the stored choice, so confirming straight away leaves the catalogue alone.
            PreviewSetLanguage(pairing.m_forLanguage);
            return;
        }
    // Reached when no button stands for the loaded language: no token matches, so every button
    // loses its highlight.
    Highlight(current);
}

void ChangeLanguageScreen::OnDisable() {
    if (UISelectable* back = m_backButtonMobileBackground.Get()) back->OnClick.Unsubscribe(m_backSubscription);
    m_backSubscription = 0;
}

void ChangeLanguageScreen::OnDestroy() {
    if (StandardButton* confirm = m_confirmButton.Get()) confirm->OnClick.Unsubscribe(m_confirmSubscription);
    // The two vectors run in parallel: id i belongs to button i. The double bound keeps the index
    // inside both.
    for (size_t i = 0; i < m_createdButtons.size() && i < m_buttonSubscriptions.size(); ++i)
        if (TwoStateButton* button = m_createdButtons[i].m_twoStateButton.Get())
            button->OnClick.Unsubscribe(m_buttonSubscriptions[i]);
}

void ChangeLanguageScreen::CreateButtons() {
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    LayoutGrid* layout = m_languageLayout.Get();
    engine::Handle<ChangeLanguageScreen> self(this);
    const std::string current = CurrentToken();
    if (content && m_languageButtonTemplate)
        for (const LanguageSelectionOption& option : m_languageSelections) {
            // The new button is placed under the layout object, or under this screen's own object
            // when there is no layout.
            engine::GameObject* object =
                content->Instantiate(*m_languageButtonTemplate, layout ? &layout->GetGameObject() : &GetGameObject(),
                                     GetGameObject().GetScene());
            TwoStateButton* button = object ? object->GetComponent<TwoStateButton>() : nullptr;
            // Skipping before either push_back keeps m_createdButtons and m_buttonSubscriptions
            // the same length, which OnDestroy relies on to match ids to buttons.
            if (!button) continue;
            // The text key is the prefix plus the token: with the default prefix, a token "fr"
            // gives "language_name_fr".
            button->SetText(campaign_context::Text(m_namedTextPrefix + option.m_token));
            button->SetIsDefault(option.m_token == current);
            // The option is captured by value, so the handler does not depend on the loop's
            // reference staying valid.
            m_buttonSubscriptions.push_back(button->OnClick.Subscribe([self, option] {
                if (ChangeLanguageScreen* screen = self.Get()) screen->PreviewSetLanguage(option);
            }));
            m_createdButtons.push_back(
                {engine::Handle<engine::GameObject>(object), engine::Handle<TwoStateButton>(button), option});
        }
    if (layout) layout->RepositionChildren();
    // Set even if no button could be made, so this runs once per screen and the confirm handler
    // below is not subscribed twice.
    m_buttonsCreated = true;
    if (StandardButton* confirm = m_confirmButton.Get())
        m_confirmSubscription = confirm->OnClick.Subscribe([self] {
            if (ChangeLanguageScreen* screen = self.Get()) screen->SetLanguage();
        });
}

void ChangeLanguageScreen::Highlight(const std::string& token) {
    for (const ButtonPairing& pairing : m_createdButtons)
        if (TwoStateButton* button = pairing.m_twoStateButton.Get())
            button->SetHighlighted(pairing.m_forLanguage.m_token == token);
}

void ChangeLanguageScreen::PreviewSetLanguage(const LanguageSelectionOption& option) {
    // Only the page changes here; the catalogue keeps its language until SetLanguage runs.
    Highlight(option.m_token);
    m_currentLanguage = option;
    // The label is read in the current catalogue, which keeps a confirm text for each language.
    if (StandardButton* confirm = m_confirmButton.Get())
        confirm->SetText(campaign_context::Text(m_confirmPrefix + option.m_token));
}

void ChangeLanguageScreen::SetLanguage() {
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    const std::string& token = m_currentLanguage.m_token;
    // An empty choice or the language already loaded skips the switch and goes straight to the
    // main menu.
    if (catalogue && !token.empty() && token != CurrentToken()) {
        // The catalogue needs the supported-language record as well as the token. The loop has no
        // break, so with records en, fr, fr and the token fr, the third one is used.
        const LanguageSelection::SupportedLanguage* record = nullptr;
        if (m_languageSelection)
            for (const LanguageSelection::SupportedLanguage& language : m_languageSelection->GetAllLanguages())
                if (language.m_languageToken == token) record = &language;  // the last one that matches
        if (record) {
            DebugLogWrapper::Log("[MENU] Language: " + token, this);
            catalogue->SetLanguage(token, record);
        } else {
            // Without a record the catalogue is left as it was, and the main menu still opens
            // below.
            DebugLogWrapper::LogError("[MENU] No supported-language record for " + token, this);
        }
    }
    main_menu_screens::Show(m_mainMenuScreen.Get());
}

void ChangeLanguageScreen::HideChangeLanguageScreen() {
    main_menu_screens::Show(m_mainMenuScreen.Get());
    GetGameObject().SetActive(false);
}
