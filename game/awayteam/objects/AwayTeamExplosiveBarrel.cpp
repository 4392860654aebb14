/*
 * Turns damage events into a delayed blast. Start subscribes DoDamage to the receiver, and the hit
 * that uses up the health starts the Destruction routine, which waits and then does the effect,
 * the mechanisms, the splash and the clean-up in that order. Health at or below zero marks a
 * barrel that is already set off, and m_hasExploded tells the countdown from what follows. The
 * splash names ExplosiveBarrel as its source, which is what barrels that ignore other damage look
 * for.
 */
#include "game/awayteam/objects/AwayTeamExplosiveBarrel.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/objects/AwayTeamInteractiveShootable.h"
#include "game/frame/DamageFlash.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_COMPONENT(AwayTeamExplosiveBarrel);

void AwayTeamExplosiveBarrel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_health", m_health);
    engine::Field(v, "m_damageMin", m_damageMin);
    engine::Field(v, "m_damageMax", m_damageMax);
    engine::Field(v, "m_explosionTemplate", m_explosionTemplate);
    engine::Field(v, "m_explosionScale", m_explosionScale);
    engine::Field(v, "m_damageable", m_damageable);
    engine::Field(v, "m_damageRadius", m_damageRadius);
    engine::Field(v, "m_explodeTimeMin", m_explodeTimeMin);
    engine::Field(v, "m_explodeTimeMax", m_explodeTimeMax);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_damageFlash", m_damageFlash);
    engine::Field(v, "m_shootable", m_shootable);
    engine::Field(v, "m_mechanismsToFireOnDestroy", m_mechanismsToFireOnDestroy);
    engine::Field(v, "m_onlyTakeDamageFromOtherExplosions", m_onlyTakeDamageFromOtherExplosions);
    engine::Field(v, "m_doHierarchySwapOnDestroy", m_doHierarchySwapOnDestroy);
    engine::Field(v, "m_defaultHierarchy", m_defaultHierarchy);
    engine::Field(v, "m_destroyedHierarchy", m_destroyedHierarchy);
}

void AwayTeamExplosiveBarrel::Start() {
    if (DamageReceiver* receiver = m_damageable.Get())
        if (DamageReceiver::DamageEvent* event = receiver->GetDamageEvent()) {
            event->Subscribe(this, &AwayTeamExplosiveBarrel::DoDamage);
            // Remembers the receiver really subscribed to, so OnDestroy leaves the right event
            // even if m_damageable is changed afterwards.
            m_subscribedTo = m_damageable;
        }
    m_explosionObjectId = m_explosionTemplate.GetInstanceID();
    // One extra instance is enough for this barrel, as it explodes once.
    if (PoolManager* pools = PoolManager::Instance(); pools && m_explosionTemplate.IsSet())
        pools->PoolPrefabAdditional(m_explosionTemplate, 1);
    if (m_doHierarchySwapOnDestroy) {
        // Sets both halves explicitly, so the barrel starts whole however the two objects were
        // left in the level.
        if (engine::GameObject* o = m_defaultHierarchy.Get()) o->SetActive(true);
        if (engine::GameObject* o = m_destroyedHierarchy.Get()) o->SetActive(false);
    }
}

void AwayTeamExplosiveBarrel::OnDestroy() {
    if (DamageReceiver* receiver = m_subscribedTo.Get())
        if (DamageReceiver::DamageEvent* event = receiver->GetDamageEvent())
            event->Unsubscribe(this, &AwayTeamExplosiveBarrel::DoDamage);
}

void AwayTeamExplosiveBarrel::DoDamage(const DamageInformation& info, float amount, engine::Vector3, engine::Vector3,
                                       bool) {
    // Tested before the flash, so an ignored hit gives no sign of damage either.
    if (m_onlyTakeDamageFromOtherExplosions && info.m_damageSource != DamageSource::ExplosiveBarrel) return;
    if (DamageFlash* flash = m_damageFlash.Get()) flash->DoFlash();
    // Keeps the routine from being started twice. With 5 health, two hits of 3 leave -1 and start
    // the countdown; a third still flashes but changes nothing.
    if (m_health <= 0.0f) return;
    m_health -= amount;
    if (m_health <= 0.0f) StartRoutine(Destruction());
}

engine::Routine AwayTeamExplosiveBarrel::Destruction() {
    // Marked at the start of the countdown, not at the blast.
    if (AwayTeamInteractiveShootable* shootable = m_shootable.Get()) shootable->SetIsDestroyed(true);
    const float seconds = engine::SharedRandom::Range(m_explodeTimeMin, m_explodeTimeMax);
    if (engine::Animator* animator = m_animator.Get()) {
        animator->SetBool("IsExploding", true);
        // The multiplier is the inverse of the wait, so a countdown of 0.5 seconds plays at 2. The
        // test avoids a division by zero when both times are set to 0.
        animator->SetFloat("CountdownMultiplier", seconds > 0.0f ? 1.0f / seconds : 1.0f);
    }
    co_await engine::WaitSeconds(seconds);
    // Set before the mechanisms and the splash run, so whatever they trigger sees a barrel that is
    // no longer counting down.
    m_hasExploded = true;
    // Read after the wait, so a barrel that moved during its countdown explodes where it is now.
    const engine::Vector3 at = GetTransform().GetPosition();
    PoolManager* pools = PoolManager::Instance();
    // Without a pool or a template just the visible effect is dropped; the mechanisms and the
    // damage still follow.
    if (pools && m_explosionTemplate.IsSet())
        if (engine::GameObject* explosion =
                pools->GetFromPoolNoReparentNoSetActive(m_explosionTemplate, m_explosionObjectId)) {
            const AwayTeamManager* manager = AwayTeamManager::Instance();
            explosion->GetTransform().SetParent(manager ? manager->GetLevelTransform() : nullptr, false);
            // Must follow SetParent, which is told not to keep the world position. The object is
            // switched on last, once it is in place.
            explosion->GetTransform().SetPosition(at);
            explosion->GetTransform().SetLocalScale({1, 1, 1});
            explosion->SetActive(true);
        }
    AwayTeamMechanism::SwitchOnAll(m_mechanismsToFireOnDestroy);
    DamageInformation splash;
    splash.m_damageType = DamageType::DirectOnly;
    splash.m_damageSource = DamageSource::ExplosiveBarrel;
    splash.m_splashSize = m_damageRadius;
    splash.m_maxDamage = m_damageMax;
    splash.m_minDamage = m_damageMin;
    splash.m_damageTeam = DamageTeam::All;
    splash.SetLooseDistance();
    // Should the blast reach this barrel's own DoDamage, the spent health stops it from starting a
    // second countdown.
    DamageSphere::DoSphereDamageSecondary(at, splash, 1.0f, m_damageable.Get(), DamageLayers::Get().m_damageLayersAll);
    // With a swap the barrel object isn't destroyed here and HasExploded can still be asked;
    // otherwise the whole object goes, which is why this comes last.
    if (m_doHierarchySwapOnDestroy) {
        if (engine::GameObject* o = m_defaultHierarchy.Get()) o->SetActive(false);
        if (engine::GameObject* o = m_destroyedHierarchy.Get()) o->SetActive(true);
    } else {
        engine::Runtime::Current().Destroy(&GetGameObject());
    }
}
