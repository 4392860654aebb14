// The languages this game offers: per language its token, the device languages it is chosen for,
// whether it is the fallback, the build flags that hide or require it, whether generated names
// may use Roman numerals, and the culture its numbers are written in.
#pragma once

#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/platform/SystemLanguage.h"

class LanguageSelection final : public engine::Asset {
public:
    struct SupportedLanguage {
        std::string m_languageToken;
        std::vector<engine::SystemLanguage> m_forLanaguages;
        bool m_isDefault = false;
        std::string m_unavailableInBuildConfigurations;
        std::string m_onlyAvailableIfBuildConfigurations;
        bool m_allowRomanNumerals = true;
        std::string m_cultureInfoString = "en-GB";
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<SupportedLanguage>& GetAllLanguages() const { return m_supportedLanguages; }
    void SetAllLanguages(std::vector<SupportedLanguage> languages) { m_supportedLanguages = std::move(languages); }

private:
    std::vector<SupportedLanguage> m_supportedLanguages;
};
