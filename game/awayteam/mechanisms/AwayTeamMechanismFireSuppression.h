// Sprinklers over a volume of an away level: while switched on they spray the fires in the volume
// down a little each frame; their particles run while on and something burns (or, when set, even
// when nothing does).
#pragma once

#include <vector>

#include "engine/physics/PhysicsListener.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

class IFire;
namespace engine {
class ParticleSystem;
}

class AwayTeamMechanismFireSuppression : public AwayTeamMechanism, public engine::PhysicsListener {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override { m_isActive = m_startActive; }
    void Update() override;
    void Tick(float dt);
    void DoSwitchOn() override { m_isActive = true; }
    void DoSwitchOff() override { m_isActive = false; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    // What the volume reports as it enters and leaves; a fire is listed once.
    void AddFire(IFire* fire);
    void RemoveFire(IFire* fire);
    bool IsActive() const { return m_isActive; }
    bool AreParticlesRunning() const { return m_particlesRunning; }

    std::vector<engine::Handle<engine::ParticleSystem>> m_particles;
    bool m_startActive = false;
    bool m_runDespiteNoActiveFire = false;

private:
    std::vector<engine::Handle<IFire>> m_fires;
    bool m_isActive = false;
    bool m_particlesRunning = false;
};
