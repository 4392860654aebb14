/*
 * Decides when a random event is due and which one it is. The schedule is a queue of flags whose
 * head answers the next request; it is filled on first use and turned by the caller's report of
 * what happened. The choice is a separate path: filter the list, draw by weight, then record the
 * result in the mission's repeat state and in the save. ShouldDoEventThisTime changes nothing
 * beyond that first fill, so a caller must report through MoveEventCounterOn for the schedule to
 * advance.
 */
#include "game/missions/encounters/MissionRandomEvents.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/math/SharedRandom.h"
#include "game/frame/persistence/SaveData.h"

namespace {
// Each row holds three events in eight slots, so the rate is the same whichever is drawn. The
// queue is circular: in the second row the last and first slots are neighbours and give two events
// in a row.
constexpr std::array<std::array<bool, 8>, 3> c_patterns{{
    {true, false, false, true, false, false, true, false},
    {true, false, false, true, false, false, false, true},
    {true, false, true, false, false, false, true, false},
}};

// Grows by a power of the count: with 1.05 and three passes the factor is about 1.158. No save or
// a count of zero gives 1, which leaves the weight unchanged.
float Bloat(float bloat, const SaveData* save, const std::string& identifier) {
    const int32_t count = save ? save->GetTimesSinceSelected(identifier) : 0;
    return count > 0 ? std::pow(bloat, static_cast<float>(count)) : 1.0f;
}
}  // namespace

// Appends to the queue, so it expects an empty one. The rotation moves slots from the front to the
// back: pattern 1 turned by 7 starts at its last slot and reads 1 1 0 0 1 0 0 0.
void MissionRandomEvents::GenerateEventSpawnList(int pattern, int rotation) {
    pattern = std::clamp(pattern, 0, static_cast<int>(c_patterns.size()) - 1);
    for (bool b : c_patterns[static_cast<size_t>(pattern)]) m_eventSpawnsForMission.push_back({b});
    for (int i = 0; i < rotation; ++i) {
        m_eventSpawnsForMission.push_back(m_eventSpawnsForMission.front());
        m_eventSpawnsForMission.pop_front();
    }
}

void MissionRandomEvents::GenerateIfEmpty() {
    if (!m_eventSpawnsForMission.empty()) return;
    // Drawn into a local first: two draws within one argument list would run in an unspecified
    // order, and the same random sequence could then give different schedules.
    const int pattern = engine::SharedRandom::Range(0, 3);
    GenerateEventSpawnList(pattern, engine::SharedRandom::Range(0, 8));
}

bool MissionRandomEvents::ShouldDoEventThisTime() {
    GenerateIfEmpty();
    return m_eventSpawnsForMission.front().m_doBreakSpawn;
}

void MissionRandomEvents::MoveEventCounterOn(bool didEvent) {
    GenerateIfEmpty();
    // A scheduled event that was blocked keeps its place until one actually fires.
    if (didEvent == m_eventSpawnsForMission.front().m_doBreakSpawn) {
        m_eventSpawnsForMission.push_back(m_eventSpawnsForMission.front());
        m_eventSpawnsForMission.pop_front();
    }
    // Counts events that fired, including one forced while the head was false, which leaves the
    // queue where it is.
    if (didEvent) ++m_numEventsThisMission;
}

const std::deque<MissionRandomEvents::EventSpawnInfo>& MissionRandomEvents::GetSpawnInfo() {
    GenerateIfEmpty();
    return m_eventSpawnsForMission;
}

bool MissionRandomEvents::Passes(const MissionManagerEventList::MissionRandomEventSpawn& e, const Request& request,
                                 const Situation& situation) const {
    // One shared bit is enough for the kind, while the context must fit completely: a request of
    // 0b011 against allowed contexts 0b001 leaves 0b010 and is rejected.
    if ((e.m_breakEventType & request.m_allowedEventTypes) == 0) return false;
    if ((request.m_context & ~e.m_allowedContexts) != 0) return false;
    if (request.m_ignoreAlwaysEnemies && e.m_alwaysHasEnemies) return false;
    if (e.m_blockIfRescuableCrew && situation.m_hasRescuableCrew) return false;
    if (e.m_blockIfCargoBayFull && situation.m_cargoBayFull) return false;
    // Applies on the return journey alone. The start area is tested by its own flag because the
    // jump comparison matches exactly 1 and not 0.
    if ((request.m_context & BreakEventFlags::IsReturnJourney) && e.m_blockIfOneJumpFromHome &&
        (situation.m_inStartArea || situation.m_jumpsToStart == 1))
        return false;
    if (e.m_unrepeatableSelfOnly && std::find(m_eventsSpawnedThisMission.begin(), m_eventsSpawnedThisMission.end(),
                                              e.m_identifier) != m_eventsSpawnedThisMission.end())
        return false;
    // Groups are bits, so one spent event shuts out all entries sharing a bit with it. Group 0 has
    // no bits and is never shut out here.
    if ((e.m_repeatableGroup & m_repeatMaskRandomEvents) != 0) return false;
    if (e.m_requiresMedBayPartDepleted && !request.m_medBayPartDepleted) return false;
    return true;
}

float MissionRandomEvents::WeightOf(const MissionManagerEventList::MissionRandomEventSpawn& e, const Request& request,
                                    const SaveData* save) const {
    return e.m_chanceWeight * Bias(e, request, save);
}

float MissionRandomEvents::Bias(const MissionManagerEventList::MissionRandomEventSpawn& e, const Request& request,
                                const SaveData* save) const {
    // The give-code bias is set after the use-code one, so an entry with both ends with it.
    float local = 1.0f;
    // The biases replace each other and don't multiply: with both flags and both requests the
    // result is 4, neither 32 nor 128.
    if (e.m_usesHackCode && request.m_prioritiseUseHackCode) local = c_useCodeBias;
    if (e.m_providesHackCode && request.m_prioritiseGivesHackCode) local = c_giveCodeBias;
    return Bloat(m_timesSinceSelectedRandomBloat, save, e.m_identifier) * local;
}

const MissionManagerEventList::MissionRandomEventSpawn* MissionRandomEvents::ChooseRandomEvent(
    const MissionManagerEventList& list, const Request& request, const Situation& situation, SaveData* save) {
    // Holds pointers into the list's own entries, so the result stays valid only while the list is
    // left unchanged.
    std::vector<const MissionManagerEventList::MissionRandomEventSpawn*> candidates;
    for (const auto& e : list.GetMissionRandomEventSpawns())
        if (Passes(e, request, situation)) candidates.push_back(&e);
    if (candidates.empty()) return nullptr;
    // The callback returns the bias alone; m_chanceWeight is not part of it.
    const auto* chosen =
        RandomWeighting::GetRandomFromSet(candidates, [&](const auto* e) { return Bias(*e, request, save); });
    m_repeatMaskRandomEvents |= chosen->m_repeatableGroup;
    m_eventsSpawnedThisMission.push_back(chosen->m_identifier);
    // Runs over the whole list and not just the candidates, so entries the filters rejected also
    // count as passed over. The chosen one is recognised by address, not by identifier.
    if (save)
        for (const auto& e : list.GetMissionRandomEventSpawns())
            save->UpdateTimesSinceSelected(e.m_identifier, &e == chosen);
    return chosen;
}

// Filters by kind and context only, and leaves the repeat mask and the spawned identifiers
// untouched, so an add-on can be chosen repeatedly in one mission. Its save counts are kept under
// the environmental identifier.
const MissionManagerEventList::AdditionalEnvironmentalSpawn* MissionRandomEvents::ChooseEnvironmental(
    const MissionManagerEventList& list, const Request& request, SaveData* save) {
    std::vector<const MissionManagerEventList::AdditionalEnvironmentalSpawn*> candidates;
    for (const auto& e : list.GetAdditionalEnvironmentalSpawns())
        if ((e.m_breakEventType & request.m_allowedEventTypes) != 0 && (request.m_context & ~e.m_allowedContexts) == 0)
            candidates.push_back(&e);
    if (candidates.empty()) return nullptr;
    const auto* chosen = RandomWeighting::GetRandomFromSet(candidates, [&](const auto* e) {
        return Bloat(m_timesSinceSelectedRandomBloat, save, e->m_environmentalOnlyIdentifier);
    });
    if (save)
        for (const auto& e : list.GetAdditionalEnvironmentalSpawns())
            save->UpdateTimesSinceSelected(e.m_environmentalOnlyIdentifier, &e == chosen);
    return chosen;
}
