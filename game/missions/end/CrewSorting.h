// Who of the crew comes home from a finished mission: each member is a survivor, dead, or missing
// in an escape pod with a chance of being picked up later. The facts of each member are gathered
// from the scene by the end detection; the sorting itself only reads them.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <vector>

class CrewMemberData;

enum class CrewEndHealth : int32_t { Normal = 0, Incapacitated = 1, Dead = 2 };

struct CrewEndFacts {
    CrewMemberData* m_data = nullptr;
    bool m_inStartArea = true;
    bool m_onBoardShip = false;
    // Down at the landable station the ship is landed at.
    bool m_atLandableStation = false;
    bool m_inEscapePod = false;
    bool m_wearsSpaceSuit = false;
    bool m_podUnretrievable = false;
    CrewEndHealth m_health = CrewEndHealth::Normal;
    // Jumps between the start area and the member's area (only read for the missing).
    int32_t m_jumpsFromStart = 0;
    // The pod's chance of being recovered this many jumps away (only read for the missing).
    std::function<float(int32_t hops)> m_recoveryChanceAtHops;
};

enum class CrewEndFate { Survivor, Dead, Missing };

struct CrewEndSorting {
    std::vector<CrewMemberData*> m_deadCrew;
    std::map<CrewMemberData*, float> m_missingCrew;
    std::map<CrewMemberData*, float> m_missingCrewBase;
};

CrewEndFate GetCrewEndFate(const CrewEndFacts& member);
// In list order; survivors are recorded nowhere (the crew less the dead and the missing).
CrewEndSorting SortCrewAtMissionEnd(const std::vector<CrewEndFacts>& crew);
