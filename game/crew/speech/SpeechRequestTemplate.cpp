/*
 * Stores what a kind of line is made of and picks one of its variants at random each time a key is
 * asked for.
 */
#include "game/crew/speech/SpeechRequestTemplate.h"

#include "engine/math/SharedRandom.h"

SpeechRequestTemplate::SpeechRequestTemplate(std::vector<std::string> languageStrings, int priority, float expiry)
    : m_priority(priority), m_expiryTimer(expiry), m_languageStrings(std::move(languageStrings)) {}

SpeechRequestTemplate::SpeechRequestTemplate(std::vector<std::string> languageStrings, int priority)
    : SpeechRequestTemplate(std::move(languageStrings), priority, -1.0f) {}

// A reference into the template's own list: comparing a pick allocates nothing.
const std::string& SpeechRequestTemplate::GetLanguageString() const {
    // Static, because the caller gets a reference that must outlive the call. The upper bound of
    // the draw must be exclusive, as the result indexes the list.
    static const std::string none;
    if (m_languageStrings.empty()) return none;
    return m_languageStrings[engine::SharedRandom::Range(0, static_cast<int32_t>(m_languageStrings.size()))];
}
