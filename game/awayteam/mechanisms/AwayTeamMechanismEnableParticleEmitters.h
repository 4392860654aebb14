// Starts or stops emitters' emission; particles already out keep flying.
#pragma once

#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

namespace engine {
class ParticleSystem;
}

class AwayTeamMechanismEnableParticleEmitters : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override { Set(m_enable); }
    void DoSwitchOff() override { Set(!m_enable); }

    std::vector<engine::Handle<engine::ParticleSystem>> m_particles;
    bool m_enable = true;

private:
    void Set(bool emit);
};
