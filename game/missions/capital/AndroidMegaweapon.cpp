/*
 * Runs a large weapon whose reactors sit behind shielding that opens while a linked node is
 * hacked. Each hookup joins one node, one shielding animator, the objects it exposes and one
 * reactor. Start subscribes to the node and reactor events, and OnDestroy takes the same
 * subscriptions back. When the last reactor falls, OnAllReactorsDestroyed is raised once; the
 * final swap of objects is a separate call, TriggerMegaweaponDestruction, which nothing here makes
 * by itself.
 */
#include "game/missions/capital/AndroidMegaweapon.h"

#include "engine/animation/Animator.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/capital/DamageableHierarchy.h"
#include "game/ship/hacking/HackableObject.h"

VX_REGISTER_COMPONENT(AndroidMegaweapon);

void AndroidMegaweapon::ShieldingHackNodeHookup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_hackNode", m_hackNode);
    engine::Field(v, "m_shieldingAnimator", m_shieldingAnimator);
    engine::Field(v, "m_exposedHierarchy", m_exposedHierarchy);
    engine::Field(v, "m_damageablehierarchy", m_damageablehierarchy);
}

void AndroidMegaweapon::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shieldSetup", m_shieldSetup);
    engine::Field(v, "m_preDestroyEnable", m_preDestroyEnable);
    engine::Field(v, "m_destroyDisable", m_destroyDisable);
    engine::Field(v, "m_destroyEnable", m_destroyEnable);
}

// The animation and the exposed objects change together, and either may be missing from a hookup.
void AndroidMegaweapon::SetOpen(ShieldingHackNodeHookup& hookup, bool open) {
    if (engine::Animator* shielding = hookup.m_shieldingAnimator.Get()) shielding->SetBool("IsOpen", open);
    if (engine::GameObject* exposed = hookup.m_exposedHierarchy.Get()) exposed->SetActive(open);
}

void AndroidMegaweapon::Start() {
    // The hookups live in a vector that never resizes after loading, so their addresses hold.
    for (ShieldingHackNodeHookup& hookup : m_shieldSetup) {
        // Forces the closed state, whatever the objects were saved as, so that it matches a node
        // not yet hacked.
        SetOpen(hookup, false);
        if (DamageableHierarchy* reactor = hookup.m_damageablehierarchy.Get())
            reactor->OnDestroyed.Subscribe(this, &AndroidMegaweapon::OnReactorDestroyed);
        if (HackableObject* node = hookup.m_hackNode.Get()) {
            // The ids are kept in the hookup because a lambda can only be unsubscribed by its id.
            // The lambda refers to the hookup itself, so it must not outlive this component.
            hookup.m_onHacked = node->OnObjectHacked.Subscribe([&hookup] { SetOpen(hookup, true); });
            hookup.m_onUnhacked = node->OnObjectUnhacked.Subscribe([&hookup] { SetOpen(hookup, false); });
        }
    }
}

void AndroidMegaweapon::OnDestroy() {
    // Mirrors Start, so the node and reactor events no longer call into a component that is gone.
    for (ShieldingHackNodeHookup& hookup : m_shieldSetup) {
        if (DamageableHierarchy* reactor = hookup.m_damageablehierarchy.Get())
            reactor->OnDestroyed.Unsubscribe(this, &AndroidMegaweapon::OnReactorDestroyed);
        if (HackableObject* node = hookup.m_hackNode.Get()) {
            node->OnObjectHacked.Unsubscribe(hookup.m_onHacked);
            node->OnObjectUnhacked.Unsubscribe(hookup.m_onUnhacked);
        }
    }
}

float AndroidMegaweapon::GetHealth() const {
    // Avoids dividing zero by zero.
    if (m_shieldSetup.empty()) return 0.0f;
    float sum = 0.0f;
    for (const ShieldingHackNodeHookup& hookup : m_shieldSetup)
        if (const DamageableHierarchy* reactor = hookup.m_damageablehierarchy.Get())
            sum += reactor->GetHealthRemaining();
    // Divides by the number of hookups, not of reactors found, so a missing reactor counts as 0:
    // values of 80 and none average 40.
    return sum / static_cast<float>(m_shieldSetup.size());
}

void AndroidMegaweapon::OnReactorDestroyed() {
    // The event does not say which reactor fell, so all hookups are looked at again. This relies
    // on a reactor already reporting IsDestroyed when its event is raised.
    bool all = true;
    for (ShieldingHackNodeHookup& hookup : m_shieldSetup) {
        const DamageableHierarchy* reactor = hookup.m_damageablehierarchy.Get();
        // A hookup with no reactor counts as destroyed, so it cannot hold back the end.
        if (reactor && !reactor->IsDestroyed()) {
            all = false;
            // Goes on instead of stopping, so the nodes of destroyed reactors further down the
            // list are still switched off.
            continue;
        }
        if (HackableObject* node = hookup.m_hackNode.Get()) node->SetHackable(false);
    }
    // The flag keeps a further reactor event from raising the final event twice.
    if (!all || m_allReactorsDestroyed) return;
    m_allReactorsDestroyed = true;
    // Enabled before the event, so its subscribers already find these objects active.
    for (const auto& handle : m_preDestroyEnable)
        if (engine::GameObject* object = handle.Get()) object->SetActive(true);
    OnAllReactorsDestroyed.Invoke();
}

void AndroidMegaweapon::TriggerMegaweaponDestruction() {
    // Disabling comes first, so an object in both lists ends up active.
    for (const auto& handle : m_destroyDisable)
        if (engine::GameObject* object = handle.Get()) object->SetActive(false);
    for (const auto& handle : m_destroyEnable)
        if (engine::GameObject* object = handle.Get()) object->SetActive(true);
}
