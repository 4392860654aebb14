// A gun model a ship upgrade spawns onto a turret: its barrels, animator, muzzle particles, charge
// animation and the materials that show whether the gun has power. The turret's selection (or the
// non-player ship's pod) hands these to the turret.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class AnimationClip;
class Animator;
class ClipPlayer;
class GameObject;
class Material;
class ParticleSystem;
class Renderer;
class Transform;
}  // namespace engine
class FlashManager;

class WeaponPod : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    engine::Animator* GetAnimator() const;
    std::vector<engine::Transform*> GetFiringTransforms() const;
    FlashManager* GetFlashManager() const;
    bool UseMuzzleParticles() const { return m_useMuzzleParticleSystems; }
    std::vector<engine::ParticleSystem*> GetMuzzleParticleSystems() const;
    int32_t GetNumToEmit() const { return m_numToEmit; }
    engine::ClipPlayer* GetChargeAnimation() const;
    engine::AnimationClip* GetChargeAnimationClip() const { return m_chargeAnimationClip; }

    // Swaps the renderers' shared material only when the state changes (or was never set).
    void SetPowerState(bool powerState);

    engine::Handle<engine::Animator> m_animator;
    std::vector<engine::Handle<engine::Transform>> m_firingTransforms;
    engine::Handle<FlashManager> m_getFlashManager;
    bool m_useMuzzleParticleSystems = false;
    std::vector<engine::Handle<engine::ParticleSystem>> m_muzzleParticleSytems;
    int32_t m_numToEmit = 1;
    engine::Material* m_powerOnMaterial = nullptr;
    engine::Material* m_powerOffMaterial = nullptr;
    std::vector<engine::Handle<engine::Renderer>> m_powerChangeRenderers;
    // Objects whose renderers join m_powerChangeRenderers on the first power change: content cannot
    // name the renderers a model placement makes.
    std::vector<engine::Handle<engine::GameObject>> m_powerChangeRoots;
    engine::Handle<engine::ClipPlayer> m_chargeAnimation;
    engine::AnimationClip* m_chargeAnimationClip = nullptr;

private:
    void CollectRootRenderers();

    bool m_rootsCollected = false;
    bool m_powerState = false;
    bool m_powerStateIsSet = false;
};
