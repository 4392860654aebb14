#include "game/crew/speech/SpeechRequestTemplate.h"

#include "engine/math/SharedRandom.h"

SpeechRequestTemplate::SpeechRequestTemplate(std::vector<std::string> languageStrings, int priority, float expiry)
    : m_priority(priority), m_expiryTimer(expiry), m_languageStrings(std::move(languageStrings)) {}

SpeechRequestTemplate::SpeechRequestTemplate(std::vector<std::string> languageStrings, int priority)
    : SpeechRequestTemplate(std::move(languageStrings), priority, -1.0f) {}

std::string SpeechRequestTemplate::GetLanguageString() const {
    if (m_languageStrings.empty()) return {};
    return m_languageStrings[engine::SharedRandom::Range(0, static_cast<int32_t>(m_languageStrings.size()))];
}
