// The one text target of the game: every component that shows text implements it, and buttons,
// panels, popups and markers hold their texts as TextSetter references.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "game/interface/localisation/ProcessedString.h"

class TextSetter : public engine::Component {
public:
    virtual void SetText(ProcessedStringPtr text) = 0;
    virtual void SetDebugText(ProcessedStringPtr text) { SetText(std::move(text)); }
    virtual void SetColor(const engine::Color& c) {}

    // The key's text without substitutions: "***MISSING***" for a key that is not held,
    // "***FORMAT ERROR***" for a text with placeholders.
    void SetTextFromLanguageString(const std::string& languageKey);
};
