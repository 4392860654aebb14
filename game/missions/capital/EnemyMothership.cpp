/*
 * Each update sets the exhausts to the ship's share of its top speed, runs the spawner's timer and
 * polls the generators for the one-time reaction to their fall. Destruction takes another path:
 * Start subscribes DestroyShip to the engine core's event and gathers the parts that it will later
 * force down. The two paths meet in m_destroyed, which ends the updates and turns a second call of
 * DestroyShip into nothing.
 */
#include "game/missions/capital/EnemyMothership.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/CapitalShipRetreat.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/missions/capital/MothershipFighterBayController.h"
#include "game/missions/spawners/FighterSpawner.h"
#include "game/ship/hull/ShipShieldDamageable.h"

VX_REGISTER_COMPONENT(EnemyMothership);

void EnemyMothership::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_engineCore", m_engineCore);
    engine::Field(v, "m_fighterHull", m_fighterHull);
    engine::Field(v, "m_shieldGenerators", m_shieldGenerators);
    engine::Field(v, "m_engineExhausts", m_engineExhausts);
    engine::Field(v, "m_movementController", m_movementController);
    engine::Field(v, "m_spawner", m_spawner);
    engine::Field(v, "m_spawnerTime", m_spawnerTime);
    engine::Field(v, "m_mothershipBay", m_mothershipBay);
    engine::Field(v, "m_reactorShield", m_reactorShield);
}

void EnemyMothership::Start() {
    if (DamageableHierarchy* core = m_engineCore.Get())
        core->OnDestroyed.Subscribe(this, &EnemyMothership::DestroyShip);
    std::vector<DamageableHierarchy*> parts;
    GetGameObject().GetComponentsInChildren(parts, true);
    // Kept as handles, so a part whose object has gone before the ship falls is simply skipped in
    // DestroyShip.
    m_allDamageables.assign(parts.begin(), parts.end());
}

void EnemyMothership::OnDestroy() {
    if (DamageableHierarchy* core = m_engineCore.Get())
        core->OnDestroyed.Unsubscribe(this, &EnemyMothership::DestroyShip);
}

void EnemyMothership::Update() { TickFor(static_cast<float>(engine::Time::DeltaTime())); }

void EnemyMothership::TickFor(float dt) {
    if (m_destroyed) return;
    // The test for a positive top speed guards the division below; without it or a controller the
    // exhausts keep their last amount.
    if (const GenericShipMotionController* motion = m_movementController.Get();
        motion && motion->GetMaxSpeed() > 0.0f) {
        const float amount = motion->GetVelocity().Magnitude() / motion->GetMaxSpeed();
        for (const auto& handle : m_engineExhausts)
            if (IEffectEngineExhaust* exhaust = handle.Get()) exhaust->SetAmount(amount);
    }
    m_t += dt;
    // Strictly greater, and the overshoot is dropped: at 60 s, steps of 7 s reach 63 on the ninth,
    // act, and start again from 0, not 3.
    if (m_t > m_spawnerTime) {
        m_t = 0.0f;
        if (FighterSpawner* spawner = m_spawner.Get()) spawner->PerformAction();
    }
    // The generators' receivers answer at once, so the reaction comes in the update of the fatal hit.
    if (!m_hasDoneBigFighterBay && GetActiveShieldGeneratorCount() == 0) {
        MothershipFighterBayController* bay = m_mothershipBay.Get();
        if (bay && bay->IsActiveAndEnabled()) bay->DoBigLaunch();
        if (ShipShieldDamageable* shield = m_reactorShield.Get()) shield->SetDestroyed();
        // Set even when the bay is missing or inactive, so the launch is not tried again later.
        m_hasDoneBigFighterBay = true;
    }
}

float EnemyMothership::GetHealthNormalised() const {
    const DamageableHierarchy* core = m_engineCore.Get();
    return core ? core->GetHealthRemaining() : 0.0f;
}

// A generator whose object is gone counts as fallen. An empty list gives 0 too, so a ship without
// generators reacts in its first update.
int EnemyMothership::GetActiveShieldGeneratorCount() const {
    int active = 0;
    for (const auto& handle : m_shieldGenerators)
        if (const DamageableHierarchy* generator = handle.Get(); generator && !generator->IsDestroyed()) ++active;
    return active;
}

void EnemyMothership::DestroyShip() {
    if (m_destroyed) return;
    if (AchievementSystem::Achievement* achievement = AchievementSystem::GetAchievement(c_destroyAchievement))
        AchievementSystem::AwardAchievement(achievement);
    for (const auto& handle : m_allDamageables)
        if (DamageableHierarchy* part = handle.Get()) part->ForceDestroyed();
    if (DamageableFighterShipHull* hull = m_fighterHull.Get()) hull->ForceDestroy();
    engine::Audio::PostEvent("STING_MOTHERSHIP_DEFEAT", &GetGameObject());
    // Must be set before OnMothershipDestroyed goes out: FleeFightersWhenDestroyed asks
    // IsDestroyed() in its handler and would return without sending anyone away.
    m_destroyed = true;
    for (const auto& handle : m_engineExhausts)
        if (IEffectEngineExhaust* exhaust = handle.Get()) engine::Runtime::Current().Destroy(&exhaust->GetGameObject());
    OnMothershipDestroyed.Invoke();
    CapitalShipRetreat::SendEnemiesFleeing();
}
