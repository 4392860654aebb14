/*
 * Ends a fight by making enemy ships flee or by destroying them. Each action works on a snapshot
 * of the enemy team's target list and looks up each ship again just before acting on it.
 * MissionEventWorld does the actual fleeing and destroying. Destruction is spread over time: one
 * routine waits, takes the snapshot, starts a further routine per ship, and then incapacitates the
 * boarders.
 */
#include "game/missions/events/MissionEventActionFleeAllEnemies.h"

#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Handle.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/missions/events/MissionEventWorld.h"

VX_REGISTER_COMPONENT(MissionEventActionFleeAllEnemies);
VX_REGISTER_COMPONENT(MissionEventActionFleeFighter);
VX_REGISTER_COMPONENT(MissionEventActionDestroyAllEnemies);

namespace {
// A copy: fleeing and destroyed ships may leave the live list while it is walked.
std::vector<engine::Handle<TargetIdentifier>> Enemies() {
    std::vector<engine::Handle<TargetIdentifier>> enemies;
    if (const TargetManager* targets = TargetManager::Instance())
        for (TargetIdentifier* t : targets->GetTargetList(TargetManager::TargetType::EnemyTeam))
            enemies.emplace_back(t);
    return enemies;
}
}  // namespace

void MissionEventActionFleeAllEnemies::PerformAction() {
    MissionEventWorld& world = MissionEventWorld::Get();
    for (const auto& handle : Enemies())
        if (TargetIdentifier* t = handle.Get(); t && world.HasShipController(t)) world.Flee(t);
}

// Picks the one ship with the greatest active timer among those that have a ship controller, flee
// on hold-off and are not fleeing yet. Timers of 12, 40 and 40 choose the second ship, since a tie
// does not replace it.
void MissionEventActionFleeFighter::PerformAction() {
    MissionEventWorld& world = MissionEventWorld::Get();
    TargetIdentifier* chosen = nullptr;
    float longest = 0.0f;  // so a ship whose timer is 0 is never chosen
    for (const auto& handle : Enemies()) {
        TargetIdentifier* t = handle.Get();
        if (!t || !world.HasShipController(t) || !world.FleesOnHoldOff(t) || world.IsFleeing(t)) continue;
        const float timer = world.GetActiveTimer(t);
        if (timer > longest) {
            longest = timer;
            chosen = t;
        }
    }
    if (chosen) world.Flee(chosen);
}

void MissionEventActionDestroyAllEnemies::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_initialDelay", m_initialDelay);
    engine::Field(v, "m_minExplodeDelay", m_minExplodeDelay);
    engine::Field(v, "m_maxExplodeDelay", m_maxExplodeDelay);
}

void MissionEventActionDestroyAllEnemies::PerformAction() {
    if (IsActiveAndEnabled()) StartRoutine(DestroyAll());
}

namespace {
// The handle is taken by value so the coroutine owns its copy; the caller's list is gone by the
// time the wait ends.
engine::Routine DestroyAfter(engine::Handle<TargetIdentifier> target, float seconds) {
    co_await engine::WaitSeconds(seconds);
    if (TargetIdentifier* t = target.Get()) MissionEventWorld::Get().DoDestroy(t);
}
}  // namespace

engine::Routine MissionEventActionDestroyAllEnemies::DestroyAll() {
    // The wait comes before the snapshot, so ships that join during the delay are destroyed too.
    co_await engine::WaitSeconds(m_initialDelay);
    for (const auto& enemy : Enemies())
        StartRoutine(DestroyAfter(enemy, engine::SharedRandom::Range(m_minExplodeDelay, m_maxExplodeDelay)));
    // Reached right after the ship routines start, not after they finish, so the boarders fall
    // while ships may still be waiting to explode.
    const OnBoardTargetManager* onBoard = OnBoardTargetManager::Instance();
    if (!onBoard) co_return;
    // Gathered first and acted on afterwards, so incapacitating one boarder cannot disturb the
    // walk over the manager's targets.
    std::vector<engine::Handle<CharacterHealthState>> boarders;
    for (const auto& target : onBoard->GetTargetsFor(OnBoardTarget::TargetTeam::EnemyTeam))
        if (const OnBoardTarget* t = target.Get())
            if (CharacterHealthState* health = t->GetHealthState()) boarders.emplace_back(health);
    for (const auto& boarder : boarders)
        if (CharacterHealthState* health = boarder.Get()) health->InstantIncapacitate(true);
}
