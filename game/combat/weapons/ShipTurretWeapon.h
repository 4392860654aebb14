// The component that turns a firing request into shots, on every gun of the player ship (through
// its weapon stations), of enemy ships and of structures. Whoever aims it sets its trigger, gunner,
// target distance and multipliers; each frame it asks its power provider for power and factors,
// applies the difficulty and the gunner's slow-down, and runs its weapon through the firing methods.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/combat/weapons/WeaponFiringMethods.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/stations/IShipTurretWeapon.h"

namespace engine {
class AnimationClip;
class Animator;
class ClipPlayer;
class GameObject;
class ParticleSystem;
class Transform;
}  // namespace engine
class CharacterAvatar;
class InteractiveItemUser;
class ShipTurretPowerProviderBase;
class TargetIdentifier;
class WeaponDefinition;

class ShipTurretWeapon : public engine::Component, public IShipTurretWeapon, public UpdateList::ManualUpdateable {
public:
    enum class StickyFireState : int32_t { NotFiring = 0, WaitingForFiring = 1, WaitingForNotFiring = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Tick() override;

    // A non-empty weapon also becomes the one restored on re-enabling; the current one again
    // changes nothing; otherwise the current one closes and the new one opens fresh.
    void SelectWeapon(const WeaponDefinition* wd);
    void SelectTransforms(const std::vector<engine::Transform*>& transforms);
    void SelectAnimators(engine::Animator* animator);
    void SelectParticleSystem(bool use, const std::vector<engine::ParticleSystem*>& systems, int numToEmit);
    void SelectChargeAnimation(engine::ClipPlayer* animation, engine::AnimationClip* clip);

    // IShipTurretWeapon: the station's view.
    bool CurrentWeaponRequiresPower() const override;
    std::u16string GetCurrentWeaponName() const override;
    bool GetAimAheadFrame() const override;
    float GetWeaponAimMultiplier() const override;
    float GetWeaponVelocity() const override;
    void SetIsFiring(bool firing, InteractiveItemUser* gunner) override;

    void SetIsFiring(bool firing) { m_isFiring = firing; }
    void SetPowerScale(float scale) { m_powerScale = scale; }
    void SetDamageMultiplier(float multiplier) { m_damageMultiplier = multiplier; }
    void SetFocusSpeedMultiplier(float multiplier) { m_focusSpeedMultiplier = multiplier; }
    void SetTargetDistance(float distance) { m_targetDistance = distance; }

    bool IsFiring() const { return m_isFiring; }
    InteractiveItemUser* GetGunner() const;
    const WeaponDefinition* GetCurrentWeaponDefinition() const;
    const WeaponFiringMethods::WeaponState* GetWeaponState() const {
        return m_currentWeaponState ? &*m_currentWeaponState : nullptr;
    }
    const WeaponFiringMethods::ShipTurretWeaponInfo* GetWeaponInfo() const { return m_weaponInfo.get(); }
    // The longer of the first-shot wait and the fire delay; requires a current weapon.
    float GetWeaponChargeTime() const;
    StickyFireState GetStickyFireState() const { return m_stickyFireState; }

    engine::Event<> OnFireWeapon;

    const WeaponDefinition* m_weaponDefinition = nullptr;
    DamageTeam m_damageTeam = DamageTeam::All;
    engine::Handle<TargetIdentifier> m_fromTarget;
    engine::Handle<engine::GameObject> m_audioVoice;
    engine::Handle<ShipTurretPowerProviderBase> m_powerProvider;
    bool m_useDifficultyMultiplier = false;
    std::vector<engine::Handle<engine::Transform>> m_firingTransforms;
    engine::Handle<engine::Animator> m_firingAnimator;
    engine::Handle<engine::ClipPlayer> m_chargeAnimation;
    std::vector<engine::Handle<engine::ParticleSystem>> m_muzzleFlashParticles;
    int32_t m_numParticlesToEmit = 1;
    bool m_useMuzzleFlashParticles = false;
    bool m_stickyFireButton = false;
    engine::AnimationClip* m_chargeWeaponAnimationClip = nullptr;
    std::string m_disableEvent;

private:
    void BuildWeaponInfo();
    void FreezeChargeClip(engine::ClipPlayer* animation) const;
    void SampleChargeClip(float normalisedTime) const;

    bool m_isFiring = false;
    engine::Handle<InteractiveItemUser> m_gunnerOptional;
    std::optional<WeaponFiringMethods::WeaponState> m_currentWeaponState;
    bool m_hasChargeAnimation = false;
    // A handle: on the way out the content may be gone before the turret closes its weapon.
    engine::Handle<WeaponDefinition> m_currentWeaponDefinition;
    std::unique_ptr<WeaponFiringMethods::ShipTurretWeaponInfo> m_weaponInfo;
    std::string m_chargeWeaponAnimationClipName;
    StickyFireState m_stickyFireState = StickyFireState::NotFiring;
};
