/*
 * Hands a turret the parts of a gun model through getters, and swaps the model's materials when
 * power comes or goes. VisitFields fills the handles from content; the getters turn them into
 * plain pointers, and those that return lists leave out empty handles. SetPowerState gathers the
 * renderers below the power roots on its first call and from then on works from one combined list.
 */
#include "game/combat/weapons/WeaponPod.h"

#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/model/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "game/frame/FlashManager.h"

VX_REGISTER_COMPONENT(WeaponPod);

void WeaponPod::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_firingTransforms", m_firingTransforms);
    engine::Field(v, "m_getFlashManager", m_getFlashManager);
    engine::Field(v, "m_useMuzzleParticleSystems", m_useMuzzleParticleSystems);
    engine::Field(v, "m_muzzleParticleSytems", m_muzzleParticleSytems);
    engine::Field(v, "m_numToEmit", m_numToEmit);
    engine::Field(v, "m_powerOnMaterial", m_powerOnMaterial);
    engine::Field(v, "m_powerOffMaterial", m_powerOffMaterial);
    engine::Field(v, "m_powerChangeRenderers", m_powerChangeRenderers);
    engine::Field(v, "m_powerChangeRoots", m_powerChangeRoots);
    engine::Field(v, "m_chargeAnimation", m_chargeAnimation);
    engine::Field(v, "m_chargeAnimationClip", m_chargeAnimationClip);
}

engine::Animator* WeaponPod::GetAnimator() const { return m_animator.Get(); }
FlashManager* WeaponPod::GetFlashManager() const { return m_getFlashManager.Get(); }
engine::ClipPlayer* WeaponPod::GetChargeAnimation() const { return m_chargeAnimation.Get(); }

// Empty handles are dropped, so positions can shift: with the second of three gone, the third
// comes out at index 1. WeaponPodSelection takes an empty result to mean that the turret keeps its
// own muzzle.
std::vector<engine::Transform*> WeaponPod::GetFiringTransforms() const {
    std::vector<engine::Transform*> out;
    for (const auto& t : m_firingTransforms)
        if (t) out.push_back(t.Get());
    return out;
}

std::vector<engine::ParticleSystem*> WeaponPod::GetMuzzleParticleSystems() const {
    std::vector<engine::ParticleSystem*> out;
    for (const auto& p : m_muzzleParticleSytems)
        if (p) out.push_back(p.Get());
    return out;
}

void WeaponPod::CollectRootRenderers() {
    // Set even if a root turns out to be gone, so the roots are read only once; a second pass
    // would append the same renderers again.
    m_rootsCollected = true;
    for (const auto& root : m_powerChangeRoots) {
        const engine::GameObject* object = root.Get();
        if (!object) continue;
        std::vector<engine::Renderer*> found;
        object->GetComponentsInChildren(found, true);
        for (engine::Renderer* r : found) m_powerChangeRenderers.emplace_back(r);
    }
}

void WeaponPod::SetPowerState(bool powerState) {
    // m_powerState starts false, so without m_powerStateIsSet a first call with false would return
    // here and never put on the power-off material.
    if (m_powerStateIsSet && m_powerState == powerState) return;
    if (!m_rootsCollected) CollectRootRenderers();
    m_powerStateIsSet = true;
    m_powerState = powerState;
    engine::Material* material = powerState ? m_powerOnMaterial : m_powerOffMaterial;
    for (const auto& renderer : m_powerChangeRenderers)
        if (renderer) renderer->SetSharedMaterial(material);
}
