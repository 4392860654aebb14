/*
 * Arms a turret from the weapon pods that a ship upgrade slot has built, and swaps between two of
 * them. Start subscribes to the slot, whose update event leads to OnPodsUpdated; that fills two
 * lists matched by index, weapon definitions and pods, and SetWeaponToLogic passes one pair to the
 * turret. SwitchWeapon starts SwapRoutine, which disarms the turret, moves the mechanism over
 * three delays and arms it again with the other pair. m_currentWeaponPod names the chosen pod, and
 * m_isSwitching lets one swap run at a time.
 */
#include "game/combat/weapons/WeaponPodSelection.h"

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/model/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/weapons/ShipTurretWeapon.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/combat/weapons/WeaponPod.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/systems/ShipUpgradeFittedItem.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(WeaponPodSelection);

void WeaponPodSelection::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_weaponPodSelectionAnimator", m_weaponPodSelectionAnimator);
    engine::Field(v, "m_systemReference", m_systemReference);
    engine::Field(v, "m_deactivateDelay", m_deactivateDelay);
    engine::Field(v, "m_rotateDelay", m_rotateDelay);
    engine::Field(v, "m_activateDelay", m_activateDelay);
    engine::Field(v, "m_weaponToControl", m_weaponToControl);
}

void WeaponPodSelection::Start() {
    ShipUpgradeSystemReference* slot = m_systemReference.Get();
    if (!slot) return;
    // Comes before SetUp below, so an update raised by that build is not missed.
    slot->OnUpdateSystem.Subscribe(this, &WeaponPodSelection::OnPodsUpdated);
    m_subscribed = true;
    if (slot->IsInitialised()) {
        // Built before this started: read what is there now.
        if (!slot->IsSpawning()) OnPodsUpdated();
        return;
    }
    // The slot only builds in a campaign; elsewhere the turret keeps its authored weapon. A slot
    // whose recorded item no catalogue knows arms nothing.
    const ShipInteriorServices& services = ShipInteriorServices::Get();
    if (ShipUpgradeItemBase* item = services.GetEquippedItem(slot))
        slot->SetUp(item);
    else if (services.NamesUnknownItem(slot))
        if (ShipTurretWeapon* turret = m_weaponToControl.Get()) {
            turret->SelectWeapon(nullptr);
            turret->m_weaponDefinition = nullptr;  // nor when it is enabled again
        }
}

void WeaponPodSelection::OnDestroy() {
    if (ShipUpgradeSystemReference* slot = m_systemReference.Get(); slot && m_subscribed)
        slot->OnUpdateSystem.Unsubscribe(this, &WeaponPodSelection::OnPodsUpdated);
    m_subscribed = false;
}

void WeaponPodSelection::OnEnable() {
    // Until OnPodsUpdated has read at least one weapon there is nothing to restore, and the turret
    // is left alone.
    if (!m_hasEverSet) return;
    // A swap cut off by the deactivation ended with its routine: start again from pod 0 with the
    // mechanism at rest, so later swaps can run.
    m_isSwitching = false;
    m_currentWeaponPod = 0;
    if (engine::Animator* selection = m_weaponPodSelectionAnimator.Get())
        selection->SetBool(c_switchedParameter, false);
    SetActiveFlags();
    SetWeaponToLogic(0);
}

void WeaponPodSelection::OnPodsUpdated() {
    ShipUpgradeSystemReference* slot = m_systemReference.Get();
    if (!slot) return;
    // Null for an empty slot or an upgrade of another kind; the mark is then 0 and both lists stay
    // empty.
    const auto* fitted = dynamic_cast<const ShipUpgradeFittedItem*>(slot->GetUpgrade());
    m_weapons.clear();
    m_weaponPods.clear();
    m_markNumber = fitted ? fitted->GetMarkNumber() : 0;
    for (size_t i = 0; fitted && i < fitted->GetWeaponCount(); ++i) m_weapons.push_back(fitted->GetWeaponDefinition(i));
    m_numWeaponPods = static_cast<int32_t>(m_weapons.size());
    const auto& nodes = slot->GetTemplateSpawnNodes();
    for (int32_t i = 0; i < m_numWeaponPods; ++i) {
        engine::Transform* node = static_cast<size_t>(i) < nodes.size() ? nodes[static_cast<size_t>(i)].Get() : nullptr;
        WeaponPod* pod = node ? node->GetGameObject().GetComponentInChildren<WeaponPod>(true) : nullptr;
        // A missing node or pod still takes its place as a null handle, which keeps pods and
        // weapons in step. With two weapons and one node the list is {pod, null}: weapon 1 can
        // still be selected, but brings no barrels or animator of its own.
        m_weaponPods.emplace_back(pod);
    }
    if (m_numWeaponPods == 0) return;
    SetActiveFlags();
    SetWeaponToLogic(0);
    m_hasEverSet = true;
}

void WeaponPodSelection::SetActiveFlags() {
    for (size_t i = 0; i < m_weaponPods.size(); ++i)
        if (WeaponPod* pod = m_weaponPods[i].Get())
            if (engine::Animator* animator = pod->GetAnimator())
                animator->SetBool(c_activeParameter, static_cast<int32_t>(i) == m_currentWeaponPod);
}

const WeaponDefinition* WeaponPodSelection::GetWeaponDefinition(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(m_weapons.size()) ? m_weapons[static_cast<size_t>(index)]
                                                                        : nullptr;
}

WeaponPod* WeaponPodSelection::GetWeaponPod(int32_t index) const {
    return index >= 0 && index < static_cast<int32_t>(m_weaponPods.size())
               ? m_weaponPods[static_cast<size_t>(index)].Get()
               : nullptr;
}

std::u16string WeaponPodSelection::GetWeaponName(int32_t index) const {
    const WeaponDefinition* weapon = GetWeaponDefinition(index);
    return weapon ? weapon->GetName(m_markNumber) : std::u16string();
}

bool WeaponPodSelection::GetWeaponStats(int slot, PodWeaponStats& out) const {
    const WeaponDefinition* weapon = GetWeaponDefinition(slot);
    if (!weapon) return false;
    out.m_requiresPower = weapon->RequiresPower();
    out.m_autoSwitchRangeLimitation = weapon->GetAutoSwitchRangeLimitation();
    out.m_damageMultiplierShield = weapon->GetDamageMultiplierShield();
    out.m_damageMultiplierHull = weapon->GetDamageMultiplierHull();
    out.m_damageMultiplierArmour = weapon->GetDamageMultiplierArmour();
    return true;
}

void WeaponPodSelection::SwitchWeapon() {
    if (m_numWeaponPods != 2) return;
    // A call during a running swap is not dropped: its routine waits its turn, so two quick calls
    // end on the pod they began with.
    StartRoutine(SwapRoutine());
}

void WeaponPodSelection::SelectWeaponPod(int32_t index) {
    // With two pods, a valid index that differs can only mean the other one, so the index itself
    // is not passed on. During a swap m_currentWeaponPod already names the incoming pod.
    if (index != m_currentWeaponPod) SwitchWeapon();
}

void WeaponPodSelection::SetPowerState(bool powerOn) {
    // Only the current pod changes its look; the other keeps its material until it is current and
    // this is called again.
    if (WeaponPod* pod = GetWeaponPod(m_currentWeaponPod)) pod->SetPowerState(powerOn);
}

void WeaponPodSelection::SetWeaponToLogic(int32_t index) {
    ShipTurretWeapon* turret = m_weaponToControl.Get();
    if (!turret) return;
    turret->SelectWeapon(GetWeaponDefinition(index));
    WeaponPod* pod = GetWeaponPod(index);
    if (!pod) return;
    // A pod without barrels of its own fires from the turret's muzzle.
    std::vector<engine::Transform*> barrels = pod->GetFiringTransforms();
    if (!barrels.empty()) turret->SelectTransforms(barrels);
    turret->SelectAnimators(pod->GetAnimator());
    turret->SelectParticleSystem(pod->UseMuzzleParticles(), pod->GetMuzzleParticleSystems(), pod->GetNumToEmit());
    turret->SelectChargeAnimation(pod->GetChargeAnimation(), pod->GetChargeAnimationClip());
}

engine::Routine WeaponPodSelection::SwapRoutine() {
    while (m_isSwitching) co_await engine::NextFrame();
    // No wait lies between the loop's last test and this line, so of several waiting routines only
    // one gets through; the rest find the flag set and go on waiting.
    m_isSwitching = true;
    const int32_t old = m_currentWeaponPod;
    m_currentWeaponPod = old == 0 ? 1 : 0;
    // The turret has no weapon from here until all three delays have passed, so it does not fire
    // while the pods move.
    if (ShipTurretWeapon* turret = m_weaponToControl.Get()) turret->SelectWeapon(nullptr);
    if (WeaponPod* pod = GetWeaponPod(old))
        if (engine::Animator* animator = pod->GetAnimator()) animator->SetBool(c_activeParameter, false);
    co_await engine::WaitSeconds(m_deactivateDelay);
    if (engine::Animator* selection = m_weaponPodSelectionAnimator.Get())
        selection->SetBool(c_switchedParameter, m_currentWeaponPod == 1);
    co_await engine::WaitSeconds(m_rotateDelay);
    // Pods and animators are looked up afresh after each wait, because a handle may have emptied
    // or OnPodsUpdated may have refilled the lists meanwhile.
    if (WeaponPod* pod = GetWeaponPod(m_currentWeaponPod))
        if (engine::Animator* animator = pod->GetAnimator()) animator->SetBool(c_activeParameter, true);
    co_await engine::WaitSeconds(m_activateDelay);
    SetWeaponToLogic(m_currentWeaponPod);
    // Cleared last, once the turret is armed, so a waiting swap starts from a finished one. If a
    // deactivation ends the routine earlier, OnEnable clears it instead.
    m_isSwitching = false;
}
