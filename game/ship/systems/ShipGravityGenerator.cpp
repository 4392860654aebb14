/*
 * Works out once per Step whether the ship has gravity and keeps the answer in m_hadGravity, which
 * the drift force and the last-frame query read instead of checking again. Update hands the frame
 * time to Step, which advances the drift clock, runs the slow check and raises an event only on a
 * change.
 */
#include "game/ship/systems/ShipGravityGenerator.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipSystemHealth.h"

VX_REGISTER_COMPONENT(ShipGravityGenerator);

void ShipGravityGenerator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shipSystemHealth", m_shipSystemHealth);
    engine::Field(v, "m_driftAmbientStrengthMax", m_driftAmbientStrengthMax);
    engine::Field(v, "m_driftInvMotionStrength", m_driftInvMotionStrength);
    engine::Field(v, "m_reactorPowerRouting", m_reactorPowerRouting);
}

bool ShipGravityGenerator::IsGravityOn_SlowCheck() const {
    if (const ShipSystemHealth* health = m_shipSystemHealth.Get(); health && health->IsDestroyed()) return false;
    if (m_disabled && m_disabled()) return false;
    const ReactorDrivenSystem* power = m_reactorPowerRouting.Get();
    return !power || power->GetCurrentFunctionalPowerUnits() > 0;
}

ShipSystemHealth* ShipGravityGenerator::GetSystemHealth() const { return m_shipSystemHealth.Get(); }

// A level transform counts as gravity here whatever the generator's state; the drift force looks
// at m_hadGravity alone.
bool ShipGravityGenerator::WasGravityOnLastFrame() const {
    return AwayTeamLevelLink::GetLevelTransform() != nullptr || m_hadGravity;
}

engine::Vector3 ShipGravityGenerator::GetGravityDriftForce() const {
    return GetGravityDriftForce(static_cast<float>(engine::Time::DeltaTime()),
                                ShipInteriorServices::Get().GetShipVelocity());
}

// Each axis adds two slow waves, so the wander stays within twice the ambient strength before dt
// scales it. With the default strengths, at t = 0 the waves give 0.5, and a velocity of 10 along x
// cancels that: 0.5 - 10 * 0.05 = 0.
engine::Vector3 ShipGravityGenerator::GetGravityDriftForce(float dt, const engine::Vector3& v) const {
    if (m_hadGravity) return {};
    const float t = m_t;
    const float a = m_driftAmbientStrengthMax;
    const float k = m_driftInvMotionStrength;
    return {dt * (a * (std::sin(0.2f * t) + std::cos(0.07f * t)) - v.x * k),
            dt * (a * (std::sin(0.18f * t) + std::cos(0.06f * t)) - v.y * k),
            dt * (a * (std::sin(0.16f * t) + std::cos(0.09f * t)) - v.z * k)};
}

void ShipGravityGenerator::Start() {
    // The computer announces the loss; the line needs nothing of this component.
    if (ShipSystemHealth* health = m_shipSystemHealth.Get())
        health->OnDestroy.Subscribe([] { ShipInteriorServices::Get().ShipComputerSpeech("GravitySystem"); });
}

void ShipGravityGenerator::Update() { Step(static_cast<float>(engine::Time::DeltaTime())); }

void ShipGravityGenerator::Step(float dt) {
    m_t += dt;
    const bool on = IsGravityOn_SlowCheck();
    if (!on && m_hadGravity) OnGravityLost.Invoke();
    if (on && !m_hadGravity) OnGravityRestored.Invoke();
    // Stored after the events, so their handlers still read the previous state.
    m_hadGravity = on;
}
