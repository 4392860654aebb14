// Shows the language key of this platform (the desktop key) on a text setter; the console keys are kept for their
// platforms.
#pragma once

#include <string>
#include <vector>

#include "game/interface/localisation/LanguageKeyTextComponent.h"

class TextSetterLanguageTextPerPlatform final : public LanguageKeyTextComponent {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetText() override;
    void SetKeyPC(std::string key) { m_keyPC = std::move(key); }

private:
    std::string m_keySwitch;
    std::string m_keyXboxOne;
    std::string m_keyPS4;
    std::string m_keyPC;
};
