// The start-up step "LANGUAGE LOCALE SELECTION": picks the language among those this build offers
// and sets it in the language catalogue. A language the player chose earlier (saved in the file
// named by m_pcLanguageSelectionFile through the file storage) comes first while this build still
// offers it; otherwise the device's language decides, and the default language when no offered
// language is for it. Every later language change is saved to that file.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/core/Singleton.h"
#include "game/interface/localisation/LanguageSelection.h"

class LanguageCatalogue;

class LanguageAutoSelection final : public OstervaineCommon::Singleton<LanguageAutoSelection>, public LoadableSystem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsLoadComplete() override { return m_isLoaded; }
    void StartLoad() override;
    void ContinueLoad() override {}
    std::string GetName() override { return "LANGUAGE LOCALE SELECTION"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }

    void FilterLanguages();
    const std::vector<LanguageSelection::SupportedLanguage>& GetFilteredLanguages() const { return m_filteredLangs; }
    // The token of the last offered language for the device's language; without one, the last
    // offered default language when canUseDefault is set; else nothing.
    std::optional<std::string> GetFromFilteredByApplicationSystemLanguage(bool canUseDefault) const;
    std::optional<std::string> GetLanguageInternal() const { return GetFromFilteredByApplicationSystemLanguage(true); }
    bool IsValid(const std::string& langTok) const;
    // The saved token while it is offered, else the device choice.
    std::optional<std::string> GetCurrentLanguageSaved() const;

    // The record of a token: the last entry of the whole asset with that token.
    const LanguageSelection::SupportedLanguage* FindRecord(const std::string& token) const;

    void SetLanguageSelections(LanguageSelection* selections) { m_languageSelections = selections; }
    void SetLanguageSelectionFile(std::string file) { m_pcLanguageSelectionFile = std::move(file); }

private:
    void SaveCurrentLanguage();

    LanguageSelection* m_languageSelections = nullptr;
    std::string m_pcLanguageSelectionFile;
    std::vector<LanguageSelection::SupportedLanguage> m_filteredLangs;
    bool m_isLoaded = false;
    std::optional<std::string> m_savedToken;
    engine::SubscriptionId m_languageChangedSubscription = 0;
    engine::Handle<LanguageCatalogue> m_subscribedCatalogue;
};
