/*
 * Static access to the active scene's text source, looked up anew on every call, with a fallback
 * for when there is none.
 */
#include "game/frame/core/NamedTextSource.h"

#include "engine/core/Runtime.h"

NamedTextSource* NamedTextSource::Find() { return engine::SceneSlot<NamedTextSource>::FindActive(); }

std::string NamedTextSource::Text(const std::string& key, const std::vector<std::string>& substitutions) {
    NamedTextSource* source = Find();
    // Without a source the key itself is shown and the substitutions go unused.
    return source ? source->GetNamedText(key, substitutions) : key;
}

std::string NamedTextSource::CultureName() {
    NamedTextSource* source = Find();
    return source ? source->GetCultureName() : std::string();
}

bool NamedTextSource::RomanNumeralsAllowed() {
    NamedTextSource* source = Find();
    return source ? source->AllowsRomanNumerals() : true;
}
