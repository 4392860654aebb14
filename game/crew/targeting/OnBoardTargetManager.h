// The scene's registry of on-board combat targets: characters by team, the ship systems boarders
// attack, the sites where bombs may be planted and the sites bomb bots walk to. The components
// belong to their scene objects; the lists hold handles (a target destroyed without leaving reads
// empty, and every reader skips it) and keep insertion order, which the finders rely on for ties.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/frame/core/Singleton.h"

class OnBoardSystemTarget;
class OnBoardBombTarget;
class OnBoardBombBotTarget;
class ITacticalGridTarget;
class OnBoardCombatShipTacticalGrid;

class OnBoardTargetManager : public OstervaineCommon::Singleton<OnBoardTargetManager> {
public:
    using TargetList = std::vector<engine::Handle<OnBoardTarget>>;

    // Hands the scene's tactical grid its occupants, the registered character targets: at start,
    // and again at a registration when the ship and its grid came later.
    void Start() override { HookGrid(); }
    void HookGrid();

    // No check for duplicates; enemies to the enemy list, any other team to the player list.
    void RegisterTarget(OnBoardTarget* target);
    // The first occurrence only.
    void RemoveTarget(OnBoardTarget* target);
    const TargetList& GetTargetsFor(OnBoardTarget::TargetTeam team) const;
    // Enemies first, then players.
    TargetList GetAllTargets() const;

    void RegisterSystemTarget(OnBoardSystemTarget* target);
    void RemoveSystemTarget(OnBoardSystemTarget* target);
    void RegisterSystemBombableTarget(OnBoardBombTarget* target);
    void RemoveSystemBombableTarget(OnBoardBombTarget* target);
    void RegisterBombBotTarget(OnBoardBombBotTarget* target);
    void RemoveBombBotTarget(OnBoardBombBotTarget* target);
    const std::vector<engine::Handle<OnBoardSystemTarget>>& GetPlayerShipSystemTarget() const {
        return m_playerShipSystemTarget;
    }
    const std::vector<engine::Handle<OnBoardBombTarget>>& GetPlayerShipBombTargets() const {
        return m_playerShipBombableTargets;
    }
    const std::vector<engine::Handle<OnBoardBombBotTarget>>& GetPlayerShipBombBotTargets() const {
        return m_playerShipBombBotTargets;
    }

    // Every live character target, for the tactical grid's occupancy pass.
    void CollectGridTargets(std::vector<ITacticalGridTarget*>& out) const;

    TargetList m_playerTargets;
    TargetList m_enemyTargets;
    std::vector<engine::Handle<OnBoardSystemTarget>> m_playerShipSystemTarget;
    std::vector<engine::Handle<OnBoardBombTarget>> m_playerShipBombableTargets;
    std::vector<engine::Handle<OnBoardBombBotTarget>> m_playerShipBombBotTargets;

private:
    engine::Handle<OnBoardCombatShipTacticalGrid> m_hookedGrid;
};
