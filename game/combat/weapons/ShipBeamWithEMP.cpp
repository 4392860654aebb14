/*
 * Steps a beam that deals its damage through the base beam's ray test and adds a pooled spark at
 * the touch point and a chance of EMP on the first hit. DoPostUpdate drives it: a hit leads to
 * ShowSpark and, while m_hasHit is still false, to TryEmp; a miss leads to ClearSparks. The two
 * spark handles never keep a spark of both kinds, because ShowSpark releases the other kind before
 * it shows its own. SetUp and OnDisable both clear the handles, and m_enabled stops a late
 * post-step from putting up a new spark.
 */
#include "game/combat/weapons/ShipBeamWithEMP.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/damage/HullArmourPlatingNonPlayerShip.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/frame/IBeamDisplay.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/pools/PooledObject.h"
#include "game/ship/hull/ShipShieldDamageable.h"

VX_REGISTER_COMPONENT(ShipBeamWithEMP);

namespace {

// A spark's effect goes back to its pool on its own after its time; returning it again would be
// a second return.
bool BackInItsPool(const engine::GameObject& spark) {
    const PooledObject* pooled = spark.GetComponent<PooledObject>();
    return pooled && pooled->IsInPool();
}

// A spark still showing where the beam left it (a pooled effect may have gone back on its own).
engine::GameObject* Live(const engine::Handle<engine::GameObject>& spark) {
    // Null here means "needs replacing", not "empty handle": the spark may exist but sit in its
    // pool or under a switched-off parent.
    engine::GameObject* o = spark.Get();
    return o && o->IsActiveInHierarchy() && !BackInItsPool(*o) ? o : nullptr;
}

void Release(engine::Handle<engine::GameObject>& spark) {
    if (engine::GameObject* o = spark.Get(); o && !BackInItsPool(*o)) {
        if (PoolManager* pools = PoolManager::Instance())
            pools->ReturnToPool(o);
        else
            o->SetActive(false);
    }
    // The handle is emptied on every path, so a second Release of the same handle does nothing.
    spark.Reset();
}

}  // namespace

void ShipBeamWithEMP::VisitFields(engine::FieldVisitor& v) {
    ShipBeam::VisitFields(v);
    engine::Field(v, "m_empChancePerHit", m_empChancePerHit);
    engine::Field(v, "m_empDuration", m_empDuration);
}

void ShipBeamWithEMP::SetUp(const WeaponDefinition& wd, float damageMultiplier, DamageTeam damageTeam,
                            CharacterAvatar* fromCharacter, float powerScaleNormalised, TargetIdentifier* fromTarget) {
    ClearSparks();
    m_enabled = true;
    ShipBeam::SetUp(wd, damageMultiplier, damageTeam, fromCharacter, powerScaleNormalised, fromTarget);
}

void ShipBeamWithEMP::OnDisable() {
    ClearSparks();
    // Must go false along with the clearing: a post-step that still arrives afterwards would
    // otherwise hang a new spark on the struck object.
    m_enabled = false;
    ShipBeam::OnDisable();
}

void ShipBeamWithEMP::ClearSparks() {
    Release(m_impactFXShield);
    Release(m_impactFXArmour);
}

void ShipBeamWithEMP::ShowSpark(DamageReceiver& struck, const engine::Vector3& at) {
    if (!m_enabled) return;
    const bool shield = struck.GetGameObject().GetComponent<ShipShieldDamageable>() != nullptr;
    engine::Handle<engine::GameObject>& mine = shield ? m_impactFXShield : m_impactFXArmour;
    Release(shield ? m_impactFXArmour : m_impactFXShield);
    const engine::Vector3 facing = -GetGameObject().GetTransform().GetForward();
    // A spark that still shows is moved, not spawned again; it keeps the parent it was given when
    // it was spawned.
    if (engine::GameObject* spark = Live(mine)) {
        spark->GetTransform().SetPosition(at);
        spark->GetTransform().SetRotation(engine::Quaternion::LookRotation(facing));
        return;
    }
    Release(mine);  // gone back to its pool or left under a receiver that was put away
    CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance();
    if (!effects) return;
    engine::Transform* parent = &struck.GetTransform();
    engine::GameObject* spark = shield ? effects->DoFxLightningVsShield(parent, at, facing)
                                       : effects->DoFxLightningVsArmour(parent, at, facing);
    if (spark) mine = spark;
}

void ShipBeamWithEMP::TryEmp(DamageReceiver& struck) const {
    // The draw comes before the type checks, so a first hit on any receiver uses up one shared
    // random value. The comparison is strict: at 0.25 a draw of 0.24 passes and 0.25 does not.
    if (!(engine::SharedRandom::Value() < m_empChancePerHit)) return;
    if (auto* hull = dynamic_cast<DamageableFighterShipHull*>(&struck))
        hull->DoEmp(m_empDuration);
    else if (auto* armour = dynamic_cast<HullArmourPlatingNonPlayerShip*>(&struck))
        armour->DoEmp(m_empDuration);
}

void ShipBeamWithEMP::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    SetStepDamage(dt);
    engine::Vector3 end;
    DamageReceiver* struck = nullptr;
    if (DoRayDamage(hits, startIndex, max, end, struck)) {
        if (struck) ShowSpark(*struck, end);
        RunImpactEffectDelay(dt);
        // m_hasHit is set only after this block, and a miss does not reset it, so a beam that
        // leaves and touches again neither explodes nor draws for EMP a second time.
        if (!m_hasHit) {
            ExplodeOnFirstHit(end);
            if (struck) TryEmp(*struck);
        }
        m_hasHit = true;
    } else {
        ClearSparks();
    }
    if (IBeamDisplay* display = m_beamDisplay.Get()) {
        display->SetUp(GetGameObject().GetTransform().GetPosition(), end, m_currentScale);
        display->UpdateAnimation(1.0f);
    }
}
