// Gives the frame's records (crew names, backstories, role titles) their texts from the language
// catalogue, in the current language: the frame reaches it as a NamedTextSource.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/frame/core/NamedTextSource.h"

class LanguageNamedTextSource : public engine::Component, public NamedTextSource {
public:
    std::string GetNamedText(const std::string& key, const std::vector<std::string>& substitutions) override;
    std::string GetCultureName() override;
    bool AllowsRomanNumerals() override;
};
