/*
 * Runs the outpost from exposure to destruction by reacting to events of its generators, reactor
 * and hack node. Start subscribes the handlers and OnDestroy removes them. Generator losses and
 * hacks both end in ExposeReactor, and the end of a hack undoes it only while a generator stands.
 * The reactor's fall sets m_destroying and starts the Destruction routine, which spreads the
 * explosions over several waits and finally destroys the outpost's own object.
 */
#include "game/missions/capital/ReravidOutpost.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/capital/CapitalShipRetreat.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/frame/FlashManager.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

VX_REGISTER_COMPONENT(ReravidOutpost);

// The hacked and destroying flags are left out because they are state of the running mission, not
// content.
void ReravidOutpost::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_locator", m_locator);
    engine::Field(v, "m_shieldGenerators", m_shieldGenerators);
    engine::Field(v, "m_engineCore", m_engineCore);
    engine::Field(v, "m_shieldRecharge", m_shieldRecharge);
    engine::Field(v, "m_shields", m_shields);
    engine::Field(v, "m_enableWhenAllGeneratorsDestroyed", m_enableWhenAllGeneratorsDestroyed);
    engine::Field(v, "m_explosionSpawnerHierarchies", m_explosionSpawnerHierarchies);
    engine::Field(v, "m_destroyedHierarchy", m_destroyedHierarchy);
    engine::Field(v, "m_largeExplosionDelay", m_largeExplosionDelay);
    engine::Field(v, "m_gibbingDelay", m_gibbingDelay);
    engine::Field(v, "m_minVelocity", m_minVelocity);
    engine::Field(v, "m_maxVelocity", m_maxVelocity);
    engine::Field(v, "m_minAngularVelocity", m_minAngularVelocity);
    engine::Field(v, "m_maxAngularVelocity", m_maxAngularVelocity);
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_hugeExplosionLocation", m_hugeExplosionLocation);
    engine::Field(v, "m_hugeExplosionLocationsAdditional", m_hugeExplosionLocationsAdditional);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_hackableObjectOptional", m_hackableObjectOptional);
}

void ReravidOutpost::Start() {
    // A structure placed in an area's hierarchy starts with that area current.
    if (MissionObjectLocator* locator = m_locator.Get(); locator && !locator->GetCurrentAreaData())
        if (const AreaManager* areas = AreaManager::Instance()) locator->SetCurrentAreaData(areas->GetCurrentArea());
    // Handles that yield null are skipped here and in Unsubscribe, so the lists may hold empty
    // entries.
    for (const auto& handle : m_shieldGenerators)
        if (DamageableHierarchy* generator = handle.Get())
            generator->OnDestroyed.Subscribe(this, &ReravidOutpost::OnGeneratorDestroyed);
    if (DamageableFighterShipHull* core = m_engineCore.Get())
        core->OnDestroyed.Subscribe(this, &ReravidOutpost::OnReactorDestroyed);
    if (HackableObject* hack = m_hackableObjectOptional.Get()) {
        hack->OnObjectHacked.Subscribe(this, &ReravidOutpost::OnHacked);
        hack->OnObjectUnhacked.Subscribe(this, &ReravidOutpost::OnUnhacked);
    }
}

void ReravidOutpost::OnDestroy() { Unsubscribe(); }

// Mirrors Start; a subscription added there needs its counterpart here, or the event would keep a
// callback to a destroyed component.
void ReravidOutpost::Unsubscribe() {
    for (const auto& handle : m_shieldGenerators)
        if (DamageableHierarchy* generator = handle.Get())
            generator->OnDestroyed.Unsubscribe(this, &ReravidOutpost::OnGeneratorDestroyed);
    if (DamageableFighterShipHull* core = m_engineCore.Get())
        core->OnDestroyed.Unsubscribe(this, &ReravidOutpost::OnReactorDestroyed);
    if (HackableObject* hack = m_hackableObjectOptional.Get()) {
        hack->OnObjectHacked.Unsubscribe(this, &ReravidOutpost::OnHacked);
        hack->OnObjectUnhacked.Unsubscribe(this, &ReravidOutpost::OnUnhacked);
    }
}

AreaData* ReravidOutpost::GetArea() const {
    const MissionObjectLocator* locator = m_locator.Get();
    return locator ? locator->GetCurrentAreaData() : nullptr;
}

// A missing reactor reads as 0, which leaves the objective's health bar empty.
float ReravidOutpost::GetNormalisedReactorHealth() const {
    const DamageableFighterShipHull* core = m_engineCore.Get();
    return core ? core->GetHealthNormalised() : 0.0f;
}

// Counted afresh on each call. A generator whose handle yields null counts as fallen, so three
// entries with one destroyed and one gone give 1.
int ReravidOutpost::GetNumberShieldGeneratorsAlive() const {
    int alive = 0;
    for (const auto& handle : m_shieldGenerators)
        if (const DamageableHierarchy* generator = handle.Get(); generator && !generator->IsDestroyed()) ++alive;
    return alive;
}

// Power is cut before the shield is dropped, so the recharge has no chance to refill it, and
// listeners hear of it last, with the shield already down. A hack followed by the last generator's
// fall comes through here twice, so listeners must accept a repeated event.
void ReravidOutpost::ExposeReactor() {
    if (ShipShieldRechargeManualSet* recharge = m_shieldRecharge.Get()) recharge->SetPowered(false);
    if (ShipShieldDamageable* shield = m_shields.Get()) shield->SetDestroyed();
    OnReactorExposed.Invoke();
}

void ReravidOutpost::OnGeneratorDestroyed() {
    // Relies on a generator reporting itself destroyed by the time its event fires. With two
    // generators the first fall counts 1 and returns, the second counts 0 and exposes the reactor.
    if (GetNumberShieldGeneratorsAlive() > 0) return;
    // Shown on this path only; a hack exposes the reactor without it.
    if (engine::GameObject* shown = m_enableWhenAllGeneratorsDestroyed.Get()) shown->SetActive(true);
    ExposeReactor();
}

void ReravidOutpost::OnHacked() {
    m_shieldsHacked = true;
    ExposeReactor();
}

// The shield is already down after the hack, so it rebuilds from empty through its recharge.
void ReravidOutpost::OnUnhacked() {
    m_shieldsHacked = false;
    // With no generator left the end of the hack restores nothing: the hacked flag clears, but the
    // reactor stays exposed and no protected event is sent.
    if (GetNumberShieldGeneratorsAlive() == 0) return;
    if (ShipShieldRechargeManualSet* recharge = m_shieldRecharge.Get()) recharge->SetPowered(true);
    if (ShipShieldDamageable* shield = m_shields.Get()) shield->SetDestroyed();
    OnReactorProtected.Invoke();
}

void ReravidOutpost::OnReactorDestroyed(const DamageInformation*) {
    // Keeps a repeated event from starting a second explosion sequence and announcing the fall
    // twice.
    if (m_destroying) return;
    m_destroying = true;
    for (const auto& handle : m_shieldGenerators)
        if (DamageableHierarchy* generator = handle.Get()) generator->ForceDestroyed();
    engine::Audio::PostEvent("STING_MOTHERSHIP_DEFEAT");
    CapitalShipRetreat::SendEnemiesFleeing();
    StartRoutine(Destruction());
    OnDestroyed.Invoke();
}

// Handles are read again after each wait, since their objects may have gone in the meantime. With
// the default delays the object goes after about 2 + 1 + 0.5 = 3.5 seconds.
engine::Routine ReravidOutpost::Destruction() {
    for (const auto& handle : m_explosionSpawnerHierarchies)
        if (engine::GameObject* emitters = handle.Get()) emitters->SetActive(true);
    co_await engine::WaitSeconds(m_largeExplosionDelay);

    engine::Audio::PostEvent("RESEARCH_STATION_PREEXPLODE", m_audioVoice.Get());
    // The outpost brightens to white over a second before it goes up.
    FlashManager::FlashPtr flash;
    // The wait sits in the loop's step, so the first pass runs at once and each later one a frame
    // on. Handing the same flash back updates it in place; at t = 0.25 its colour is a quarter
    // grey.
    for (float t = 0.0f; t < 1.0f; co_await engine::NextFrame()) {
        t += static_cast<float>(engine::Time::DeltaTime());
        if (FlashManager* flashes = m_flashManager.Get())
            flash = flashes->AddOrUpdateFlash(0.0f, 6.0f, 0.0f, 255, 1.0f - t, engine::Color{t, t, t, 1.0f}, flash);
    }
    if (FlashManager* flashes = m_flashManager.Get(); flashes && flash) flashes->FadeExistingFlash(flash, 1.0f, 1.0f);
    if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance()) {
        constexpr auto huge = CommonObjectPoolReferences::ExplosionType::Huge;
        const engine::Transform* main = m_hugeExplosionLocation.Get();
        // Without a set location the main explosion falls back to the outpost's own position.
        effects->DoFxExplosion(huge, main ? main->GetPosition() : GetTransform().GetPosition(), 1.0f);
        for (const auto& handle : m_hugeExplosionLocationsAdditional)
            if (const engine::Transform* at = handle.Get()) effects->DoFxExplosion(huge, at->GetPosition(), 1.0f);
    }
    engine::Audio::PostEvent("RESEARCH_STATION_EXPLODE", m_audioVoice.Get());
    co_await engine::WaitSeconds(m_gibbingDelay);

    engine::GameObject* wreck = m_destroyedHierarchy.Get();
    if (wreck) {
        std::vector<engine::RigidBody*> bodies;
        wreck->GetComponentsInChildren(bodies, true);
        for (engine::RigidBody* body : bodies) {
            const engine::Vector3 local = body->GetTransform().GetLocalPosition();
            // The direction comes from the piece's position under its parent, turned into world
            // space: (0, 0, 10) gives the outpost's forward axis. A piece within 0.0001 of its
            // parent's origin has no direction to normalise, so it gets zero velocity and only
            // spins.
            const engine::Vector3 out =
                GetTransform().TransformDirection(local.Magnitude() > 1e-4f ? local.Normalized() : engine::Vector3{});
            body->SetVelocity(out * engine::SharedRandom::Range(m_minVelocity, m_maxVelocity));
            body->SetAngularVelocity(engine::SharedRandom::OnUnitSphere() *
                                     engine::SharedRandom::Range(m_minAngularVelocity, m_maxAngularVelocity));
        }
        const AreaManager* areas = AreaManager::Instance();
        engine::GameObject* spawned = areas ? areas->GetCurrentSpawningHierarchy(false) : nullptr;
        // The wreck must leave the outpost's hierarchy before the outpost is destroyed below, or
        // it would go with it. It moves under the area's spawning hierarchy, or to no parent when
        // there is none.
        wreck->GetTransform().SetParent(spawned ? &spawned->GetTransform() : nullptr, true);
        wreck->SetActive(true);
    }
    engine::Runtime::Current().Destroy(&GetGameObject());
}
