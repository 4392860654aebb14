// The mission's side of the random break events: the schedule that says which balance evaluations
// may fire one (three patterns of eight, rotated), and the weighted choice of an event from the game
// mode's list, filtered by kind, context and the mission's repeat rules. Events not chosen lately
// weigh more each time they are passed over; those counts live in the campaign save.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "game/missions/encounters/MissionManagerEventList.h"

class SaveData;

class MissionRandomEvents {
public:
    struct EventSpawnInfo {
        bool m_doBreakSpawn = false;
    };
    // What the break event asks for.
    struct Request {
        int32_t m_allowedEventTypes = 0;
        int32_t m_context = 0;
        bool m_ignoreAlwaysEnemies = false;
        bool m_prioritiseGivesHackCode = false;
        bool m_prioritiseUseHackCode = false;
        bool m_medBayPartDepleted = false;
    };
    // The facts of the mission the filters read.
    struct Situation {
        bool m_hasRescuableCrew = false;
        bool m_cargoBayFull = false;
        bool m_inStartArea = false;
        // Jumps of the fastest route from the current area to the start area.
        int m_jumpsToStart = 0;
    };

    static constexpr float c_initialBloat = 1.05f;
    static constexpr float c_useCodeBias = 32.0f;
    static constexpr float c_giveCodeBias = 4.0f;

    bool ShouldDoEventThisTime();
    void MoveEventCounterOn(bool didEvent);
    const std::deque<EventSpawnInfo>& GetSpawnInfo();
    int GetNumEventsThisMission() const { return m_numEventsThisMission; }
    // One of the three patterns rotated `rotation` times (the schedule's draws, given).
    void GenerateEventSpawnList(int pattern, int rotation);

    // The event chosen and recorded (repeat mask, spawned identifiers, times-since-selected), or
    // nullptr when none passes the filters: then nothing is recorded.
    const MissionManagerEventList::MissionRandomEventSpawn* ChooseRandomEvent(const MissionManagerEventList& list,
                                                                              const Request& request,
                                                                              const Situation& situation,
                                                                              SaveData* save);
    // The environmental add-on after an event that combines, chosen and recorded; nullptr with none.
    const MissionManagerEventList::AdditionalEnvironmentalSpawn* ChooseEnvironmental(
        const MissionManagerEventList& list, const Request& request, SaveData* save);

    bool Passes(const MissionManagerEventList::MissionRandomEventSpawn& e, const Request& request,
                const Situation& situation) const;
    // The weight of the choice: base weight x bloat^times-since-selected x the hack-code bias.
    float WeightOf(const MissionManagerEventList::MissionRandomEventSpawn& e, const Request& request,
                   const SaveData* save) const;

    int32_t GetRepeatMask() const { return m_repeatMaskRandomEvents; }
    const std::vector<std::string>& GetEventsSpawnedThisMission() const { return m_eventsSpawnedThisMission; }

private:
    void GenerateIfEmpty();
    float Bias(const MissionManagerEventList::MissionRandomEventSpawn& e, const Request& request,
               const SaveData* save) const;

    float m_timesSinceSelectedRandomBloat = c_initialBloat;
    int32_t m_repeatMaskRandomEvents = 0;
    std::vector<std::string> m_eventsSpawnedThisMission;
    std::deque<EventSpawnInfo> m_eventSpawnsForMission;
    int m_numEventsThisMission = 0;
};
