// The looks of one fire: a smoulder, a big fire and a put-out puff, switched by state. Setting the
// state it is already in changes nothing, so a fire may set its state every tick.
#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class ParticleSystem;
}

class FireEffectController : public engine::Component {
public:
    enum class State : int32_t { None = 0, Smouldering = 1, Burning = 2, Extinguished = 3 };

    void VisitFields(engine::FieldVisitor& v) override;
    void SetState(State state);
    State GetState() const { return m_state; }

    engine::Handle<engine::ParticleSystem> m_smoulderEffect;
    engine::Handle<engine::ParticleSystem> m_bigFireEffect;
    engine::Handle<engine::ParticleSystem> m_putOutEffect;
    engine::Handle<engine::Component> m_audioVoice;
    State m_state = State::None;
};
