/*
 * Sets a pod's animators up from the item its slot shows and, for a pod with more than one weapon,
 * runs an endless routine that alternates between the first two turrets. UpdateSystem is the
 * single entry point: the slot reference's event calls it after a spawn pass, and OnEnable calls
 * it to resume after a deactivation. A nonzero m_demo means a routine is running, so a new setup
 * stops the old one before it starts another.
 */
#include "game/ship/systems/ShipUpgradeDemoSwitchWeapons.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/ship/systems/ShipUpgradeFittedItem.h"
#include "game/ship/systems/ShipUpgradeSystemReference.h"

VX_REGISTER_COMPONENT(ShipUpgradeDemoSwitchWeapons);

namespace {
// One frame's step for the turrets' state machines when a demo state is set.
constexpr float kFrameStep = 1.0f / 60.0f;
// Long enough for the pod's own machine to settle in its unswitched state.
constexpr float kSettleSeconds = 5.0f;
}  // namespace

void ShipUpgradeDemoSwitchWeapons::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_systemReference", m_systemReference);
}

void ShipUpgradeDemoSwitchWeapons::Awake() {
    if (ShipUpgradeSystemReference* reference = m_systemReference.Get()) {
        reference->OnUpdateSystem.Subscribe(this, &ShipUpgradeDemoSwitchWeapons::UpdateSystem);
        m_subscribed = true;
    }
}

// Unsubscribes only if Awake got as far as subscribing, and only while the reference still exists.
void ShipUpgradeDemoSwitchWeapons::OnDestroy() {
    if (ShipUpgradeSystemReference* reference = m_subscribed ? m_systemReference.Get() : nullptr)
        reference->OnUpdateSystem.Unsubscribe(this, &ShipUpgradeDemoSwitchWeapons::UpdateSystem);
}

// Acts only after an earlier disable; the first setup arrives through the event. IsInitialised is
// asked before GetUpgrade because GetUpgrade would itself set up a slot that is not initialised.
void ShipUpgradeDemoSwitchWeapons::OnEnable() {
    ShipUpgradeSystemReference* reference = m_systemReference.Get();
    if (!m_hasBeenDisabled || !reference || !reference->IsInitialised() || !reference->GetUpgrade()) return;
    m_hasBeenDisabled = false;
    UpdateSystem();
}

void ShipUpgradeDemoSwitchWeapons::OnDisable() {
    m_hasBeenDisabled = true;
    m_demo = 0;  // deactivation stops the routine
}

engine::Animator* ShipUpgradeDemoSwitchWeapons::Turret(size_t index) const {
    return index < m_animators.size() ? m_animators[index].Get() : nullptr;
}

void ShipUpgradeDemoSwitchWeapons::StopDemo() {
    if (m_demo) StopRoutine(m_demo);
    m_demo = 0;
}

// Turrets are numbered by the nodes that have an animator beneath them, not by node: if node 0 has
// none and node 1 has one, that one becomes turret 0. The list is rebuilt each time because a
// spawn pass replaces the parts.
void ShipUpgradeDemoSwitchWeapons::UpdateSystem() {
    ShipUpgradeSystemReference* reference = m_systemReference.Get();
    if (!reference) return;
    const auto* fitted = dynamic_cast<const ShipUpgradeFittedItem*>(reference->GetUpgrade());
    m_animators.clear();
    for (const engine::Handle<engine::Transform>& node : reference->GetTemplateSpawnNodes()) {
        if (!node) continue;
        std::vector<engine::Animator*> found;
        node->GetGameObject().GetComponentsInChildren(found, true);
        if (!found.empty()) m_animators.emplace_back(found.front());
    }
    if (engine::Animator* pod = m_animator.Get()) {
        // The routine begins with turret 0, so the pod goes back to its unswitched side first,
        // wherever an earlier demo left it.
        pod->SetBool("WeaponSwitched", false);
        pod->Advance(kSettleSeconds);
    }
    if (fitted && fitted->GetWeaponCount() > 1) {
        for (size_t i = 0; i < 2; ++i)
            if (engine::Animator* turret = Turret(i)) {
                turret->SetBool("Active", false);
                turret->Advance(kFrameStep);
            }
        StopDemo();
        // An inactive object cannot run the demo yet; OnEnable comes back here once it is active
        // again.
        if (IsActiveAndEnabled()) m_demo = StartRoutine(DemoSwitchWeapons());
        return;
    }
    StopDemo();
    if (engine::Animator* first = Turret(0)) {
        first->SetBool("Active", true);
        first->Advance(kFrameStep);
    }
}

// One round takes 2 x (2.5 + 0.3 + 1.0) = 7.6 seconds, and the loop ends only when the routine is
// stopped. The animators are looked up again after each wait, since a part may have been destroyed
// meanwhile.
engine::Routine ShipUpgradeDemoSwitchWeapons::DemoSwitchWeapons() {
    for (;;) {
        for (size_t turret = 0; turret < 2; ++turret) {
            if (engine::Animator* a = Turret(turret)) a->SetBool("Active", true);
            co_await engine::WaitSeconds(c_fireSeconds);
            if (engine::Animator* a = Turret(turret)) a->SetBool("Active", false);
            co_await engine::WaitSeconds(c_pauseSeconds);
            // True after turret 0 and false after turret 1, so each round ends with the pod as it
            // began.
            if (engine::Animator* pod = m_animator.Get()) pod->SetBool("WeaponSwitched", turret == 0);
            co_await engine::WaitSeconds(c_switchSeconds);
        }
    }
}
