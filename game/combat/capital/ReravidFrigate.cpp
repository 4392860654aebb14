/*
 * Turns the destruction events of the frigate's parts into the state of the whole ship. Start
 * subscribes to the engine core and to the generators and gathers the damageable parts; from then
 * on the events drive the shield count and the final destruction, while Update only feeds the
 * exhausts. m_destroyed is the latch that stops both the exhaust updates and a second destruction.
 * OnDestroy drops the same subscriptions that Start made.
 */
#include "game/combat/capital/ReravidFrigate.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/CapitalShipRetreat.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/crew/boarders/IEffectEngineExhaust.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/ship/hull/ShipShieldRechargeSettingBase.h"

VX_REGISTER_COMPONENT(ReravidFrigate);

void ReravidFrigate::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_engineCore", m_engineCore);
    engine::Field(v, "m_shields", m_shields);
    engine::Field(v, "m_manualShieldPower", m_manualShieldPower);
    engine::Field(v, "m_engineExhausts", m_engineExhausts);
    engine::Field(v, "m_movementController", m_movementController);
    engine::Field(v, "m_fakeHull", m_fakeHull);
    engine::Field(v, "m_forceEnemyFleeOnDestroy", m_forceEnemyFleeOnDestroy);
}

void ReravidFrigate::Start() {
    if (DamageableHierarchy* core = m_engineCore.Get())
        core->OnDestroyed.Subscribe(this, &ReravidFrigate::OnReactorDestroyed);
    for (const auto& handle : m_shields)
        if (DamageableHierarchy* generator = handle.Get())
            generator->OnDestroyed.Subscribe(this, &ReravidFrigate::OnShieldDestroyed);
    if (GenericShipMotionController* motion = m_movementController.Get())
        motion->DoIntroMovement(c_introMovementDistance);
    std::vector<DamageableHierarchy*> parts;
    // The true takes in hidden parts too, so those inactive at the start still go down with the
    // ship. Parts added later aren't in the list.
    GetGameObject().GetComponentsInChildren(parts, true);
    m_allDamageables.assign(parts.begin(), parts.end());
}

void ReravidFrigate::OnDestroy() { Unsubscribe(); }

void ReravidFrigate::Unsubscribe() {
    if (DamageableHierarchy* core = m_engineCore.Get())
        core->OnDestroyed.Unsubscribe(this, &ReravidFrigate::OnReactorDestroyed);
    for (const auto& handle : m_shields)
        if (DamageableHierarchy* generator = handle.Get())
            generator->OnDestroyed.Unsubscribe(this, &ReravidFrigate::OnShieldDestroyed);
}

void ReravidFrigate::Update() {
    if (m_destroyed) return;
    const GenericShipMotionController* motion = m_movementController.Get();
    if (!motion || motion->GetMaxSpeed() <= 0.0f) return;
    // Speed as a share of the top speed: 30 out of 120 gives 0.25. The check above keeps a zero
    // top speed out of the division, and the share isn't clamped here.
    const float amount = motion->GetVelocity().Magnitude() / motion->GetMaxSpeed();
    for (const auto& handle : m_engineExhausts)
        if (IEffectEngineExhaust* exhaust = handle.Get()) exhaust->SetAmount(amount);
}

float ReravidFrigate::GetHealthNormalised() const {
    const DamageableHierarchy* core = m_engineCore.Get();
    return core ? core->GetHealthRemaining() : 0.0f;
}

// Every destruction counts, so a generator revived and destroyed again counts twice.
void ReravidFrigate::OnShieldDestroyed() {
    ++m_shieldsDestroyed;
    // Equality, not "at least", so the power cut and the event come only as the count reaches the
    // total. With three generators the third destruction fires them and a fourth count passes by.
    // A frigate without generators never gets here, though AreShieldsDestroyed holds for it from
    // the start.
    if (m_shieldsDestroyed != GetTotalShieldGenerators()) return;
    if (ShipShieldRechargeManualSet* power = m_manualShieldPower.Get()) power->SetPowered(false);
    OnShieldsDisabled.Invoke();
}

void ReravidFrigate::OnReactorDestroyed() {
    if (m_destroyed) return;
    // Set before the parts are forced down, since the list can hold the engine core itself and its
    // event must not start this again.
    m_destroyed = true;
    for (const auto& handle : m_allDamageables)
        if (DamageableHierarchy* part = handle.Get()) part->ForceDestroyed();
    engine::Audio::PostEvent("STING_MOTHERSHIP_DEFEAT", &GetGameObject());
    if (m_forceEnemyFleeOnDestroy) CapitalShipRetreat::SendEnemiesFleeing();
    for (const auto& handle : m_engineExhausts)
        if (IEffectEngineExhaust* exhaust = handle.Get()) engine::Runtime::Current().Destroy(&exhaust->GetGameObject());
    if (DamageableFighterShipHull* hull = m_fakeHull.Get()) hull->ForceDestroy();
    // Raised last, so listeners find the parts, exhausts and fake hull already dealt with.
    OnFrigateDestroyed.Invoke();
}
