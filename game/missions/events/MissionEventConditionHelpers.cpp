/*
 * Counts the targets on the enemy team's list, or zero without a target manager, and narrows the
 * engine's frame time to float.
 */
#include "game/missions/events/MissionEventConditionHelpers.h"

#include "engine/core/Time.h"
#include "game/combat/targets/TargetManager.h"

size_t MissionEventConditionHelpers::EnemyCount() {
    const TargetManager* targets = TargetManager::Instance();
    return targets ? targets->GetTargetList(TargetManager::TargetType::EnemyTeam).size() : 0;
}

float MissionEventConditionHelpers::DeltaTime() { return static_cast<float>(engine::Time::DeltaTime()); }
