// Shows one language key's text on a text setter, in the current language.
#pragma once

#include <string>
#include <vector>

#include "game/interface/localisation/LanguageKeyTextComponent.h"

class TextSetterLanguageText final : public LanguageKeyTextComponent {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetText() override;
    const std::string& GetKey() const { return m_key; }
    void SetKey(std::string key) { m_key = std::move(key); }

private:
    std::string m_key;
};
