/*
 * Answers the tip system by asking the mission's singletons afresh on each call, so no answer is
 * stored here. Each method looks up its manager or ship first and falls back when it is absent:
 * counts become zero and yes-or-no answers become false, except for the outward objectives, which
 * then count as remaining. The two tag counts share one helper that walks the enemy target list.
 */
#include "game/missions/MissionTipAnswers.h"

#include <utility>

#include "engine/core/TypeRegistry.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionTipAnswers);

namespace {

// Counts the listed enemy targets whose tag state equals the argument, so the tagged and untagged
// counts together cover each non-null entry once.
int CountEnemyTargets(bool tagged) {
    const TargetManager* targets = TargetManager::Instance();
    if (!targets) return 0;
    int count = 0;
    for (const TargetIdentifier* target : targets->GetTargetList(TargetIdentifier::TargetType::EnemyTeam))
        if (target && target->IsTagged() == tagged) ++count;
    return count;
}

}  // namespace

// Without a mission manager the handler is dropped and not kept for later, so the manager must
// exist before a caller subscribes.
void MissionTipAnswers::SubscribeMissionLoaded(std::function<void()> handler) {
    if (MissionManager* mission = MissionManager::Instance()) mission->OnMissionLoaded.Subscribe(std::move(handler));
}

bool MissionTipAnswers::IsMissionLoaded() const {
    const MissionManager* mission = MissionManager::Instance();
    return mission && mission->IsMissionLoaded();
}

int MissionTipAnswers::GetNumActiveEnemies() const {
    const TargetManager* targets = TargetManager::Instance();
    return targets ? targets->GetNumActiveEnemies() : 0;
}

int MissionTipAnswers::GetNumTaggedEnemyTargets() const { return CountEnemyTargets(true); }

int MissionTipAnswers::GetNumUntaggedEnemyTargets() const { return CountEnemyTargets(false); }

bool MissionTipAnswers::CurrentAreaHasAsteroids() const {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* current = areas ? areas->GetCurrentAreaInformation() : nullptr;
    return current && current->HasAsteroids();
}

bool MissionTipAnswers::IsCurrentAreaHazardous() const {
    const AreaManager* areas = AreaManager::Instance();
    const AreaData* current = areas ? areas->GetCurrentArea() : nullptr;
    return current && current->GetHazardousInformation() == AreaData::AreaMusicTypeHazardous::Hazardous;
}

bool MissionTipAnswers::IsOrbitingGateWithoutJumpPower() const {
    const ShipSystems* ship = PositionConverter::GetShipSystems();
    // A motion controller of another type fails the cast, and the answer is then false.
    const auto* flight = ship ? dynamic_cast<const PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
    if (!flight) return false;
    bool orbiting = false;
    bool fullPower = false;
    // The call fills both flags as well as answering, so it has to stand first in the condition.
    // The result is true just when the charge is refused, the ship is orbiting and power is short;
    // a refusal away from a gate gives false.
    return !flight->CanStartHyperspaceCharge(orbiting, fullPower) && orbiting && !fullPower;
}

bool MissionTipAnswers::IsMainShipEMPDisabled() const {
    const TargetManager* targets = TargetManager::Instance();
    const TargetIdentifier* ship = targets ? targets->GetPlayerShip() : nullptr;
    return ship && ship->IsDisabledFromEMP();
}

bool MissionTipAnswers::DoAnyOutwardsObjectivesRemain() const {
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    // A missing manager answers true here, the opposite of the other checks.
    return !objectives || objectives->DoAnyOutwardsMissionObjectivesRemain();
}
