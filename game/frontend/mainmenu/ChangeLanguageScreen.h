// The language page: one button per offered language; pressing one previews it (its button lit,
// the confirm button labelled in that language), confirm switches the catalogue and back keeps
// the language as it was. Buttons are made the first time the page shows.
#pragma once

#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
class Template;
}  // namespace engine
class LanguageSelection;
class LayoutGrid;
class StandardButton;
class TwoStateButton;
class UIScreen;
class UISelectable;

class ChangeLanguageScreen : public engine::Component {
public:
    struct LanguageSelectionOption {
        std::string m_token;
        bool m_hideInDemo = false;
        void VisitFields(engine::FieldVisitor& v);
    };
    struct ButtonPairing {
        engine::Handle<engine::GameObject> m_createdButton;
        engine::Handle<TwoStateButton> m_twoStateButton;
        LanguageSelectionOption m_forLanguage;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void CreateButtons();
    void PreviewSetLanguage(const LanguageSelectionOption& option);
    void SetLanguage();
    void HideChangeLanguageScreen();
    const std::string& GetPreviewedToken() const { return m_currentLanguage.m_token; }
    const std::vector<ButtonPairing>& GetButtons() const { return m_createdButtons; }

    engine::Template* m_languageButtonTemplate = nullptr;
    engine::Handle<LayoutGrid> m_languageLayout;
    engine::Handle<StandardButton> m_confirmButton;
    std::vector<LanguageSelectionOption> m_languageSelections;
    std::string m_namedTextPrefix = "language_name_";
    std::string m_confirmPrefix = "language_confirm_";
    engine::Handle<UIScreen> m_mainMenuScreen;
    engine::Handle<UIScreen> m_mainMenuScreenDemo;
    LanguageSelection* m_languageSelection = nullptr;
    engine::Handle<UISelectable> m_backButtonMobileBackground;

private:
    void Highlight(const std::string& token);
    static std::string CurrentToken();

    std::vector<ButtonPairing> m_createdButtons;
    bool m_buttonsCreated = false;
    LanguageSelectionOption m_currentLanguage;
    engine::SubscriptionId m_backSubscription = 0;
    engine::SubscriptionId m_confirmSubscription = 0;
    std::vector<engine::SubscriptionId> m_buttonSubscriptions;
};
