/*
 * Moves three particle effects and one sound from state to state through SetState, which does its
 * work only when the state changes. Play and Stop check the handle first, so an effect left
 * unwired is simply skipped. The state is not among the visited fields and starts at None.
 */
#include "game/ship/rooms/FireEffectController.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"

VX_REGISTER_COMPONENT(FireEffectController);

void FireEffectController::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_smoulderEffect", m_smoulderEffect);
    engine::Field(v, "m_bigFireEffect", m_bigFireEffect);
    engine::Field(v, "m_putOutEffect", m_putOutEffect);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

namespace {
void Play(const engine::Handle<engine::ParticleSystem>& p) {
    if (p) p->Play(true);
}
void Stop(const engine::Handle<engine::ParticleSystem>& p) {
    if (p) p->Stop(true);
}
}  // namespace

void FireEffectController::SetState(State state) {
    if (state == m_state) return;
    m_state = state;
    switch (state) {
        case State::Smouldering:
            Play(m_smoulderEffect);
            break;
        case State::Burning:
            Stop(m_smoulderEffect);
            Play(m_bigFireEffect);
            Stop(m_putOutEffect);
            // Posted only on entering Burning, since a repeated state has returned above. The cast
            // gives both arms of the conditional one pointer type; without a voice the controller
            // itself is the sound's object.
            engine::Audio::PostEvent("FIRE_START",
                                     m_audioVoice ? static_cast<const engine::Object*>(m_audioVoice.Get()) : this);
            break;
        case State::Extinguished:
            Stop(m_smoulderEffect);
            Stop(m_bigFireEffect);
            Play(m_putOutEffect);
            break;
        case State::None:
            Stop(m_smoulderEffect);
            Stop(m_bigFireEffect);
            Stop(m_putOutEffect);
            break;
    }
}
