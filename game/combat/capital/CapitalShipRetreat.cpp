/*
 * Copies the enemy team's target list into handles, then orders each ship that still exists, and
 * whose playlist permits it, to flee.
 */
#include "game/combat/capital/CapitalShipRetreat.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "game/combat/npc/NonPlayerShipStandardAIPlaylist.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"

void CapitalShipRetreat::SendEnemiesFleeing() {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets) return;
    // A fleeing ship may leave the registry while we walk it.
    std::vector<engine::Handle<TargetIdentifier>> enemies;
    for (TargetIdentifier* t : targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam)) enemies.emplace_back(t);
    for (const auto& handle : enemies) {
        TargetIdentifier* enemy = handle.Get();
        // Empty when the ship went away during the Flee of one before it.
        if (!enemy) continue;
        auto* playlist = enemy->GetGameObject().GetComponent<NonPlayerShipStandardAIPlaylist>();
        // Enemies without this playlist are passed over.
        if (playlist && playlist->CanFlee()) playlist->Flee();
    }
}
