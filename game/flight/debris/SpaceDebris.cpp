/*
 * Scatters pieces of debris around a point, after choosing which debris sets may supply them.
 * SpawnDebris filters the sets by the kinds the caller asks for, SpawnRandomDebris by those the
 * current game mode allows. Both then hand the remaining sets to Spawn, which picks one for the
 * whole patch.
 */
#include "game/flight/SpaceDebris.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/flight/debris/SpaceDebrisSet.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/GameMode.h"

VX_REGISTER_COMPONENT(SpaceDebris);

void SpaceDebris::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_debrisSets", m_debrisSets); }

// Kinds are bit flags. A set with flags 3 holds kind 1 (3 & 1 is 1) but not 1 and 4 together (3 &
// 5 is 1, not 5).
bool SpaceDebris::HoldsEveryKind(int32_t setCategory, int32_t debrisType) {
    return (setCategory & debrisType) == debrisType;
}

// The set may have no flag outside the allowed ones: flags 3 against allowed 5 leave 2 over, so
// the set is refused. A set without flags passes any mode.
bool SpaceDebris::AllowedBy(int32_t setCategory, int32_t allowedCategories) {
    return (setCategory & ~allowedCategories) == 0;
}

SpaceDebris* SpaceDebris::Find() {
    engine::Runtime* runtime = engine::Runtime::TryCurrent();
    return runtime ? runtime->FindObjectOfType<SpaceDebris>() : nullptr;
}

void SpaceDebris::Spawn(const std::vector<const SpaceDebrisSet*>& sets, engine::Transform* parent,
                        const engine::Vector3& position, float radius, int numberOfObjects) {
    if (sets.empty()) return;
    const int count = static_cast<int>(sets.size());
    // The modulo brings an index past the end from m_randomIndex back into the list: 5 with 3 sets
    // becomes 2.
    const SpaceDebrisSet* set = sets[static_cast<size_t>(
        (m_randomIndex ? m_randomIndex(count) : engine::SharedRandom::Range(0, count)) % count)];
    for (int i = 0; i < numberOfObjects; ++i)
        set->SpawnRandom(position + engine::SharedRandom::InsideUnitSphere() * radius, parent, m_randomIndex);
}

void SpaceDebris::SpawnDebris(engine::Transform* parent, const engine::Vector3& position, float radius,
                              int numberOfObjects, int32_t debrisType) {
    std::vector<const SpaceDebrisSet*> sets;
    for (const SpaceDebrisSet* set : m_debrisSets)
        if (set && HoldsEveryKind(set->GetCategory(), debrisType)) sets.push_back(set);
    Spawn(sets, parent, position, radius, numberOfObjects);
}

void SpaceDebris::SpawnRandomDebris(engine::Transform* parent, const engine::Vector3& position, float radius,
                                    int numberOfObjects) {
    const CurrentGameState* state = CurrentGameState::Instance();
    const GameMode* mode = state ? state->GetCurrentGameMode() : nullptr;
    // Without a game mode nothing is allowed, so only sets that carry no flags get through.
    const int32_t allowed = mode ? mode->GetValidDebrisCategories() : 0;
    std::vector<const SpaceDebrisSet*> sets;
    for (const SpaceDebrisSet* set : m_debrisSets)
        if (set && AllowedBy(set->GetCategory(), allowed)) sets.push_back(set);
    Spawn(sets, parent, position, radius, numberOfObjects);
}
