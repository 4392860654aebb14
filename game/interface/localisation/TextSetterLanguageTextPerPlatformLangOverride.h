// Shows the desktop key's text on a text setter, or its override key's text while the current language is the override
// language.
#pragma once

#include <string>
#include <vector>

#include "game/interface/localisation/LanguageKeyTextComponent.h"

class TextSetterLanguageTextPerPlatformLangOverride final : public LanguageKeyTextComponent {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetText() override;
    void SetKeys(std::string keyPC, std::string overrideLanguage, std::string keyPCOverride) {
        m_keyPC = std::move(keyPC);
        m_overrideLanguageKey = std::move(overrideLanguage);
        m_keyPCOverride = std::move(keyPCOverride);
    }

private:
    std::string m_keySwitch;
    std::string m_keyXboxOne;
    std::string m_keyPS4;
    std::string m_keyPC;
    std::string m_overrideLanguageKey;
    std::string m_keySwitchOverride;
    std::string m_keyXboxOneOverride;
    std::string m_keyPS4Override;
    std::string m_keyPCOverride;
};
