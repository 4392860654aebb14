// The running mission's answers to a jump: the area manager's areas, the gate records it keeps
// beside each jump gate (target area, open or shut, lock), its routes and the objectives' target.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/flight/hyperspace/HyperspaceJumpServices.h"

class HyperspaceWaypoint;

class MissionAreaJumpServices : public MissionInstalledService<HyperspaceJumpServices> {
public:
    HyperspaceArea GetCurrentArea() const override;
    HyperspaceArea GetTargetArea(const JumpGate& gate) const override;
    HyperspaceArea GetHomeArea(const JumpGate& gate) const override;
    std::optional<bool> IsGateOpenInMission(const JumpGate& gate) const override;
    bool IsGateLockedInMission(const JumpGate& gate) const override;
    bool IsHiddenArea(HyperspaceArea area) const override;
    std::optional<engine::Vector2> GetMapPosition(HyperspaceArea area) const override;
    std::string GetAreaName(HyperspaceArea area) const override;

    JumpGate* FindGate(HyperspaceArea in, HyperspaceArea to) const override;
    bool IsAreaLoaded(HyperspaceArea area) const override;
    void SetPlaceInformation(HyperspaceArea area) override;
    void JumpToArea(HyperspaceArea area) override;
    std::vector<engine::Vector3> GetCentralPoints(HyperspaceArea area) const override;
    engine::Transform* GetCurrentSpawningHierarchy(bool permanent) const override;
    void SetUpWormholeTimer(engine::GameObject& timer, HyperspaceArea finalArea) override;

    HyperspaceArea GetObjectiveTargetArea() const override;
    HyperspaceArea GetSafestRouteNext(HyperspaceArea from, HyperspaceArea to) const override;
    HyperspaceArea GetFastestRouteNext(HyperspaceArea from, HyperspaceArea to) const override;
    bool HasReturnToBaseObjective() const override;
    void TriggerHyperjumpMusic(HyperspaceArea target) override;
    bool IsCommsStationManned() const override;
    void OnJumpedAwayFromEnemies() override;
    // An area with a hazard warns once per campaign.
    bool ShouldShowHazardWarning(HyperspaceArea area) const override;
    void ShowHazardWarning(HyperspaceArea area) override;

private:
    static HyperspaceWaypoint* Record(const JumpGate& gate);
};
