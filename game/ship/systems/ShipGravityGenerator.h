// The ship's artificial gravity: on while its health holds and the reactor feeds it power. It
// raises one event when gravity is lost and one when it returns, and gives the drift force that
// floating things feel without it.
#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"

class ReactorDrivenSystem;
class ShipSystemHealth;

class ShipGravityGenerator : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // The ship computer speaks its gravity line when the generator's health is destroyed.
    void Start() override;
    void Update() override;

    // Off when the health is at or below 0 or the system is disabled; else on with any
    // functional power unit. Without a power routing the health alone decides.
    bool IsGravityOn_SlowCheck() const;
    bool WasGravityOnLastFrame() const;
    // Zero while gravity held last frame; else the drift pattern against the ship's motion (the
    // flight side's velocity).
    engine::Vector3 GetGravityDriftForce() const;
    engine::Vector3 GetGravityDriftForce(float dt, const engine::Vector3& shipVelocity) const;
    ShipSystemHealth* GetSystemHealth() const;
    // One frame of the generator: the pattern's clock and the lost and restored events.
    void Step(float dt);
    // Disabling comes with the enemies' disable beams; until then this hook answers (none: never).
    void SetDisabledSource(std::function<bool()> source) { m_disabled = std::move(source); }

    engine::Handle<ShipSystemHealth> m_shipSystemHealth;
    float m_driftAmbientStrengthMax = 0.5f;
    float m_driftInvMotionStrength = 0.05f;
    engine::Handle<ReactorDrivenSystem> m_reactorPowerRouting;
    engine::Event<> OnGravityRestored;
    engine::Event<> OnGravityLost;
    bool m_hadGravity = true;
    float m_t = 0.0f;

private:
    std::function<bool()> m_disabled;
};
