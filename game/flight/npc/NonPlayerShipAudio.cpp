/*
 * Posts one named audio event when the component is enabled and another when it is disabled, both
 * through Post.
 */
#include "game/flight/npc/NonPlayerShipAudio.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(NonPlayerShipAudio);

void NonPlayerShipAudio::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_startEvent", m_startEvent);
    engine::Field(v, "m_stopEvent", m_stopEvent);
}

void NonPlayerShipAudio::OnEnable() { Post(m_startEvent); }
void NonPlayerShipAudio::OnDisable() { Post(m_stopEvent); }

void NonPlayerShipAudio::Post(const std::string& eventName) const {
    // An event left blank is silent, so a ship may have only a start or only a stop sound.
    if (eventName.empty()) return;
    const engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent(eventName, voice ? voice : &GetGameObject());
}
