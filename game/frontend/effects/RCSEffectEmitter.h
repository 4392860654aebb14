// A reaction-control thruster's puff: in the fixed steps that follow a frame it reads how its ship
// turns (or how it moves and speeds up along the thruster's direction), and switches its particle
// systems and sound on above one amount and off below a lower one, staying on for a minimum time
// once started. Particle systems and audio are touched only when the on-state changes.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine
class GenericShipMotionController;

class RCSEffectEmitter : public engine::Component, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick() override;

    void SetEmission(bool on, float amt);
    // Each Euler angle (degrees) wrapped into -180..180 and divided by the angular threshold.
    engine::Vector3 CleanEuler(engine::Vector3 euler) const;

    // The thruster's amount for a turn (angular velocity as Euler degrees per step's rotation).
    float TurningAmount(const engine::Vector3& angularEuler) const;
    // The amount for a move: the thruster's world direction against the ship's velocity and its
    // change since the last step.
    float MovingAmount(const engine::Vector3& worldDirection, const engine::Vector3& velocity,
                       const engine::Vector3& previousVelocity, float stepSeconds) const;
    // One step with a known amount: the countdown runs down, then the thresholds decide.
    void Advance(float amount, float stepSeconds);
    bool IsOn() const { return m_isOn; }

    bool m_angularEmit = false;
    engine::Vector3 m_angularMultiplier{1, 1, 1};
    engine::Vector3 m_directionMultiplier{0, 0, 1};
    std::vector<engine::Handle<engine::ParticleSystem>> m_particleSystems;
    engine::Handle<GenericShipMotionController> m_shipMotion;
    int32_t m_maxRate = 30;
    float m_angularThreshold = 5.0f;
    engine::Handle<engine::GameObject> m_audioVoice;
    float m_minimumTimeOn = 0.3f;

private:
    bool m_isOn = false;
    engine::Vector3 m_previousVelocity;
    float m_countdownToOff = 0.0f;
    // The ship's angular velocity as Euler angles, kept with the rotation it was read from: a
    // ship at rest or turning steadily hands every thruster the same rotation tick after tick.
    engine::Quaternion m_eulerOf;
    engine::Vector3 m_euler;
    bool m_hasEuler = false;
};
