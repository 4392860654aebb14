// A boarder's voice: idle sounds at most once every 3 s however often asked for, and its death cry.
#pragma once

#include <string>

#include "engine/core/Component.h"

class EnemyBoarderVoiceAudio : public engine::Component {
public:
    static constexpr float c_idleInterval = 3.0f;

    void VisitFields(engine::FieldVisitor& v) override;

    // Answers whether a sound was posted.
    bool DoIdleAudio();
    bool DoIdleAudio(float now);
    void DoDefeatAudio();

    std::string m_idleAudioEvent = "RERAVID_IDLE_AUDIO";
    std::string m_deathAudioEvent = "RERAVID_DEATH_AUDIO";
    // Far in the past, so the first request sounds.
    float m_lastIdleAudio = -c_idleInterval - 1.0f;
};
