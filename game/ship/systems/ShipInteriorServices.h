// What the ship's systems, reactor and shields ask of the subsystems above them (flight, combat,
// mission control, missions, campaign, crew speech, presentation), through one narrow interface.
// The mission installs its implementation for as long as it runs; without one every question gets
// the quiet answer below (not landed, nothing blocked, no fires, no upgrades, overlays shown) and
// every notification goes nowhere, which is what headless tests of the ship alone want.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/InstallableService.h"
#include "engine/math/Vector3.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

// Crew speech triggers the ship raises (their values are the speech layer's).
enum class ShipSpeechTrigger : int {
    OnReactorTakeDamage = 0,
    ReactorSubcritical = 1,
    ReactorVerySubcritical = 2,
    ReactorCritical = 3,
    EnginesDamaged = 4,
    EnemyBoarderAttackingSystem = 12,
    PurgeAtmosphereCrewInArea = 16,
    PurgeAtmosphere = 17,
    SystemUnreliable = 18,
};

// The looks a system's damage flash can take.
enum class SystemFlash {
    Hit,
    Normal,             // back to the undamaged look
    LowHealth,          // system low-health look, not critical
    LowHealthCritical,  // system low-health look, critical
    Destroyed,
    Irradiated,       // started or refreshed every frame while a beam disables the system
    ResetIrradiated,  // let the irradiated look fade
};

// What an equipped upgrade gives the part that reads its slot; unset values leave the authored ones.
struct ShipUpgradeStats {
    std::optional<int> m_health;
    std::optional<float> m_reliability;
    std::optional<int> m_reactorPowerUnits;
    std::optional<int> m_shieldHealth;
    std::optional<float> m_shieldRechargeEfficiency;
    std::optional<float> m_shieldRechargeDelayModifier;
    std::optional<float> m_medBayCapacity;
    std::optional<float> m_medBaySpeed;
    // An engine's flight figures.
    std::optional<float> m_engineMaxSpeed;
    std::optional<float> m_rotateAcceleration;
    std::optional<float> m_evasionRateMax;
    std::optional<float> m_effectivenessWhenDamagedMultiplier;
};

class ShipUpgradeItemBase;

class ShipInteriorServices : public engine::InstallableService<ShipInteriorServices> {
public:
    virtual ~ShipInteriorServices() = default;

    // Mission control: one of the mission's spawned crew stands in the room (a ShipRoomArea).
    virtual bool IsSpawnedCrewInRoom(const engine::Component* room) const { return false; }
    // Localisation: the display text of a language key.
    virtual std::string GetNamedText(const std::string& key) const { return key; }
    // Flight: the player ship is in its Landed state.
    virtual bool IsShipLanded() const { return false; }
    // Missions: the current area blocks call-in skills (escape pods cannot launch there).
    virtual bool DoesAreaBlockCallInSkills() const { return false; }
    // Missions: the current area holds a black hole.
    virtual bool IsInBlackHoleArea() const { return false; }
    // Flight: the player ship's world velocity.
    virtual engine::Vector3 GetShipVelocity() const { return {}; }
    // Fire on board: burning fires aboard; whether a square of the ship's grid burns; a fire at
    // spread level 0 on a square.
    virtual int GetOnBoardFireCount() const { return 0; }
    virtual bool IsFireSquareBurning(const engine::Component* ship, int x, int z) const { return false; }
    virtual void SpawnFireOnSquare(const engine::Component* ship, int x, int z) {}
    // Mission control: whether system overlays are shown at all.
    virtual bool ShouldShowSystemUIOverlays() const { return true; }
    // Campaign: the item equipped in an upgrade slot (a scene component), if any.
    virtual ShipUpgradeStats GetEquippedUpgrade(const engine::Component* slot) const { return {}; }
    // Campaign: the item itself (the ship record's, else the layout's default); nullptr outside a
    // campaign or for a slot without one.
    virtual ShipUpgradeItemBase* GetEquippedItem(const engine::Component* slot) const { return nullptr; }
    // Campaign: the ship record names an item for the slot that no catalogue knows (the record
    // keeps the name; what the slot arms stays empty).
    virtual bool NamesUnknownItem(const engine::Component* slot) const { return false; }
    // Missions: the enemy health multiplier of the mission, and the difficulty setting's own.
    virtual float GetEnemyHealthMultiplier(bool useDockerMultiplier) const { return 1.0f; }
    virtual float GetDifficultyEnemyHealthMultiplier() const { return 1.0f; }
    // Combat: an enemy disable beam holds this beam-disableable system (a scene component).
    virtual bool IsDisabledByBeam(const engine::Component* beamDisableSystem) const { return false; }
    // Missions: the state of an objective, and whether a damageable hierarchy is destroyed.
    virtual bool IsObjectiveComplete(const engine::Component* objective) const { return false; }
    virtual bool IsDamageableHierarchyDestroyed(const engine::Component* hierarchy) const { return false; }

    // Combat: the EMP disables every target ship of both teams, every mine in space (pushed from
    // the source, the player ship moving at shipVelocity) and every on-board combatant.
    virtual void DisableFromEMP(float seconds, const engine::Vector3& source, const engine::Vector3& shipVelocity) {}

    // Dynamic difficulty.
    // The difficulty adjustment in 0..1; negative when there is none.
    virtual float GetDifficultyAdjust01() const { return -1.0f; }
    virtual void AddBalanceInfluence(float difficulty, float weight, float lifetime, const std::string& name) {}
    virtual void SetBalanceInfluencerValue(const engine::Component* influencer, float value) {}
    // Crew speech and the ship computer's lines ("SubCritical", "Critical", "ShieldSystem",
    // "OxygenSystem", "GravitySystem"). By default they reach the scene's speech triggers and ship
    // computer, when it has them.
    virtual void RaiseSpeechTrigger(ShipSpeechTrigger trigger, const std::string& text);
    virtual void ShipComputerSpeech(const std::string& line);
    // Presentation: flashes, rumble, music.
    virtual void Flash(const engine::Component* source, SystemFlash kind) {}
    virtual void KickHitRumble() {}
    // Flight: a push on the player ship at a world point.
    virtual void KickShip(const engine::Vector3& force, const engine::Vector3& at) {}
    // Flight: the exhaust effect of an engine model spawned under this node (inactive children
    // included) drives that side's exhaust of the motion controller; nothing when it has none.
    virtual void TakeEngineExhaust(engine::Component* motionController, bool right, engine::GameObject& model) {}
    virtual void KickLongShockRumble() {}
    virtual void SetMusicTrigger(const std::string& trigger, bool raised) {}
    virtual void EndMusicSelection() {}
    // The reactor explosion sequence; it calls onFinished when it is over. By default the scene's
    // PlayerShipReactorExplode plays it; without one the reactor is gone at once.
    virtual void ExplodeReactor(std::function<void()> onFinished);

    // The ship's loss as mission control and presentation play it: the player loses control
    // (selection, movement, panels, tagging, cameras blocked; nobody selected; cinematic mode; no
    // system overlays), the ship camera changes mode (4 and 5: the exterior views), mission end
    // detection pauses while the crew die, explosion effects and sphere damage go off, and hull
    // sections (scene components of combat) take direct damage.
    virtual void BeginShipLossPresentation() {}
    virtual void SetShipCameraMode(int mode) {}
    virtual void SetMissionEndPaused(bool paused) {}
    // Every spawned crew member on board the ship dies at once; those away from it are spared.
    virtual void StrikeDownCrewOnBoard() {}
    virtual void SpawnExplosionEffect(bool huge, const engine::Vector3& worldPosition) {}
    virtual void DoSphereDamage(const engine::Vector3& worldPosition, float splashSize, float damage) {}
    virtual void DamageHullSection(const engine::Component* section, float damage) {}
};
