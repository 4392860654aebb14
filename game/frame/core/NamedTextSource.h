// The language layer as the frame's records see it: the text of a language key in the current
// language, its placeholders "{0}", "{1}", ... filled with the given texts. The localisation layer
// implements this on a component; the frame finds it among the loaded objects.
#pragma once

#include <string>
#include <vector>

#include "engine/core/SceneSlot.h"

class NamedTextSource : public engine::SlotMember<NamedTextSource> {
public:
    virtual ~NamedTextSource() = default;

    virtual std::string GetNamedText(const std::string& key, const std::vector<std::string>& substitutions) = 0;
    // The culture the current language writes numbers and dates in ("" for the invariant one).
    virtual std::string GetCultureName() { return {}; }
    // Whether the current language writes counts such as a ship's "II" in Roman numerals.
    virtual bool AllowsRomanNumerals() { return true; }

    // The source among the loaded objects, or nullptr.
    static NamedTextSource* Find();
    // Through the source; without one, the key itself, so a text still says what it would show.
    static std::string Text(const std::string& key, const std::vector<std::string>& substitutions = {});
    // Through the source; without one, the invariant culture.
    static std::string CultureName();
    // Through the source; without one, Roman numerals.
    static bool RomanNumeralsAllowed();
};
