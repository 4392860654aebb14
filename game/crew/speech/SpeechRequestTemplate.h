// One kind of crew speech line: its priority (lower first), how long a request may wait for a voice
// (negative: until withdrawn) and the language keys of its variants.
#pragma once

#include <string>
#include <vector>

class SpeechRequestTemplate {
public:
    SpeechRequestTemplate(std::vector<std::string> languageStrings, int priority, float expiry);
    SpeechRequestTemplate(std::vector<std::string> languageStrings, int priority);

    // One variant drawn uniformly; empty for a template without variants.
    const std::string& GetLanguageString() const;
    int GetPriority() const { return m_priority; }
    float GetExpiry() const { return m_expiryTimer; }
    const std::vector<std::string>& GetLanguageStrings() const { return m_languageStrings; }

private:
    int m_priority;
    float m_expiryTimer;
    std::vector<std::string> m_languageStrings;
};
