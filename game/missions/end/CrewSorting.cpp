#include "game/missions/end/CrewSorting.h"

CrewEndFate GetCrewEndFate(const CrewEndFacts& m) {
    if (m.m_inStartArea) {
        if (m.m_health == CrewEndHealth::Dead) return CrewEndFate::Dead;
        // Floating outside with nothing to breathe; the station the ship is landed at has air.
        if (!m.m_onBoardShip && !m.m_atLandableStation && !m.m_inEscapePod && !m.m_wearsSpaceSuit)
            return CrewEndFate::Dead;
        return CrewEndFate::Survivor;
    }
    // Left behind in another area: only a pod drifting there can still be picked up.
    if (m.m_onBoardShip || !m.m_inEscapePod) return CrewEndFate::Dead;
    if (m.m_health != CrewEndHealth::Normal) return CrewEndFate::Dead;
    if (m.m_podUnretrievable) return CrewEndFate::Dead;
    return CrewEndFate::Missing;
}

CrewEndSorting SortCrewAtMissionEnd(const std::vector<CrewEndFacts>& crew) {
    CrewEndSorting result;
    for (const CrewEndFacts& member : crew) {
        switch (GetCrewEndFate(member)) {
            case CrewEndFate::Dead:
                result.m_deadCrew.push_back(member.m_data);
                break;
            case CrewEndFate::Missing: {
                const auto& chance = member.m_recoveryChanceAtHops;
                result.m_missingCrew[member.m_data] = chance ? chance(member.m_jumpsFromStart) : 0.0f;
                result.m_missingCrewBase[member.m_data] = chance ? chance(1) : 0.0f;
                break;
            }
            case CrewEndFate::Survivor:
                break;
        }
    }
    return result;
}
