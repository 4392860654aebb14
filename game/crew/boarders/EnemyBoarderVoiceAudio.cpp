#include "game/crew/boarders/EnemyBoarderVoiceAudio.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(EnemyBoarderVoiceAudio);

void EnemyBoarderVoiceAudio::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_idleAudioEvent", m_idleAudioEvent);
    engine::Field(v, "m_deathAudioEvent", m_deathAudioEvent);
}

bool EnemyBoarderVoiceAudio::DoIdleAudio() { return DoIdleAudio(static_cast<float>(engine::Time::GameTime())); }

bool EnemyBoarderVoiceAudio::DoIdleAudio(float now) {
    if (!(m_lastIdleAudio < now - c_idleInterval)) return false;
    m_lastIdleAudio = now;
    engine::Audio::PostEvent(m_idleAudioEvent, &GetGameObject());
    return true;
}

void EnemyBoarderVoiceAudio::DoDefeatAudio() { engine::Audio::PostEvent(m_deathAudioEvent, &GetGameObject()); }
