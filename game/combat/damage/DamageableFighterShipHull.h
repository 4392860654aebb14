// The health of a non-player ship, turret, outpost part or destroyable mission object. Its
// starting health is scaled by the difficulty; it takes every hit, splash or not, and never passes
// any on. Below half and below a quarter of its authored health it smokes and burns; an
// invincible hull loses less the lower it is and never goes below 1. Its destroy event carries the
// fatal record (none when forced).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/combat/npc/INonPlayerShipHull.h"
#include "game/frame/core/DamageReceiver.h"

namespace engine {
class ParticleSystem;
class TrailRenderer;
}  // namespace engine
class DamageFlash;
class TargetIdentifier;

class DamageableFighterShipHull : public DamageReceiver, public INonPlayerShipHull {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    void DoDirectDamage(const DamageHitInfo& hit, const DamageInformation& info) override;
    // Splash reaches a hull only as direct hits.
    void DoPassThroughDamage(const DamageInformation&, float) override {}
    bool IsExternalCollider() const override { return true; }
    // A switched-off hull is not yet in the fight: shots pass it by.
    bool AcceptsDamage() const override { return IsEnabled(); }

    // Runs once: the difficulty's scaling of the authored health.
    void Init() const;
    void SetInvincible() { m_isInvincible = true; }
    bool IsInvincible() const { return m_isInvincible; }
    int32_t GetXPToGiveOnDestroy() const override { return m_xpToGiveOnDestroy; }
    void SetXP(int32_t xp) { m_xpToGiveOnDestroy = xp; }
    void DoEmp(float duration);
    float GetHealthNormalised() const override;
    float GetCurrentHealth() const {
        Init();
        return m_currentHealth;
    }
    float GetTrueStartingHealth() const {
        Init();
        return m_trueStartingHealth;
    }
    bool IsDestroyed() const override { return m_didDestroy; }
    DestroyEvent& GetDestroyEvent() override { return OnDestroyed; }
    // Each call raises the destroy event again, without a record.
    void ForceDestroy();
    // Back to full health and no longer destroyed (a repaired capital-ship part).
    void Revive();

    // The fatal record, or none for a forced destroy.
    engine::Event<const DamageInformation*> OnDestroyed;

    float m_startingHealth = 100.0f;
    int32_t m_xpToGiveOnDestroy = 0;
    std::string m_hitAudioEvent = "HULL_IMPACT";
    bool m_resistAsteroidImpactDamage = false;
    bool m_useDifficultySettings = true;
    bool m_useOverallDifficultySettings = true;
    bool m_useDockerMultiplier = false;
    std::vector<engine::Handle<engine::ParticleSystem>> m_fiftyPercentHpParticles;
    std::vector<engine::Handle<engine::ParticleSystem>> m_twentyFivePercentHpParticles;
    std::vector<engine::Handle<engine::TrailRenderer>> m_trailRenderersToDisable;
    float m_asteroidHitDamageMultiplier = 1.0f;
    engine::Handle<DamageFlash> m_damageFlashOptional;
    engine::Handle<TargetIdentifier> m_targetIdentifier;

private:
    // Filled on first need, which may be a read.
    mutable bool m_initialized = false;
    bool m_didDestroy = false;
    bool m_isInvincible = false;
    mutable float m_trueStartingHealth = 0.0f;
    mutable float m_currentHealth = 0.0f;
};
