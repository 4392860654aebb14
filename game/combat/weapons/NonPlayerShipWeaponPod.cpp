/*
 * Start settles which upgrade item to use and starts a coroutine that loads the item's first part,
 * creates it under the spawn node and then calls Arm to hand its parts to the turret. The load may
 * suspend the routine, and several checks can end it early, so the turret is touched only at the
 * very end. GetWeaponPod looks through m_spawned and finds nothing until the model exists.
 */
#include "game/combat/weapons/NonPlayerShipWeaponPod.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/math/Quaternion.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/combat/weapons/WeaponPod.h"
#include "game/frame/content/AddressedContentManager.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/ship/systems/ShipUpgradeFittedItem.h"

VX_REGISTER_COMPONENT(NonPlayerShipWeaponPod);

void NonPlayerShipWeaponPod::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_weaponToUse", m_weaponToUse);
    engine::Field(v, "m_weaponToUseName", m_weaponToUseName);
    engine::Field(v, "m_weapon", m_weapon);
    engine::Field(v, "m_spawnNode", m_spawnNode);
    engine::Field(v, "m_useMuzzleParticleSystems", m_useMuzzleParticleSystems);
    engine::Field(v, "m_muzzleParticleSytems", m_muzzleParticleSytems);
    engine::Field(v, "m_numToEmit", m_numToEmit);
    engine::Field(v, "m_overrideWeapon", m_overrideWeapon);
}

WeaponPod* NonPlayerShipWeaponPod::GetWeaponPod() const {
    const engine::GameObject* spawned = m_spawned.Get();
    return spawned ? spawned->GetComponentInChildren<WeaponPod>(true) : nullptr;
}

void NonPlayerShipWeaponPod::Start() {
    // An item set directly wins; the name is looked up only when there is none.
    if (!m_weaponToUse && !m_weaponToUseName.empty())
        m_weaponToUse = ShipUpgradeDataCatalogue::Upgrade(m_weaponToUseName);
    if (!m_weaponToUse) {
        engine::Log::Error("NonPlayerShipWeaponPod on '" + GetGameObject().GetName() + "': no upgrade item '" +
                           m_weaponToUseName + "' (m_weaponToUseName); its turret keeps its own weapon");
        return;
    }
    StartRoutine(SpawnRoutine());
}

engine::Routine NonPlayerShipWeaponPod::SpawnRoutine() {
    const auto* fitted = dynamic_cast<const ShipUpgradeFittedItem*>(m_weaponToUse);
    // An item of another kind, or one with no parts, ends here without a log line and leaves the
    // turret as it was.
    if (!fitted || fitted->GetTemplatesSoftReference().empty()) co_return;
    // A reference into the item's own list, used again after the wait, so the item must outlive
    // the load.
    const AssetReference& part = fitted->GetTemplatesSoftReference().front();
    AddressedContentManager* manager = AddressedContentManager::Instance();
    if (!manager) co_return;
    co_await manager->RegisterAndLoadAsset(&part);
    // The routine ends with the component; what follows runs only while it lives.
    engine::Template* loaded = manager->GetPermanentPrefab(&part);
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!loaded || !content) co_return;
    engine::Transform* node = m_spawnNode.Get();
    engine::GameObject* parent = node ? &node->GetGameObject() : &GetGameObject();
    engine::GameObject* copy = content->Instantiate(*loaded, parent, GetGameObject().GetScene());
    if (!copy) co_return;
    // Zeroed so that the gun sits exactly on its parent, whatever offset the template carries.
    copy->GetTransform().SetLocalPosition({});
    copy->GetTransform().SetLocalRotation(engine::Quaternion::Identity);
    // Set before arming, so HasSpawned is true even when the model has no WeaponPod and the turret
    // is left alone.
    m_spawned = engine::Handle<engine::GameObject>(copy);
    if (WeaponPod* pod = copy->GetComponentInChildren<WeaponPod>(true)) Arm(*pod);
}

void NonPlayerShipWeaponPod::Arm(WeaponPod& pod) {
    ShipTurretWeapon* turret = m_weapon.Get();
    if (!turret) return;
    const auto* fitted = dynamic_cast<const ShipUpgradeFittedItem*>(m_weaponToUse);
    // The override replaces only the item's first weapon; barrels and animator still come from the
    // item's model.
    turret->SelectWeapon(m_overrideWeapon ? m_overrideWeapon : fitted ? fitted->GetWeaponDefinition(0) : nullptr);
    std::vector<engine::Transform*> barrels = pod.GetFiringTransforms();
    // A model without barrels leaves the turret firing from the transforms it already has.
    if (!barrels.empty()) turret->SelectTransforms(barrels);
    turret->SelectAnimators(pod.GetAnimator());
    // The ship's own muzzle flashes, not the pod's.
    std::vector<engine::ParticleSystem*> muzzles;
    for (const auto& p : m_muzzleParticleSytems)
        if (engine::ParticleSystem* system = p.Get()) muzzles.push_back(system);
    turret->SelectParticleSystem(m_useMuzzleParticleSystems, muzzles, m_numToEmit);
}
