// The one firing model of every ship weapon: a countdown with bursts (and how far it overran),
// the least wait from a trigger press to the first shot, spin-up and charge events, projectile
// shots from barrels in turn and beams held open for the weapon's beam time. A turret owns the
// running WeaponState of its current weapon and a ShipTurretWeaponInfo saying where and how its
// shots leave; it calls UpdateWeapon every frame.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/frame/activation/AnimatorBoolSetter.h"
#include "game/frame/core/DamageInformation.h"

namespace engine {
class Animator;
class Object;
class ParticleSystem;
class Transform;
}  // namespace engine
class CharacterAvatar;
class ShipBeam;
class TargetIdentifier;
class WeaponDefinition;

namespace WeaponFiringMethods {

struct WeaponState {
    float m_currentTimer = 0.0f;  // counts down only while powered
    int m_burstIndex = 0;
    int m_transformIndex = 0;
    std::vector<engine::Handle<ShipBeam>> m_createdBeams;  // beam weapons: one slot per beam
    bool m_beamIsActive = false;
    bool m_isSpinUpActive = false;
    bool m_isChargeUpActive = false;
    float m_beamTime = 0.0f;     // reset only once it passes the beam duration
    float m_excessTimer = 0.0f;  // how far the countdown ran below 0 since the last shot (<= 0)
};

class ShipTurretWeaponInfo {
public:
    static constexpr int c_maxBeamBarrels = 8;

    ShipTurretWeaponInfo(TargetIdentifier* fromTarget, DamageTeam fromTeam, const engine::Object* voice);

    void SetFireTransforms(std::vector<engine::Transform*> transforms);
    void SetMuzzleFlashParticleSystem(bool doMuzzle, std::vector<engine::ParticleSystem*> systems, int numParticles);
    void SetAnimator(engine::Animator* animator);
    void SetCharacterAvatar(CharacterAvatar* character);

    TargetIdentifier* GetFromTarget() const;
    const std::vector<engine::Handle<engine::Transform>>& GetFiringTransforms() const { return m_fromFireTransforms; }
    DamageTeam GetDamageTeam() const { return m_fromTeam; }
    CharacterAvatar* GetCharacter() const;
    bool HasCharacterAvatar() const { return m_hasCharacter; }
    engine::Animator* GetFiringAnimator() const;
    bool HasAnimator() const { return m_hasFiringAnimator; }
    const engine::Object* GetVoice() const;

    void SetFiringBool(bool value);
    void SetBeamBool(bool value);
    void SetBarrelBeamBool(int index, bool value);
    void SetMuzzleFlash(int index);
    // The trigger of one barrel ("FireBarrel0".."FireBarrel8"), or the plain "FireBarrel".
    void SetFireTrigger(int barrelIndex);
    void SetFireTrigger();

private:
    void Write(AnimatorBoolSetter& setter, bool value);

    engine::Handle<engine::Object> m_voice;
    std::vector<engine::Handle<engine::Transform>> m_fromFireTransforms;
    DamageTeam m_fromTeam = DamageTeam::All;
    engine::Handle<TargetIdentifier> m_fromTarget;
    engine::Handle<CharacterAvatar> m_fromCharacter;
    bool m_hasCharacter = false;
    engine::Handle<engine::Animator> m_firingAnimator;
    bool m_hasFiringAnimator = false;
    std::vector<AnimatorBoolSetter> m_beamBarrelSetter;
    AnimatorBoolSetter m_firingSetter{"Firing", false};
    AnimatorBoolSetter m_beamSetter{"BeamBarrel", false};
    std::vector<engine::Handle<engine::ParticleSystem>> m_muzzleFlashParticleSystem;
    bool m_doMuzzleFlash = false;
    int m_numParticlesToEmit = 1;
};

// The nine barrel triggers of a turret model's animator.
const std::array<std::string, 9>& FireBarrelTriggers();

WeaponState OpenWeapon(const WeaponDefinition& wd);
// Shuts the weapon off when its turret changes or drops it: open beams disengage (beam-stop once),
// a running spin-up ends with spin-down, and "Firing" goes false.
void CloseWeapon(const WeaponDefinition& wd, WeaponState& ws, ShipTurretWeaponInfo& info);
// One frame; true when a shot fired. A definition that cannot fire (see WeaponDefinition) or a
// turret without barrels fires nothing.
bool UpdateWeapon(const WeaponDefinition& wd, WeaponState& ws, float damageMultiplier, float speedMultiplier,
                  bool isFiring, bool isPowered, ShipTurretWeaponInfo& info, float powerScale, float targetDistance);
bool DoStandardProjectileFiring(const WeaponDefinition& wd, WeaponState& ws, float damageMultiplier,
                                float speedMultiplier, bool isFiring, bool isPowered, ShipTurretWeaponInfo& info,
                                float powerScale, float targetDistance);
bool DoStandardBeamFiring(const WeaponDefinition& wd, WeaponState& ws, float damageMultiplier, float speedMultiplier,
                          bool isFiring, bool isPowered, ShipTurretWeaponInfo& info, float powerScale);

}  // namespace WeaponFiringMethods
