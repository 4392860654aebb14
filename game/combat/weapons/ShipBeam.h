// A beam held open by a beam weapon: a pooled object parented to its barrel that casts one ray
// along the barrel each fixed step through the projectile batch, damages what it touches (per
// second, or all at once on its first hit), shows impact effects and sounds only now and then,
// and stretches its display from the barrel to the hit or its full reach, widened in and faded
// out. Once faded after Disengage it goes back to the pool.
#pragma once

#include <span>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/weapons/ShipProjectileBatch.h"
#include "game/frame/core/DamageInformation.h"

class CharacterAvatar;
class DamageReceiver;
class IBeamDisplay;
class ProjectileEffectScaler;
class TargetIdentifier;
class WeaponDefinition;

class ShipBeam : public engine::Component, public ShipProjectileBatch::IProjectile {
public:
    enum class State : int32_t { Normal = 0, TurningOff = 1 };
    static constexpr float c_splashSize = 3.5f;
    static constexpr float c_minEffectDelay = 0.03f;
    static constexpr float c_maxEffectDelay = 0.7f;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnDisable() override;

    virtual void SetUp(const WeaponDefinition& wd, float damageMultiplier, DamageTeam damageTeam,
                       CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget);
    virtual void Disengage();
    const ShipProjectileBatch::RayInformation& DoPreUpdate() override;
    void DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) override;

    State GetState() const { return m_currentState; }
    float GetCurrentScale() const { return m_currentScale; }
    const DamageInformation& GetDamageInformation() const { return m_damageInformation; }

    float m_widenTime = 0.0f;
    float m_hideTime = 0.0f;
    engine::Handle<IBeamDisplay> m_beamDisplay;
    bool m_doScaling = false;
    engine::Handle<ProjectileEffectScaler> m_scaler;
    bool m_doAllDamageOnFirstHit = false;
    bool m_spawnExplosionOnFirstHit = false;
    int32_t m_hitExplosion = 0;  // the explosion kind of the common effect pools
    float m_maxBeamLength = 1000.0f;

    float m_currentScale = 0.0f;
    float m_damageMultiplier = 1.0f;
    const WeaponDefinition* m_weaponDefinition = nullptr;
    DamageInformation m_damageInformation;
    float m_damageFXDelay = 0.0f;
    bool m_hasHit = false;
    State m_currentState = State::Normal;
    ShipProjectileBatch::RayInformation m_rayInformation;

protected:
    // Whether the pre-step runs the impact-effect delay (a variant may run it in its post-step).
    virtual bool ImpactDelayInPreStep() const { return true; }
    // The step's damage: all of it before the first hit (then none), or per second.
    float DamageThisStep(float dt) const;
    // Puts that damage on the beam's record.
    void SetStepDamage(float dt) {
        m_damageInformation.m_maxDamage = DamageThisStep(dt);
        m_damageInformation.m_minDamage = 0.0f;
    }
    // Sparks and hit sounds only at random intervals.
    void RunImpactEffectDelay(float dt);
    // The ray's damage; true on a hit, with the end point there (else at full reach) and the
    // receiver struck.
    bool DoRayDamage(std::span<const engine::RaycastHit> hits, int startIndex, int max, engine::Vector3& end,
                     DamageReceiver*& struck);
    // A single-blow beam may burst into an explosion where it first lands.
    void ExplodeOnFirstHit(const engine::Vector3& at) const;
    void ReturnToPool();
};
