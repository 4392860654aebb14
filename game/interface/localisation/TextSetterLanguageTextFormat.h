// Shows a language text with placeholders, filled in placeholder-number order with the texts of further language keys.
#pragma once

#include <string>
#include <vector>

#include "game/interface/localisation/LanguageKeyTextComponent.h"

class TextSetterLanguageTextFormat final : public LanguageKeyTextComponent {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetText() override;
    void SetKeys(std::string keyFormat, std::vector<std::string> keys) {
        m_keyFormat = std::move(keyFormat);
        m_keys = std::move(keys);
    }

private:
    std::string m_keyFormat;
    std::vector<std::string> m_keys;
};
