/*
 * Steps one turret weapon through its firing: UpdateWeapon picks the projectile or the beam
 * routine, which counts down the timers, decides whether the weapon may fire, posts the audio
 * events, sets the animator and takes shots from the pool. The definition is read-only; what
 * changes lives in the caller's WeaponState and ShipTurretWeaponInfo, so the same pair has to be
 * passed on every step. OpenWeapon comes first, because it sizes the beam slots, and CloseWeapon
 * last, because it disengages open beams. The answer is true just on a step that fires a volley or
 * opens the beams.
 */
#include "game/combat/weapons/WeaponFiringMethods.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/CombatWeaponServices.h"
#include "game/combat/weapons/ShipBeam.h"
#include "game/combat/weapons/ShipProjectile.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/pools/PoolManager.h"

namespace WeaponFiringMethods {

namespace {

void Post(const std::string& event, const ShipTurretWeaponInfo& info) {
    if (!event.empty()) engine::Audio::PostEvent(event, info.GetVoice());
}

void AdvanceBarrel(WeaponState& ws, const ShipTurretWeaponInfo& info) {
    const int count = static_cast<int>(info.GetFiringTransforms().size());
    // Wraps round: with 3 barrels, 2 is followed by 0. With no barrels the index goes to 0, which
    // avoids a modulo by zero.
    ws.m_transformIndex = count > 0 ? (ws.m_transformIndex + 1) % count : 0;
}

// After a shot: the next one waits the fire delay, or the burst delay once a burst is complete.
void BurstBookkeeping(const WeaponDefinition& wd, WeaponState& ws) {
    // A burst of 3 with fire delay 0.2 and burst delay 1.5 waits 0.2, 0.2 and then 1.5. A burst
    // count of 0 means no bursts, so the fire delay applies after every shot.
    ws.m_burstIndex += 1;
    if (wd.GetBurstCount() != 0 && ws.m_burstIndex >= wd.GetBurstCount()) {
        ws.m_currentTimer += wd.GetBurstDelay();
        ws.m_burstIndex = 0;
    } else {
        ws.m_currentTimer += wd.GetFireDelay();
    }
    ws.m_excessTimer = 0.0f;
}

// A weapon that waited longer than a burst gap starts a fresh burst.
void ResetBurstAfterLongWait(const WeaponDefinition& wd, WeaponState& ws) {
    // m_excessTimer is 0 or below and sinks while a ready weapon waits. With fire delay 0.2 and
    // burst delay 1.5 the limit is -1.3: the 0.2 already counted down plus 1.3 idle make up the
    // 1.5 of a full burst gap, so the half-used burst is forgotten.
    if (ws.m_excessTimer < wd.GetFireDelay() - wd.GetBurstDelay()) {
        ws.m_excessTimer = 0.0f;
        ws.m_burstIndex = 0;
    }
}

// Answers null without a pool manager; both callers then go on with their timers and effects but
// without a shot.
engine::GameObject* TakeFromPool(const WeaponDefinition& wd) {
    PoolManager* pools = PoolManager::Instance();
    if (!pools) return nullptr;
    return pools->GetFromPoolNoReparent(wd.GetProjectile(), wd.GetProjectileObjectId());
}

// The firing loops dereference the barrels and clamp the index to size - 1 without checking, so an
// empty list or a barrel that has gone has to stop the weapon here.
bool CanFireFrom(const WeaponDefinition& wd, const ShipTurretWeaponInfo& info) {
    if (info.GetFiringTransforms().empty()) return false;
    for (const auto& barrel : info.GetFiringTransforms())
        if (!barrel) return false;
    return wd.CanFire();
}

}  // namespace

const std::array<std::string, 9>& FireBarrelTriggers() {
    static const std::array<std::string, 9> s_fireBarrel{"FireBarrel0", "FireBarrel1", "FireBarrel2",
                                                         "FireBarrel3", "FireBarrel4", "FireBarrel5",
                                                         "FireBarrel6", "FireBarrel7", "FireBarrel8"};
    return s_fireBarrel;
}

ShipTurretWeaponInfo::ShipTurretWeaponInfo(TargetIdentifier* fromTarget, DamageTeam fromTeam,
                                           const engine::Object* voice)
    : m_voice(const_cast<engine::Object*>(voice)), m_fromTeam(fromTeam), m_fromTarget(fromTarget) {
    m_beamBarrelSetter.reserve(c_maxBeamBarrels);
    for (int i = 0; i < c_maxBeamBarrels; ++i) m_beamBarrelSetter.emplace_back("BeamBarrel" + std::to_string(i), false);
}

TargetIdentifier* ShipTurretWeaponInfo::GetFromTarget() const { return m_fromTarget.Get(); }
CharacterAvatar* ShipTurretWeaponInfo::GetCharacter() const { return m_fromCharacter.Get(); }
engine::Animator* ShipTurretWeaponInfo::GetFiringAnimator() const { return m_firingAnimator.Get(); }
const engine::Object* ShipTurretWeaponInfo::GetVoice() const { return m_voice.Get(); }

// The new list may be shorter while a WeaponState still holds an old barrel index; the clamp in
// the firing loops covers that.
void ShipTurretWeaponInfo::SetFireTransforms(std::vector<engine::Transform*> transforms) {
    m_fromFireTransforms.clear();
    for (engine::Transform* t : transforms) m_fromFireTransforms.emplace_back(t);
}

void ShipTurretWeaponInfo::SetMuzzleFlashParticleSystem(bool doMuzzle, std::vector<engine::ParticleSystem*> systems,
                                                        int numParticles) {
    m_doMuzzleFlash = doMuzzle;
    m_muzzleFlashParticleSystem.clear();
    for (engine::ParticleSystem* p : systems) m_muzzleFlashParticleSystem.emplace_back(p);
    m_numParticlesToEmit = numParticles;
}

void ShipTurretWeaponInfo::SetAnimator(engine::Animator* animator) {
    m_firingAnimator = animator;
    m_hasFiringAnimator = animator != nullptr;
}

void ShipTurretWeaponInfo::SetCharacterAvatar(CharacterAvatar* character) {
    m_fromCharacter = character;
    m_hasCharacter = character != nullptr;
}

void ShipTurretWeaponInfo::Write(AnimatorBoolSetter& setter, bool value) {
    setter.SetValue(value);
    if (engine::Animator* animator = m_firingAnimator.Get()) setter.Update(animator);
}

void ShipTurretWeaponInfo::SetFiringBool(bool value) { Write(m_firingSetter, value); }
void ShipTurretWeaponInfo::SetBeamBool(bool value) { Write(m_beamSetter, value); }
void ShipTurretWeaponInfo::SetBarrelBeamBool(int index, bool value) {
    // A weapon may have more barrels than there are setters; a barrel past the last one gets its
    // beam but no bool.
    if (index >= 0 && index < c_maxBeamBarrels) Write(m_beamBarrelSetter[index], value);
}

void ShipTurretWeaponInfo::SetMuzzleFlash(int index) {
    if (!m_doMuzzleFlash || m_muzzleFlashParticleSystem.empty() || index < 0) return;
    // Fewer systems than barrels are shared out: with 2 systems, barrel 3 flashes system 1. A
    // negative index is turned away first, as the cast would make it a huge number.
    const size_t at = static_cast<size_t>(index) % m_muzzleFlashParticleSystem.size();
    if (engine::ParticleSystem* p = m_muzzleFlashParticleSystem[at].Get()) p->Emit(m_numParticlesToEmit);
}

void ShipTurretWeaponInfo::SetFireTrigger(int barrelIndex) {
    engine::Animator* animator = m_firingAnimator.Get();
    const auto& triggers = FireBarrelTriggers();
    if (animator && barrelIndex >= 0 && barrelIndex < static_cast<int>(triggers.size()))
        animator->SetTrigger(triggers[barrelIndex]);
}

void ShipTurretWeaponInfo::SetFireTrigger() {
    if (engine::Animator* animator = m_firingAnimator.Get()) animator->SetTrigger("FireBarrel");
}

WeaponState OpenWeapon(const WeaponDefinition& wd) {
    WeaponState state;
    // The number of beams is fixed here: DoStandardBeamFiring opens one per slot and does not look
    // at the definition's count again. The max keeps a negative count from turning into a huge
    // size.
    if (wd.GetFireMethod() == WeaponDefinition::WeaponFireMethod::Beam)
        state.m_createdBeams.resize(static_cast<size_t>(std::max(0, wd.GetNumProjectilesToFire())));
    return state;
}

// A second call posts no events, because the first clears the beam and spin-up flags. The delay
// timer is left as it is, so closing a weapon and going on with the same state does not skip a
// wait.
void CloseWeapon(const WeaponDefinition& wd, WeaponState& ws, ShipTurretWeaponInfo& info) {
    if (wd.GetFireMethod() == WeaponDefinition::WeaponFireMethod::Beam) {
        if (ws.m_beamIsActive) {
            for (size_t i = 0; i < ws.m_createdBeams.size(); ++i) {
                if (ShipBeam* beam = ws.m_createdBeams[i].Get()) {
                    beam->Disengage();
                    info.SetBarrelBeamBool(static_cast<int>(i), false);
                }
                ws.m_createdBeams[i] = nullptr;
            }
            Post(wd.GetBeamCloseAudioEventName(), info);
            info.SetBeamBool(false);
        }
        ws.m_beamIsActive = false;
    }
    if (ws.m_isSpinUpActive) {
        if (wd.UseSpinUpEvents()) Post(wd.GetSpinDownEvent(), info);
        ws.m_isSpinUpActive = false;
    }
    info.SetFiringBool(false);
}

bool UpdateWeapon(const WeaponDefinition& wd, WeaponState& ws, float damageMultiplier, float speedMultiplier,
                  bool isFiring, bool isPowered, ShipTurretWeaponInfo& info, float powerScale, float targetDistance) {
    switch (wd.GetFireMethod()) {
        case WeaponDefinition::WeaponFireMethod::Projectile:
            return DoStandardProjectileFiring(wd, ws, damageMultiplier, speedMultiplier, isFiring, isPowered, info,
                                              powerScale, targetDistance);
        case WeaponDefinition::WeaponFireMethod::Beam:
            return DoStandardBeamFiring(wd, ws, damageMultiplier, speedMultiplier, isFiring, isPowered, info,
                                        powerScale);
    }
    return false;
}

bool DoStandardProjectileFiring(const WeaponDefinition& wd, WeaponState& ws, float damageMultiplier,
                                float speedMultiplier, bool isFiring, bool isPowered, ShipTurretWeaponInfo& info,
                                float powerScale, float targetDistance) {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    const bool powered = !wd.RequiresPower() || isPowered;
    // Without power the countdown stands still. A speed multiplier of 2 makes a 1-second delay
    // pass in half a second.
    if (powered) ws.m_currentTimer -= dt * speedMultiplier;
    if (ws.m_currentTimer < 0.0f) {
        // Whatever the timer went below 0 is moved to the excess, so the timer rests at 0 and the
        // idle time adds up for the burst reset.
        ws.m_excessTimer += ws.m_currentTimer;
        ws.m_currentTimer = 0.0f;
    }
    ResetBurstAfterLongWait(wd, ws);
    // Broken content counts down like any weapon but never fires.
    const bool firing = isFiring && powered && CanFireFrom(wd, info);
    info.SetFiringBool(firing);
    if (firing != ws.m_isSpinUpActive) {
        if (wd.UseSpinUpEvents()) Post(firing ? wd.GetSpinUpEvent() : wd.GetSpinDownEvent(), info);
        if (wd.UseChargeUpEvents()) Post(firing ? wd.GetChargeUpEvent() : wd.GetChargeEndEvent(), info);
        ws.m_isSpinUpActive = firing;
        // The max keeps the longer wait: with 2 seconds left of a burst gap a minimum of 0.5
        // changes nothing, whereas a ready weapon now waits 0.5. Letting go and firing again
        // therefore cannot shorten a gap.
        ws.m_currentTimer = std::max(ws.m_currentTimer, wd.GetMinInitialDelay());
    }
    if (!firing || ws.m_currentTimer > 0.0f) return false;

    Post(wd.GetFireAudioEventName(), info);
    if (wd.UseChargeUpEvents()) {
        // Firing goes on, so the charge that ended with this shot is followed at once by the
        // charge for the next.
        Post(wd.GetChargeEndEvent(), info);
        Post(wd.GetChargeUpEvent(), info);
    }
    TargetIdentifier* from = info.GetFromTarget();
    const engine::Vector3 inherited = from ? from->GetVelocity() : engine::Vector3{};
    engine::Transform* area = CombatWeaponServices::Get().GetCurrentSpawningHierarchy();
    const auto& barrels = info.GetFiringTransforms();
    for (int p = 0; p < wd.GetNumProjectilesToFire(); ++p) {
        const int barrelIndex = std::clamp(ws.m_transformIndex, 0, static_cast<int>(barrels.size()) - 1);
        AdvanceBarrel(ws, info);
        const engine::Transform& barrel = *barrels[barrelIndex].Get();
        if (engine::GameObject* instance = TakeFromPool(wd)) {
            if (ShipProjectile* shot = instance->GetComponent<ShipProjectile>())
                shot->SetUp(wd, barrel.GetPosition(), barrel.GetForward(), inherited, damageMultiplier,
                            info.GetDamageTeam(), info.GetCharacter(), powerScale, from, targetDistance);
            instance->GetTransform().SetParent(area, true);
        }
        info.SetFireTrigger(barrelIndex);
        info.SetMuzzleFlash(barrelIndex);
    }
    info.SetFireTrigger();
    BurstBookkeeping(wd, ws);
    // With 2 barrels and 2 projectiles the loop brings the index back to where it began; this
    // extra step makes the next volley start at the other barrel.
    if (wd.UseAlternatingTransforms()) AdvanceBarrel(ws, info);
    return true;
}

bool DoStandardBeamFiring(const WeaponDefinition& wd, WeaponState& ws, float damageMultiplier, float speedMultiplier,
                          bool isFiring, bool isPowered, ShipTurretWeaponInfo& info, float powerScale) {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    const bool powered = !wd.RequiresPower() || isPowered;
    const bool active = isFiring && powered && CanFireFrom(wd, info);
    if (active != ws.m_isSpinUpActive) {
        if (wd.UseSpinUpEvents()) Post(active ? wd.GetSpinUpEvent() : wd.GetSpinDownEvent(), info);
        ws.m_isSpinUpActive = active;
        ws.m_currentTimer = std::max(ws.m_currentTimer, wd.GetMinInitialDelay());
    }
    const bool charging = active && !ws.m_beamIsActive;
    if (charging != ws.m_isChargeUpActive) {
        // The end event here is for a charge given up before the beam opens; an opening beam
        // clears the flag and posts the end itself further down.
        if (wd.UseChargeUpEvents()) Post(active ? wd.GetChargeUpEvent() : wd.GetChargeEndEvent(), info);
        ws.m_isChargeUpActive = charging;
    }

    bool want = false;
    if (!powered) {
        want = false;
    } else if (ws.m_beamIsActive) {
        ws.m_excessTimer = 0.0f;
        // The beam time runs in real seconds: a faster weapon recharges sooner, not longer.
        ws.m_beamTime += dt;
        // Passing the maximum shuts the beam even while the weapon is still told to fire, and the
        // next beam starts counting from 0.
        if (ws.m_beamTime > wd.GetMaxBeamDuration()) {
            ws.m_beamTime = 0.0f;
            want = false;
        } else {
            want = isFiring;
        }
    } else {
        ws.m_currentTimer -= dt * speedMultiplier;
        if (ws.m_currentTimer < 0.0f) {
            ws.m_excessTimer += ws.m_currentTimer;
            ws.m_currentTimer = 0.0f;
            want = isFiring;
        }
        ResetBurstAfterLongWait(wd, ws);
    }
    // Broken content keeps its beams shut.
    if (!CanFireFrom(wd, info)) want = false;
    info.SetFiringBool(active);
    if (want == ws.m_beamIsActive) return false;

    if (!want) {
        ws.m_beamIsActive = false;
        for (size_t i = 0; i < ws.m_createdBeams.size(); ++i) {
            if (ShipBeam* beam = ws.m_createdBeams[i].Get()) {
                beam->Disengage();
                info.SetBarrelBeamBool(static_cast<int>(i), false);
            }
            Post(wd.GetBeamCloseAudioEventName(), info);
            ws.m_createdBeams[i] = nullptr;
        }
        info.SetBeamBool(false);
        return false;
    }

    // Cleared here so that the charging test in the next step sees no change and does not post the
    // end event a second time.
    ws.m_isChargeUpActive = false;
    if (wd.UseChargeUpEvents()) Post(wd.GetChargeEndEvent(), info);
    ws.m_beamIsActive = true;
    const auto& barrels = info.GetFiringTransforms();
    for (size_t slot = 0; slot < ws.m_createdBeams.size(); ++slot) {
        const int barrelIndex = std::clamp(ws.m_transformIndex, 0, static_cast<int>(barrels.size()) - 1);
        AdvanceBarrel(ws, info);
        engine::Transform* barrel = barrels[barrelIndex].Get();
        ShipBeam* beam = nullptr;
        if (engine::GameObject* instance = TakeFromPool(wd)) {
            engine::Transform& t = instance->GetTransform();
            t.SetParent(barrel, false);
            // A pooled instance may still have the offset and rotation of an earlier use;
            // resetting them puts the beam on the barrel, which it then follows as its child.
            t.SetLocalPosition(engine::Vector3{});
            t.SetLocalRotation(engine::Quaternion::Identity);
            beam = instance->GetComponent<ShipBeam>();
            if (beam)
                beam->SetUp(wd, damageMultiplier, info.GetDamageTeam(), info.GetCharacter(), powerScale,
                            info.GetFromTarget());
        }
        info.SetBarrelBeamBool(barrelIndex, true);
        info.SetMuzzleFlash(barrelIndex);
        ws.m_createdBeams[slot] = beam;
    }
    Post(wd.GetFireAudioEventName(), info);
    info.SetBeamBool(true);
    if (wd.UseAlternatingTransforms()) AdvanceBarrel(ws, info);
    // The delay is added at opening but counts down once the beam is shut, which is why GetDPS
    // adds the beam duration to the fire delay.
    BurstBookkeeping(wd, ws);
    return true;
}

}  // namespace WeaponFiringMethods
