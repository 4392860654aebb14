/*
 * Answers from the target manager's enemy team list, and reports no enemy ships while there is no
 * target manager.
 */
#include "game/combat/services/MissionCombatGameSpeedSafety.h"

#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetManager.h"

VX_REGISTER_COMPONENT(MissionCombatGameSpeedSafety);

bool MissionCombatGameSpeedSafety::AnyEnemyShips() const {
    const TargetManager* targets = TargetManager::InstanceDontFetch();
    return targets && !targets->GetTargetList(TargetManager::TargetType::EnemyTeam).empty();
}
