// Decides when the running mission is over and hands the result to the home base. Each frame it
// looks at the player ship (landed at a station that ends the mission after a first take-off,
// the reactor gone, lost to a black hole, or an explicit end) and at the crew (all of those aboard
// or at a station down). Once it holds, the mission's presentation freezes, a short wait runs on
// scaled time (longer after a black hole), the finished mission's record is built with the crew
// sorted into survivors, dead and missing, and the home base loads with it. A mission ends once.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "engine/routines/Routine.h"
#include "game/control/hub/MissionEndSource.h"
#include "game/frame/core/Singleton.h"
#include "game/missions/end/CrewSorting.h"
#include "game/missions/end/MissionEndRecord.h"
#include "game/missions/objectives/MissionObjectiveReturnToBase.h"

class AreaData;
class AreaManager;
class CharacterAvatar;
class ShipSystems;

class MissionEndDetection : public OstervaineCommon::Singleton<MissionEndDetection>,
                            public MissionEndLandingServices,
                            public MissionEndSource {
public:
    static constexpr float c_endDelay = 3.0f;
    static constexpr float c_blackHoleEndDelay = 15.0f;
    static constexpr const char* c_blackHoleAchievement = "Spaghettification";
    // Starts the log line of the record once it is built.
    static constexpr const char* c_endLog = "[MISSION] Mission ended: ";

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

    // The black hole swallowed the ship: the end waits longer, and the achievement is awarded.
    void SetLostToBlackHole();
    // Ends the mission at the next check, whatever the ship does.
    void EndMissionNow() override;
    // While blocked a started end does not count down.
    void SetMissionEndBlocked(bool isBlocked) override { m_isBlocked = isBlocked; }
    // While paused no end starts, and a started one stands still.
    void SetPaused(bool paused) { m_pause = paused; }

    bool IsLostToBlackHole() const { return m_lostToBlackHole; }
    bool IsEndEarly() const { return m_endEarly; }
    bool IsEnding() const override { return m_isEnding; }
    bool IsBlocked() const { return m_isBlocked; }
    bool IsPaused() const { return m_pause; }
    float GetEndTimer() const { return m_endTimer; }
    float GetEndDelay() const { return m_endDelay; }

    // Landed, after the first take-off, at a station that ends the mission.
    bool IsLandedAtMissionEndStation() const override;
    // Whether the ship or the crew end the mission now (what the per-frame check asks).
    bool IsShipEndConditionMet() const;
    bool IsCrewEndConditionMet() const;

    // The record as it would be built now, the crew sorted (the end builds it once, at its end).
    MissionEndRecord BuildRecord() const;
    // The facts the crew sorting reads, for each spawned crew member in list order.
    std::vector<CrewEndFacts> GatherCrewFacts() const;

    // The area a member is in: the ship's, or for one off the ship, the area it was left in.
    AreaData* GetAreaOf(const CharacterAvatar& member) const;

    // Fired once, when the end sequence begins.
    engine::Event<> OnMissionEnding;

private:
    engine::Routine DoEnd();
    void StepEndTimer(float deltaTime);
    void OnEnterArea(AreaData* area);
    static ShipSystems* GetShip();

    bool m_lostToBlackHole = false;
    bool m_endEarly = false;
    bool m_isEnding = false;
    bool m_isBlocked = false;
    bool m_pause = false;
    float m_endTimer = 0.0f;
    float m_endDelay = c_endDelay;

    // Where crew members off the ship were left when the ship jumped on without them.
    std::unordered_map<const CharacterAvatar*, AreaData*> m_leftInArea;
    AreaData* m_shipArea = nullptr;
    engine::Handle<AreaManager> m_areaManager;
    engine::SubscriptionId m_enterAreaSubscription = 0;
};
