/*
 * Draws a voice's syllable count and pauses from its stored ranges with the engine's shared random
 * generator, and looks up the active settings object in the scene.
 */
#include "game/interface/widgets/JabberSpeechSetting.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"

void JabberSpeechSetting::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pacingMin", m_pacingMin);
    engine::Field(v, "m_pacingMax", m_pacingMax);
    engine::Field(v, "m_syllablesMin", m_syllablesMin);
    engine::Field(v, "m_syllablesMax", m_syllablesMax);
    engine::Field(v, "m_initialPacingIfDifferent", m_initialPacingIfDifferent);
}

int32_t JabberSpeechSetting::GetSyllables() const {
    // Also covers a maximum below the minimum. With 4 and 9 the draw below gives 4 to 8.
    if (m_syllablesMax <= m_syllablesMin) return m_syllablesMin;
    return engine::SharedRandom::Range(m_syllablesMin, m_syllablesMax);
}

float JabberSpeechSetting::GetPacing(bool isFirst) const {
    // The first pause draws no random number.
    if (isFirst) return m_initialPacingIfDifferent;
    return engine::SharedRandom::Range(m_pacingMin, m_pacingMax);
}

JabberSettings* JabberSettings::Find() { return engine::SceneSlot<JabberSettings>::FindActive(); }
