// How one kind of gibberish voice paces its syllables: the pause after each syllable, the range of
// the syllable count and the pause after an intro sound. A plain record set on the voice in the
// scene; the top bar's speech requests carry one, so it lives below the crew and the ship.
#pragma once

#include <cstdint>

#include "engine/core/SceneSlot.h"

namespace engine {
class FieldVisitor;
}

struct JabberSpeechSetting {
    float m_pacingMin = 0.08f;
    float m_pacingMax = 0.16f;
    // The maximum is excluded.
    int32_t m_syllablesMin = 4;
    int32_t m_syllablesMax = 9;
    float m_initialPacingIfDifferent = 0.1f;

    void VisitFields(engine::FieldVisitor& v);

    // Uniform in [m_syllablesMin, m_syllablesMax); m_syllablesMin when the two are equal.
    int32_t GetSyllables() const;
    // The pause after the intro for the first, else uniform in [m_pacingMin, m_pacingMax].
    float GetPacing(bool isFirst) const;
};

// The voice's settings as the parts below the crew read them (the ship's computer speaks through
// the top bar with its own setting). The gibberish voice answers it.
class JabberSettings : public engine::SlotMember<JabberSettings> {
public:
    virtual ~JabberSettings() = default;
    virtual const JabberSpeechSetting& GetShipComputerSetting() const = 0;

    // The first active one in the loaded scenes, or null.
    static JabberSettings* Find();
};
