// What the home base asks of the screens its areas open but that are built elsewhere: the briefing
// screen's reset and the ship-upgrade screen's first set-up. The screens implement these; the
// flow finds them on the components it is given.
#pragma once

#include <string>

namespace engine {
class Template;
}
class AreaData;
class CampaignMissionData;

class BattleStationBriefingScreenHook {
public:
    virtual ~BattleStationBriefingScreenHook() = default;
    virtual void Reset() = 0;
    // nullptr: no mission chosen.
    virtual void SelectMission(CampaignMissionData* mission) = 0;
    // The hologram over the briefing table with its caption's language key.
    virtual void SetHologram(engine::Template* hologram, const std::string& textKey) = 0;
    // Every route preview reset to no mission, and only those of the start area shown.
    virtual void ShowRoutePreviewsFor(const AreaData* startArea) = 0;
};

// The debriefing screen's own camera, switched off (no fade) by a cutscene's numbered camera.
class BattleStationDebriefingCameraHook {
public:
    virtual ~BattleStationDebriefingCameraHook() = default;
    virtual void SwitchCameraOff() = 0;
};

class BattleStationShipUpgradeScreenHook {
public:
    virtual ~BattleStationShipUpgradeScreenHook() = default;
    virtual void SetUpInitial() = 0;
    // The campaign's ship on the model again and the model shown (after a loss); the model hidden
    // (a destroyed ship's debriefing).
    virtual void ResetShip() {}
    virtual void HideShip() {}
};
