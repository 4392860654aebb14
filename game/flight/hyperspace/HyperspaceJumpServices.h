// What a jump asks of the mission above flight: which area a gate leads to and whether the
// mission has it open, the gate back from the arrival area, the area change itself with its
// arrival banner, the route hint, the jump's music, and the hazard warning.
// Areas are opaque here: only the mission knows what they are. Without a mission there is no
// area: gates stay as the scene set them and a jump changes nothing but the ship.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/InstallableService.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class JumpGate;

using HyperspaceArea = const void*;

class HyperspaceJumpServices : public engine::InstallableService<HyperspaceJumpServices> {
public:
    virtual ~HyperspaceJumpServices() = default;

    virtual HyperspaceArea GetCurrentArea() const { return nullptr; }
    virtual HyperspaceArea GetTargetArea(const JumpGate& gate) const { return nullptr; }
    virtual HyperspaceArea GetHomeArea(const JumpGate& gate) const { return nullptr; }
    // Whether the mission has the gate open (Available) or shut (Disabled), and its lock; none
    // when the mission does not manage this gate.
    virtual std::optional<bool> IsGateOpenInMission(const JumpGate& gate) const { return std::nullopt; }
    virtual bool IsGateLockedInMission(const JumpGate& gate) const { return false; }
    // Hidden areas' gates are never shown.
    virtual bool IsHiddenArea(HyperspaceArea area) const { return false; }
    virtual std::optional<engine::Vector2> GetMapPosition(HyperspaceArea area) const { return std::nullopt; }
    virtual std::string GetAreaName(HyperspaceArea area) const { return {}; }

    // The loaded area's gate that leads to `to`, or none (the area is not loaded or has no gate).
    virtual JumpGate* FindGate(HyperspaceArea in, HyperspaceArea to) const { return nullptr; }
    virtual bool IsAreaLoaded(HyperspaceArea area) const { return false; }
    virtual void SetPlaceInformation(HyperspaceArea area) {}
    virtual void JumpToArea(HyperspaceArea area) {}
    // World positions of the area's centre points, possibly none.
    virtual std::vector<engine::Vector3> GetCentralPoints(HyperspaceArea area) const { return {}; }
    virtual engine::Transform* GetCurrentSpawningHierarchy(bool permanent) const { return nullptr; }
    // A wormhole's timer object, left in the area it led to, learns the area it leads on to.
    virtual void SetUpWormholeTimer(engine::GameObject& timer, HyperspaceArea finalArea) {}

    // The route hint of a gate: the objective's target area, and the next area of the safest and
    // of the fastest route from the current area to it.
    virtual HyperspaceArea GetObjectiveTargetArea() const { return nullptr; }
    virtual HyperspaceArea GetSafestRouteNext(HyperspaceArea from, HyperspaceArea to) const { return nullptr; }
    virtual HyperspaceArea GetFastestRouteNext(HyperspaceArea from, HyperspaceArea to) const { return nullptr; }
    virtual bool HasReturnToBaseObjective() const { return false; }
    virtual bool IsCommsStationManned() const { return false; }

    // The departure's music for the area ahead.
    virtual void TriggerHyperjumpMusic(HyperspaceArea target) {}
    // The arrival: the escape achievement when an enemy still gave chase.
    virtual void OnJumpedAwayFromEnemies() {}
    // The arrival area's hazard warning: whether it is still to be shown, and showing it.
    virtual bool ShouldShowHazardWarning(HyperspaceArea area) const { return false; }
    virtual void ShowHazardWarning(HyperspaceArea area) {}
};
