/*
 * Opens, runs and closes one weapon at a time on behalf of a turret. SelectWeapon is where the
 * open weapon changes, and it keeps the definition handle and the firing state in step. The
 * barrels, animator and muzzle flashes sit in a shared weapon info that BuildWeaponInfo makes on
 * first need, so the Select methods also work before Awake. Tick then reads the trigger, folds the
 * power, focus, slow-down and difficulty factors together, advances the firing state and poses the
 * charge clip from the time left. Disabling closes the weapon but remembers its definition, and
 * enabling opens it afresh.
 */
#include "game/combat/weapons/ShipTurretWeapon.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/AnimationClip.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/CombatWeaponServices.h"
#include "game/combat/weapons/ShipTurretPowerProviderBase.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/crew/hub/AbilitySlowdown.h"
#include "game/crew/hub/CharacterAvatar.h"

VX_REGISTER_COMPONENT(ShipTurretWeapon);

// Setup values only: the trigger, the gunner, the open firing state and the sticky state are not
// visited and begin at their initial values.
void ShipTurretWeapon::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_weaponDefinition", m_weaponDefinition);
    engine::Field(v, "m_damageTeam", m_damageTeam);
    engine::Field(v, "m_fromTarget", m_fromTarget);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_powerProvider", m_powerProvider);
    engine::Field(v, "m_useDifficultyMultiplier", m_useDifficultyMultiplier);
    engine::Field(v, "m_firingTransforms", m_firingTransforms);
    engine::Field(v, "m_firingAnimator", m_firingAnimator);
    engine::Field(v, "m_chargeAnimation", m_chargeAnimation);
    engine::Field(v, "m_muzzleFlashParticles", m_muzzleFlashParticles);
    engine::Field(v, "m_numParticlesToEmit", m_numParticlesToEmit);
    engine::Field(v, "m_useMuzzleFlashParticles", m_useMuzzleFlashParticles);
    engine::Field(v, "m_stickyFireButton", m_stickyFireButton);
    engine::Field(v, "m_chargeWeaponAnimationClip", m_chargeWeaponAnimationClip);
    engine::Field(v, "m_disableEvent", m_disableEvent);
}

// Runs its body once. The serialized fields are read only at that moment, so a later change to
// m_firingTransforms, m_firingAnimator or the particle fields does not reach the weapon info; use
// the Select methods for that.
void ShipTurretWeapon::BuildWeaponInfo() {
    if (m_weaponInfo) return;
    m_weaponInfo = std::make_unique<WeaponFiringMethods::ShipTurretWeaponInfo>(m_fromTarget.Get(), m_damageTeam,
                                                                               m_audioVoice.Get());
    // With no barrels listed, SetFireTransforms is not called at all and the weapon info keeps
    // what it was constructed with.
    if (!m_firingTransforms.empty()) {
        std::vector<engine::Transform*> barrels;
        for (const auto& t : m_firingTransforms) barrels.push_back(t.Get());
        m_weaponInfo->SetFireTransforms(barrels);
    }
    m_weaponInfo->SetAnimator(m_firingAnimator.Get());
    std::vector<engine::ParticleSystem*> flashes;
    for (const auto& p : m_muzzleFlashParticles) flashes.push_back(p.Get());
    m_weaponInfo->SetMuzzleFlashParticleSystem(m_useMuzzleFlashParticles, flashes, m_numParticlesToEmit);
}

// The weapon opened here is still the current one when OnEnable selects it again, so that second
// call changes nothing on first start.
void ShipTurretWeapon::Awake() {
    BuildWeaponInfo();
    m_hasChargeAnimation = m_chargeAnimation.Get() != nullptr;
    if (m_weaponDefinition) SelectWeapon(m_weaponDefinition);
    if (m_hasChargeAnimation && m_chargeWeaponAnimationClip) {
        // The name is cached because the clip player is addressed by name; it has to be set before
        // FreezeChargeClip, which returns early on an empty one.
        m_chargeWeaponAnimationClipName = m_chargeWeaponAnimationClip->GetName();
        FreezeChargeClip(m_chargeAnimation.Get());
    }
}

void ShipTurretWeapon::OnEnable() {
    BuildWeaponInfo();
    UpdateList::RegisterUpdate(this);
    if (m_weaponDefinition) SelectWeapon(m_weaponDefinition);
}

// Closing through SelectWeapon(nullptr) drops the burst and timer, while m_weaponDefinition stays
// for OnEnable to reopen. m_isFiring is not cleared, so a trigger still held counts again after
// re-enabling; a sticky press that was waiting for its shot is forgotten.
void ShipTurretWeapon::OnDisable() {
    if (!m_disableEvent.empty()) engine::Audio::PostEvent(m_disableEvent, m_audioVoice.Get());
    const WeaponDefinition* keep = m_weaponDefinition;
    SelectWeapon(nullptr);
    m_weaponDefinition = keep;
    m_stickyFireState = StickyFireState::NotFiring;
    UpdateList::DeregisterUpdate(this);
}

void ShipTurretWeapon::OnDestroy() {
    UpdateList::DeregisterUpdate(this);
    // After a normal OnDisable both are already empty and nothing happens. The state is tested too
    // because the definition's handle can empty first, which leaves a state that still needs
    // dropping.
    if (m_currentWeaponDefinition.Get() || m_currentWeaponState) SelectWeapon(nullptr);
}

const WeaponDefinition* ShipTurretWeapon::GetCurrentWeaponDefinition() const { return m_currentWeaponDefinition.Get(); }

void ShipTurretWeapon::SelectWeapon(const WeaponDefinition* wd) {
    BuildWeaponInfo();
    if (wd) m_weaponDefinition = wd;
    const WeaponDefinition* current = m_currentWeaponDefinition.Get();
    // An empty selection stops here only if no state is left. When the definition has been
    // released, current reads as null and equals a null wd, yet the old state must still be reset
    // below.
    if (wd == current && (wd || !m_currentWeaponState)) return;
    // A definition already gone (content released before the scene) has nothing left to close.
    if (current && m_currentWeaponState)
        WeaponFiringMethods::CloseWeapon(*current, *m_currentWeaponState, *m_weaponInfo);
    // The old weapon is closed before this point, since CloseWeapon needs both the old definition
    // and the old state. The cast only satisfies the handle's non-const type.
    m_currentWeaponDefinition = const_cast<WeaponDefinition*>(wd);
    m_currentWeaponState.reset();
    if (wd) m_currentWeaponState = WeaponFiringMethods::OpenWeapon(*wd);
}

void ShipTurretWeapon::SelectTransforms(const std::vector<engine::Transform*>& transforms) {
    BuildWeaponInfo();
    m_weaponInfo->SetFireTransforms(transforms);
}

void ShipTurretWeapon::SelectAnimators(engine::Animator* animator) {
    BuildWeaponInfo();
    m_weaponInfo->SetAnimator(animator);
}

void ShipTurretWeapon::SelectParticleSystem(bool use, const std::vector<engine::ParticleSystem*>& systems,
                                            int numToEmit) {
    BuildWeaponInfo();
    m_weaponInfo->SetMuzzleFlashParticleSystem(use, systems, numToEmit);
}

// Puts the clip on its first frame and holds it there: Sample applies the pose at once, and speed
// zero stops the clip from advancing by itself, leaving SampleChargeClip to set its time.
void ShipTurretWeapon::FreezeChargeClip(engine::ClipPlayer* animation) const {
    if (!animation || m_chargeWeaponAnimationClipName.empty()) return;
    animation->Rewind();
    animation->Play(m_chargeWeaponAnimationClipName);
    animation->Sample();
    animation->SetSpeed(m_chargeWeaponAnimationClipName, 0.0f);
}

void ShipTurretWeapon::SelectChargeAnimation(engine::ClipPlayer* animation, engine::AnimationClip* clip) {
    // The outgoing clip is put back to its start first, while the cached name still belongs to it;
    // after the assignments below that name would be the new clip's.
    if (m_hasChargeAnimation) FreezeChargeClip(m_chargeAnimation.Get());
    m_chargeAnimation = animation;
    m_chargeWeaponAnimationClip = clip;
    m_chargeWeaponAnimationClipName = clip ? clip->GetName() : std::string{};
    m_hasChargeAnimation = animation != nullptr && clip != nullptr;
    if (m_hasChargeAnimation) FreezeChargeClip(animation);
}

void ShipTurretWeapon::SampleChargeClip(float normalisedTime) const {
    engine::ClipPlayer* animation = m_chargeAnimation.Get();
    if (!animation) return;
    animation->SetClip(m_chargeWeaponAnimationClipName);
    animation->SetNormalizedTime(normalisedTime);
    animation->Sample();
}

bool ShipTurretWeapon::CurrentWeaponRequiresPower() const {
    return m_currentWeaponDefinition.Get() && m_currentWeaponDefinition.Get()->RequiresPower();
}

// The shipped turrets carry the first mark of their weapon.
std::u16string ShipTurretWeapon::GetCurrentWeaponName() const {
    const WeaponDefinition* weapon = m_currentWeaponDefinition.Get();
    return weapon ? weapon->GetName(1) : std::u16string();
}

bool ShipTurretWeapon::GetAimAheadFrame() const {
    return m_currentWeaponDefinition.Get() && m_currentWeaponDefinition.Get()->GetAimAheadFrame();
}

float ShipTurretWeapon::GetWeaponAimMultiplier() const {
    return m_currentWeaponDefinition.Get() ? m_currentWeaponDefinition.Get()->GetAimMultiplier() : 1.0f;
}

// Without a weapon the velocity is 0, whereas the aim multiplier above falls back to 1 so that
// multiplying by it changes nothing.
float ShipTurretWeapon::GetWeaponVelocity() const {
    return m_currentWeaponDefinition.Get() ? m_currentWeaponDefinition.Get()->GetMovementSpeed() : 0.0f;
}

float ShipTurretWeapon::GetWeaponChargeTime() const {
    if (!m_currentWeaponDefinition.Get()) return 0.0f;
    return std::max(m_currentWeaponDefinition.Get()->GetMinInitialDelay(),
                    m_currentWeaponDefinition.Get()->GetFireDelay());
}

InteractiveItemUser* ShipTurretWeapon::GetGunner() const { return m_gunnerOptional.Get(); }

// Replaces the gunner on every call, unlike the one-argument form in the header, which leaves the
// gunner as it was. Nothing fires here; the next Tick reads the request.
void ShipTurretWeapon::SetIsFiring(bool firing, InteractiveItemUser* gunner) {
    m_isFiring = firing;
    m_gunnerOptional = gunner;
}

void ShipTurretWeapon::Tick() {
    ShipTurretPowerProviderBase* provider = m_powerProvider.Get();
    // The provider is required content; without one the turret holds its fire.
    if (!provider) return;
    const bool powered = provider->IsPowered();
    float damageFactor = 1.0f;
    float speedFactor = 1.0f;
    if (m_currentWeaponDefinition.Get()) {
        // Reactor factors reach only weapons that need power. Provider speed 1.5 with focus 2
        // gives 3, and a gunner's slow-down of 0.5 brings that to 1.5; a weapon without power
        // needs would get 2 and then 1, with damage factor 1.
        if (m_currentWeaponDefinition.Get()->RequiresPower()) {
            speedFactor = provider->GetSpeedMultiplier() * m_focusSpeedMultiplier;
            damageFactor = provider->GetDamageMulitplier();
        } else {
            speedFactor = m_focusSpeedMultiplier;
        }
    }
    auto* gunner = dynamic_cast<CharacterAvatar*>(m_gunnerOptional.Get());
    if (gunner)
        if (const AbilitySlowdown* slowdown = gunner->GetAbilitySlowdown())
            speedFactor *= slowdown->GetSpeedMultiplier();
    // Passed on every frame, null included, so an avatar who has left the gun does not linger in
    // the weapon info.
    m_weaponInfo->SetCharacterAvatar(gunner);
    const float difficulty = m_useDifficultyMultiplier ? CombatWeaponServices::Get().GetEnemyDamageMultiplier() : 1.0f;

    bool request = m_isFiring;
    // A sticky press is latched: the request stays true after the button is released, until a shot
    // has gone out and a frame without a shot follows. Only then is the button read again.
    if (m_stickyFireButton) {
        if (m_stickyFireState == StickyFireState::NotFiring) {
            request = m_isFiring;
            if (m_isFiring) m_stickyFireState = StickyFireState::WaitingForFiring;
        } else {
            request = true;
        }
    }

    if (m_currentWeaponState && m_currentWeaponDefinition.Get()) {
        // The damage factors multiply: 1.15 from the provider, difficulty 1 and a turret
        // multiplier of 2.2 give 2.53.
        const bool fired = WeaponFiringMethods::UpdateWeapon(
            *m_currentWeaponDefinition.Get(), *m_currentWeaponState, damageFactor * (difficulty * m_damageMultiplier),
            speedFactor, request, powered, *m_weaponInfo, m_powerScale, m_targetDistance);
        if (fired) {
            OnFireWeapon.Invoke();
            // The press may have been latched earlier in this same Tick, so a weapon that is ready
            // answers it in one frame.
            if (m_stickyFireState == StickyFireState::WaitingForFiring)
                m_stickyFireState = StickyFireState::WaitingForNotFiring;
        } else if (m_stickyFireState == StickyFireState::WaitingForNotFiring) {
            m_stickyFireState = StickyFireState::NotFiring;
        }
    }

    // The clip follows the countdown: with a charge time of 2 and 0.5 left it stands at 1 - 0.5 /
    // 2 = 0.75. A charge time of zero counts as fully charged, and without a request or power the
    // clip goes back to its start.
    if (m_hasChargeAnimation && m_currentWeaponState) {
        float c = 0.0f;
        if (request && powered) {
            const float chargeTime = GetWeaponChargeTime();
            c = chargeTime > 0.0f ? std::clamp(1.0f - m_currentWeaponState->m_currentTimer / chargeTime, 0.0f, 1.0f)
                                  : 1.0f;
        }
        SampleChargeClip(c);
    }
}
