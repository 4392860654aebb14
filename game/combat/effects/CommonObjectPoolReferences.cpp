/*
 * Takes effect instances from the pool and sets them in the scene: where they stand, which way
 * they face, what they hang under and how large they are. One Fx value indexes three parallel
 * arrays, the field names, the templates and the pool keys, so all three must keep the same order.
 * Templates have to be filled before Awake, which reads their ids into the keys that each later
 * spawn hands to the pool. Surface and meteor impacts run through Do into DoFX, while explosions,
 * ship arrivals and the bomb-bot blast place their instances themselves because their parenting,
 * rotation or scale differs.
 */
#include "game/combat/effects/CommonObjectPoolReferences.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "game/combat/services/SpaceCombatServices.h"
#include "game/frame/pools/PoolManager.h"
#include "game/interface/mission/AwayTeamModeState.h"

VX_REGISTER_COMPONENT(CommonObjectPoolReferences);

namespace {

// Entry i names the template at Fx value i: entry 10 is "m_fxExplosionHuge" and Fx::ExplosionHuge
// is 10. A surplus name fails to compile, but a missing one does not: the array's tail would be
// filled with null pointers. Add or move a name only together with its Fx value. VisitFields
// passes these strings on as field names, so changing one changes the name the data is visited
// under.
constexpr std::array<const char*, CommonObjectPoolReferences::c_fxCount> c_fieldNames = {"m_fxEnergyVsHull",
                                                                                         "m_fxProjectileVsHull",
                                                                                         "m_fxEnergyVsShield",
                                                                                         "m_fxProjectileVsShield",
                                                                                         "m_fxProjectileVsArmour",
                                                                                         "m_fxEnergyVsArmour",
                                                                                         "m_fxExplosiveVsArmour",
                                                                                         "m_fxExplosiveVsShield",
                                                                                         "m_fxExplosiveVsHull",
                                                                                         "m_fxExplosionExtraHuge",
                                                                                         "m_fxExplosionHuge",
                                                                                         "m_fxExplosionLarge",
                                                                                         "m_fxExplosionMed",
                                                                                         "m_fxExplosionMegaWeapon",
                                                                                         "m_fxExplosionPlasmaLance",
                                                                                         "m_fxExplosionMissileImpact",
                                                                                         "m_fxMeteorImpactSmall",
                                                                                         "m_fxMeteorImpactMedium",
                                                                                         "m_fxMeteorImpactLarge",
                                                                                         "m_fxCrystalAsteroidExplode",
                                                                                         "m_fxFlakExplosion",
                                                                                         "m_fxShipArrive",
                                                                                         "m_fxLightningVsShield",
                                                                                         "m_fxLightningVsArmour",
                                                                                         "m_fxHeavyLaserVsShield",
                                                                                         "m_fxHeavyLaserVsArmour",
                                                                                         "m_bombBotBoom"};

using Fx = CommonObjectPoolReferences::Fx;
using ExplosionType = CommonObjectPoolReferences::ExplosionType;

// The two enums are numbered differently, so a cast will not do: Huge is 0 as a type but 10 as an
// Fx, and ExtraHuge is 3 against 9. A new explosion type needs its own case here, or it spawns
// nothing.
bool ExplosionFx(ExplosionType type, Fx& fx) {
    switch (type) {
        case ExplosionType::Huge:
            fx = Fx::ExplosionHuge;
            return true;
        case ExplosionType::Large:
            fx = Fx::ExplosionLarge;
            return true;
        case ExplosionType::Medium:
            fx = Fx::ExplosionMed;
            return true;
        case ExplosionType::ExtraHuge:
            fx = Fx::ExplosionExtraHuge;
            return true;
        case ExplosionType::MegaWeapon:
            fx = Fx::ExplosionMegaWeapon;
            return true;
        case ExplosionType::PlasmaLance:
            fx = Fx::ExplosionPlasmaLance;
            return true;
        case ExplosionType::MissileImpact:
            fx = Fx::ExplosionMissileImpact;
            return true;
        case ExplosionType::CrystalAsteroid:
            fx = Fx::CrystalAsteroidExplode;
            return true;
        case ExplosionType::Flak:
            fx = Fx::FlakExplosion;
            return true;
    }
    // Reached for a number outside the enum, such as 9 cast to ExplosionType. fx has not been
    // written then, so callers must test the result before reading it.
    return false;
}

}  // namespace

// The index is not checked, so fx must be below Fx::Count, which is a size and not an effect.
const char* CommonObjectPoolReferences::GetFieldName(Fx fx) { return c_fieldNames[static_cast<size_t>(fx)]; }

void CommonObjectPoolReferences::VisitFields(engine::FieldVisitor& v) {
    // Name and template share the index, so the order of the Fx enum decides which slot a named
    // field fills.
    for (size_t i = 0; i < c_fxCount; ++i) engine::Field(v, c_fieldNames[i], m_templates[i]);
}

// The keys are a snapshot. Until this runs they are all 0, and a template assigned through
// Template() afterwards keeps the key of the one it replaced. Assign templates while the object is
// still inactive, as the test fixture does.
void CommonObjectPoolReferences::Awake() {
    for (size_t i = 0; i < c_fxCount; ++i) m_keys[i] = m_templates[i].GetInstanceID();
}

// The key travels apart from the prefab and nothing here compares them, so a caller must pass the
// key that belongs to that template. A null result means nothing was spawned: no pool manager, an
// unset template, or no instance from the pool.
engine::GameObject* CommonObjectPoolReferences::DoFX(const PoolTemplate& prefab, int32_t key, engine::Transform* parent,
                                                     const engine::Vector3& position, const engine::Vector3& normal) {
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !prefab.IsSet()) return nullptr;
    engine::GameObject* instance = pools->GetFromPoolNoReparent(prefab, key);
    if (!instance) return nullptr;
    engine::Transform& t = instance->GetTransform();
    // Written on every use, so a size left on the instance by an earlier use does not carry over.
    t.SetLocalScale({1.0f, 1.0f, 1.0f});
    t.SetParent(parent, true);
    // Placed after parenting, so that changing the parent cannot disturb the final position and
    // facing. The instance looks along the surface normal, so normal should have a direction.
    t.SetPositionAndRotation(position, engine::Quaternion::LookRotation(normal));
    return instance;
}

// Takes template and key from the same Fx value, which keeps the pair matched for the named
// wrappers below.
engine::GameObject* CommonObjectPoolReferences::Do(Fx fx, engine::Transform* parent, const engine::Vector3& position,
                                                   const engine::Vector3& normal) {
    return DoFX(Template(fx), GetKey(fx), parent, position, normal);
}

// This and the other energy, projectile and explosive wrappers drop the instance, so their callers
// cannot tell whether anything was spawned.
void CommonObjectPoolReferences::DoFxEnergyVsHull(engine::Transform* p, const engine::Vector3& at,
                                                  const engine::Vector3& n) {
    Do(Fx::EnergyVsHull, p, at, n);
}
void CommonObjectPoolReferences::DoFxEnergyVsShield(engine::Transform* p, const engine::Vector3& at,
                                                    const engine::Vector3& n) {
    Do(Fx::EnergyVsShield, p, at, n);
}
void CommonObjectPoolReferences::DoFxEnergyVsArmour(engine::Transform* p, const engine::Vector3& at,
                                                    const engine::Vector3& n) {
    Do(Fx::EnergyVsArmour, p, at, n);
}
void CommonObjectPoolReferences::DoFxProjectileVsHull(engine::Transform* p, const engine::Vector3& at,
                                                      const engine::Vector3& n) {
    Do(Fx::ProjectileVsHull, p, at, n);
}
void CommonObjectPoolReferences::DoFxProjectileVsShield(engine::Transform* p, const engine::Vector3& at,
                                                        const engine::Vector3& n) {
    Do(Fx::ProjectileVsShield, p, at, n);
}
void CommonObjectPoolReferences::DoFxProjectileVsArmour(engine::Transform* p, const engine::Vector3& at,
                                                        const engine::Vector3& n) {
    Do(Fx::ProjectileVsArmour, p, at, n);
}
void CommonObjectPoolReferences::DoFxExplosiveVsHull(engine::Transform* p, const engine::Vector3& at,
                                                     const engine::Vector3& n) {
    Do(Fx::ExplosiveVsHull, p, at, n);
}
void CommonObjectPoolReferences::DoFxExplosiveVsShield(engine::Transform* p, const engine::Vector3& at,
                                                       const engine::Vector3& n) {
    Do(Fx::ExplosiveVsShield, p, at, n);
}
void CommonObjectPoolReferences::DoFxExplosiveVsArmour(engine::Transform* p, const engine::Vector3& at,
                                                       const engine::Vector3& n) {
    Do(Fx::ExplosiveVsArmour, p, at, n);
}
// The lightning and heavy laser wrappers hand the instance back, so the caller can go on working
// with it. It may be null, for the reasons given at DoFX.
engine::GameObject* CommonObjectPoolReferences::DoFxLightningVsShield(engine::Transform* p, const engine::Vector3& at,
                                                                      const engine::Vector3& n) {
    return Do(Fx::LightningVsShield, p, at, n);
}
engine::GameObject* CommonObjectPoolReferences::DoFxLightningVsArmour(engine::Transform* p, const engine::Vector3& at,
                                                                      const engine::Vector3& n) {
    return Do(Fx::LightningVsArmour, p, at, n);
}
engine::GameObject* CommonObjectPoolReferences::DoFxHeavyLaserVsShield(engine::Transform* p, const engine::Vector3& at,
                                                                       const engine::Vector3& n) {
    return Do(Fx::HeavyLaserVsShield, p, at, n);
}
engine::GameObject* CommonObjectPoolReferences::DoFxHeavyLaserVsArmour(engine::Transform* p, const engine::Vector3& at,
                                                                       const engine::Vector3& n) {
    return Do(Fx::HeavyLaserVsArmour, p, at, n);
}

// The pointer leads into this component's own array, so it is good only as long as the component
// lives. A non-null result says the type is known, not that its template is set: callers still
// have to ask IsSet.
const PoolTemplate* CommonObjectPoolReferences::GetFXExplosion(ExplosionType type, int32_t& key) const {
    Fx fx;
    if (!ExplosionFx(type, fx)) {
        // Overwrites whatever the caller had in key, so a stale key cannot be taken for this
        // type's.
        key = -1;
        return nullptr;
    }
    return &Get(fx, key);
}

// Does not use DoFX: it picks the parent itself, takes a scale, leaves rotation alone and switches
// the instance on last.
engine::GameObject* CommonObjectPoolReferences::DoFxExplosion(ExplosionType type, const engine::Vector3& position,
                                                              float scale) {
    int32_t key = -1;
    const PoolTemplate* prefab = GetFXExplosion(type, key);
    PoolManager* pools = PoolManager::Instance();
    // prefab is tested first because an unknown type gives null, and IsSet would then be called
    // through it.
    if (!prefab || !prefab->IsSet() || !pools) return nullptr;
    // This variant leaves activation to the caller, so parent, position and scale can all be in
    // place before the effect starts.
    engine::GameObject* instance = pools->GetFromPoolNoReparentNoSetActive(*prefab, key);
    if (!instance) return nullptr;
    const SpaceCombatServices& services = SpaceCombatServices::Get();
    // Read on each call, so an explosion follows the mode of the moment; those spawned earlier
    // stay under the parent they were given.
    engine::Transform* parent = AwayTeamModeState::IsAwayTeamMode() ? services.GetAwayTeamLevelTransform()
                                                                    : services.GetCurrentSpawningHierarchy(false);
    engine::Transform& t = instance->GetTransform();
    t.SetParent(parent, true);
    t.SetPosition(position);
    // Local scale set after parenting, so the parent's own scale applies on top: 2.5 is stored as
    // {2.5, 2.5, 2.5}.
    t.SetLocalScale({scale, scale, scale});
    // Must stay last. Activated earlier, the effect could begin at the place and size of its
    // previous use.
    instance->SetActive(true);
    return instance;
}

void CommonObjectPoolReferences::DoMeteorImpact(MeteorSize size, const engine::Vector3& position,
                                                const engine::Vector3& normal, engine::Transform* parent) {
    // Small is the fallback, not a tested case: a size of 7 gives the small impact, whereas an
    // unknown explosion type gives none.
    const Fx fx = size == MeteorSize::Medium  ? Fx::MeteorImpactMedium
                  : size == MeteorSize::Large ? Fx::MeteorImpactLarge
                                              : Fx::MeteorImpactSmall;
    Do(fx, parent, position, normal);
}

// Placed in the parent's space instead of the world's, so the flash sits on the parent's origin,
// shares its facing and moves along with it.
void CommonObjectPoolReferences::DoFxShipArrive(engine::Transform* parent, float fxScale) {
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !Template(Fx::ShipArrive).IsSet()) return;
    engine::GameObject* instance = pools->GetFromPoolNoReparent(Template(Fx::ShipArrive), GetKey(Fx::ShipArrive));
    if (!instance) return;
    engine::Transform& t = instance->GetTransform();
    // The local position, rotation and scale are all overwritten below, so there is no world
    // placement to preserve.
    t.SetParent(parent, false);
    t.SetLocalPosition({});
    t.SetLocalRotation(engine::Quaternion::Identity);
    t.SetLocalScale({fxScale, fxScale, fxScale});
}

// position is in world space, but the rotation is reset relative to the parent, so the blast faces
// as its parent does. Scale is not written here and stays as the pool hands the instance out.
engine::GameObject* CommonObjectPoolReferences::DoBombBotBoom(const engine::Vector3& position,
                                                              engine::Transform* parent) {
    PoolManager* pools = PoolManager::Instance();
    if (!pools || !Template(Fx::BombBotBoom).IsSet()) return nullptr;
    engine::GameObject* instance = pools->GetFromPoolNoReparent(Template(Fx::BombBotBoom), GetKey(Fx::BombBotBoom));
    if (!instance) return nullptr;
    engine::Transform& t = instance->GetTransform();
    t.SetParent(parent, true);
    t.SetPosition(position);
    t.SetLocalRotation(engine::Quaternion::Identity);
    return instance;
}
