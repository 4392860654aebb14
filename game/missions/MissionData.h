// A mission's data: the sector areas it spans, where it starts and where its target lies, the
// template of its scripted objects, which break events may happen out and back, and which crew may
// come. Missions are compared by identity (the very same data object), never by content.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/startup/GameModeData.h"

namespace engine {
class Template;
}

class AreaData;

class MissionData : public MissionDataBase {
public:
    // Every break event kind allowed.
    static constexpr int32_t c_allBreakEvents = 2147483647;

    struct MissionArea {
        AreaData* m_area = nullptr;
        void VisitFields(engine::FieldVisitor& v);
    };

    // A party of boarders that comes aboard from a docked ship at a set time of the mission.
    struct TimedBoarding {
        // Seconds of mission time after the ship is aboard the scene.
        float m_time = 0.0f;
        std::vector<engine::Template*> m_boarders;
        // Paths under the player ship: the docking point off the walkable floor, and the floor
        // point the boarders step onto.
        std::string m_startNode = "BoarderDock/Start";
        std::string m_endNode = "BoarderDock/End";
        void VisitFields(engine::FieldVisitor& v);
    };

    MissionData();
    void VisitFields(engine::FieldVisitor& v) override;

    AreaData* GetStartArea() const { return m_startArea; }
    AreaData* GetTargetArea() const { return m_targetArea; }
    const std::vector<MissionArea>& GetMissionAreas() const { return m_validAreas; }
    // The mission objects' template, loaded on demand; nullptr without one (or when it cannot be).
    engine::Template* GetMissionObjectsPrefabSoftReference() const;
    const std::string& GetMissionObjectsPath() const { return m_missionObjectsSoftReference; }
    bool ContainsHackingEvent() const { return m_containsHackingEvent; }
    bool ShouldRestrictCrew() const { return m_restrictCrew; }
    bool ShouldFullyConnectPathsOnMap() const { return m_fullyConnectPathsOnMap; }
    std::vector<AreaData*> GetAreas() const;
    bool AreaExistsInMission(const AreaData* area) const;
    std::vector<AreaData*>& GetAdditionalTargetAreas() { return m_additionalTargetAreas; }
    int32_t GetAllowedBreakEvents(bool missionComplete) const {
        return missionComplete ? m_allowedBreakEventsComplete : m_allowedBreakEventsOutwards;
    }
    bool AllowCrewMember(int i) const;
    // Whether crew member `i` of the campaign crew comes along.
    bool CrewMemberComes(int i) const { return !m_restrictCrew || AllowCrewMember(i); }

    virtual bool BlockCompletionAudio() const { return m_blockCompletionAudio; }
    virtual void DoMissionStartSpawns() {}
    virtual std::vector<engine::Template*> GetAdditionalMissionPrefabsSoftReference() const { return {}; }

    // Obsolete direct reference; each use logs.
    engine::Template* GetMissionObjectsPrefab() const;
    void SetMissionObjectsPrefab(engine::Template* prefab);

    void SetStartArea(AreaData* area) { m_startArea = area; }
    void SetTargetArea(AreaData* area) { m_targetArea = area; }
    void SetValidAreas(std::vector<MissionArea> areas) { m_validAreas = std::move(areas); }
    void SetRestrictions(bool restrict, std::vector<bool> flags) {
        m_restrictCrew = restrict;
        m_crewRestrictFlags = std::move(flags);
    }
    void SetAllowedBreakEvents(int32_t outwards, int32_t returnJourney) {
        m_allowedBreakEventsOutwards = outwards;
        m_allowedBreakEventsComplete = returnJourney;
    }

    AreaData* m_startArea = nullptr;
    std::vector<MissionArea> m_validAreas;
    AreaData* m_targetArea = nullptr;
    engine::Template* m_missionObjectsPrefab = nullptr;
    std::string m_missionObjectsSoftReference;  // content path of the template
    bool m_allowTractorBeamEvents = false;
    bool m_allowScanEvents = false;
    bool m_blockCompletionAudio = false;
    int32_t m_allowedBreakEventsOutwards = c_allBreakEvents;
    int32_t m_allowedBreakEventsComplete = c_allBreakEvents;
    bool m_containsHackingEvent = false;
    bool m_restrictCrew = false;
    std::vector<bool> m_crewRestrictFlags;
    bool m_fullyConnectPathsOnMap = false;
    std::vector<AreaData*> m_additionalTargetAreas;
    std::vector<TimedBoarding> m_timedBoardings;
};
