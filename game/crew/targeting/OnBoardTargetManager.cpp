/*
 * Keeps the lists of on-board targets, with characters split by team and ship systems, bomb sites
 * and bomb bot sites held apart. Registering appends a handle and removing erases the first match,
 * so each list stays in order of arrival. Character registration also connects the registry to the
 * tactical grid, which from then on pulls the live characters through a callback.
 */
#include "game/crew/targeting/OnBoardTargetManager.h"

#include <algorithm>

#include "engine/core/TypeRegistry.h"
#include "game/crew/boarders/OnBoardBombBotTarget.h"
#include "game/crew/boarders/OnBoardBombTarget.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/targeting/OnBoardSystemTarget.h"

VX_REGISTER_COMPONENT(OnBoardTargetManager);

namespace {
// Erasing shifts later entries down and keeps their order: removing A from A, B, A leaves B, A. An
// item not in the list changes nothing.
template <class T>
void RemoveFirst(std::vector<engine::Handle<T>>& list, T* item) {
    auto it = std::find(list.begin(), list.end(), engine::Handle<T>(item));
    if (it != list.end()) list.erase(it);
}
}  // namespace

// Does nothing while there is no grid, so a later call can still connect. The remembered grid
// prevents hooking the same one twice, and a different grid is hooked afresh.
void OnBoardTargetManager::HookGrid() {
    OnBoardCombatShipTacticalGrid* grid = OnBoardCombatShipTacticalGrid::Instance();
    if (grid && !(m_hookedGrid == grid)) {
        m_hookedGrid = grid;
        // The callback holds a handle, not a raw pointer, so a grid that outlives this manager
        // gets no targets instead of reaching a destroyed object.
        const engine::Handle<OnBoardTargetManager> self = this;
        grid->SetTargetSource([self](std::vector<ITacticalGridTarget*>& out) {
            if (const OnBoardTargetManager* manager = self.Get()) manager->CollectGridTargets(out);
        });
    }
}

void OnBoardTargetManager::RegisterTarget(OnBoardTarget* target) {
    if (!target) return;
    HookGrid();
    (target->GetTeam() == OnBoardTarget::TargetTeam::EnemyTeam ? m_enemyTargets : m_playerTargets).emplace_back(target);
}

// The team is read again here to pick the list, so it must be the same as at registration;
// otherwise the search runs in the wrong list and the entry stays.
void OnBoardTargetManager::RemoveTarget(OnBoardTarget* target) {
    if (!target) return;
    RemoveFirst(target->GetTeam() == OnBoardTarget::TargetTeam::EnemyTeam ? m_enemyTargets : m_playerTargets, target);
}

// Returns the live list, so a caller must not register or remove targets while looping over it.
const OnBoardTargetManager::TargetList& OnBoardTargetManager::GetTargetsFor(OnBoardTarget::TargetTeam team) const {
    return team == OnBoardTarget::TargetTeam::EnemyTeam ? m_enemyTargets : m_playerTargets;
}

// A copy, unaffected by later registrations and removals.
OnBoardTargetManager::TargetList OnBoardTargetManager::GetAllTargets() const {
    TargetList all = m_enemyTargets;
    all.insert(all.end(), m_playerTargets.begin(), m_playerTargets.end());
    return all;
}

// Unlike a character, a system target does not trigger the grid hook, since the grid is given
// characters only.
void OnBoardTargetManager::RegisterSystemTarget(OnBoardSystemTarget* target) {
    if (target) m_playerShipSystemTarget.emplace_back(target);
}
void OnBoardTargetManager::RemoveSystemTarget(OnBoardSystemTarget* target) {
    RemoveFirst(m_playerShipSystemTarget, target);
}
void OnBoardTargetManager::RegisterSystemBombableTarget(OnBoardBombTarget* target) {
    if (target) m_playerShipBombableTargets.emplace_back(target);
}
void OnBoardTargetManager::RemoveSystemBombableTarget(OnBoardBombTarget* target) {
    RemoveFirst(m_playerShipBombableTargets, target);
}
void OnBoardTargetManager::RegisterBombBotTarget(OnBoardBombBotTarget* target) {
    if (target) m_playerShipBombBotTargets.emplace_back(target);
}
void OnBoardTargetManager::RemoveBombBotTarget(OnBoardBombBotTarget* target) {
    RemoveFirst(m_playerShipBombBotTargets, target);
}

// Appends without clearing what the caller already has in the vector.
void OnBoardTargetManager::CollectGridTargets(std::vector<ITacticalGridTarget*>& out) const {
    for (const TargetList* list : {&m_enemyTargets, &m_playerTargets})
        for (const auto& h : *list)
            if (OnBoardTarget* t = h.Get()) out.push_back(t);
}
