#include "app/MissionSoakRun.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/autotest/AutoTestFullWeapons.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

ShipSystems* Ship() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

PlayerShipMotionControl* Flight() {
    ShipSystems* ship = Ship();
    return ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
}

const MissionData* LoadedMission() {
    const MissionManager* missions = MissionManager::Instance();
    return missions && missions->IsMissionLoaded() ? missions->GetCurrentMission() : nullptr;
}

// The player gave the mission up and the way home is listed: nothing is left to fight for.
bool AbortedWithTheWayHome() {
    const ContextControl* hub = ContextControl::Instance();
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    return hub && hub->HasRequestedAbortMission() && objectives && objectives->HasReturnToBaseObjective();
}

}  // namespace

void MissionSoakRun::Update(engine::Runtime& runtime) {
    switch (m_stage) {
        case Stage::WaitingForTakeOff: {
            const PlayerShipMotionControl* flight = Flight();
            if (!LoadedMission() || !flight || flight->GetCurrentState() != CurrentShipState::NormalFlight) break;
            if (AbortedWithTheWayHome())
                ReturnHome();
            else
                StartFight(runtime);
            break;
        }
        case Stage::Fighting: {
            // The soak run puts the shields in overdrive, which makes them take no harm: on the
            // mission road the ship lives on its own shields, so a fight can be lost.
            if (ShipSystems* ship = Ship())
                for (const auto& shield : ship->GetShields())
                    if (ShipShieldDamageable* s = shield.Get()) s->SetOverdrive(false);
            const AutoTestFullWeapons* soak = m_soak.Get();
            const ObjectiveManager* objectives = ObjectiveManager::Instance();
            if (soak && soak->IsCompleted() && objectives && objectives->HasReturnToBaseObjective()) {
                ReturnHome();
            } else if (AbortedWithTheWayHome()) {
                // Given up mid-fight: the soak run stops where it is and the ship goes home.
                if (AutoTestFullWeapons* running = m_soak.Get()) runtime.Destroy(&running->GetGameObject());
                m_soak = nullptr;
                ReturnHome();
            }
            break;
        }
        case Stage::ComingHome:
            TagTheBeacon(runtime);
            break;
        case Stage::Landing:
            break;
    }
}

void MissionSoakRun::StartFight(engine::Runtime& runtime) {
    const MissionData* mission = LoadedMission();
    auto* soak = runtime.CreateGameObject("AutoTestFullWeapons")->AddComponent<AutoTestFullWeapons>();
    soak->m_jumpTo = mission->GetTargetArea();
    m_soak = engine::Handle<AutoTestFullWeapons>(soak);
    m_stage = Stage::Fighting;
    DebugLogWrapper::Log("[SOAK] The soak run takes the ship to " +
                         (soak->m_jumpTo ? soak->m_jumpTo->GetName() : std::string("no target area")));
}

void MissionSoakRun::ReturnHome() {
    m_stage = Stage::ComingHome;
    const MissionData* mission = LoadedMission();
    AreaManager* areas = AreaManager::Instance();
    AreaData* start = mission ? mission->GetStartArea() : nullptr;
    if (!areas || !start) {
        DebugLogWrapper::LogError("[SOAK] No start area to bring the ship back to");
        return;
    }
    if (areas->GetCurrentArea() == start) {
        // Given up before leaving: the beacon is right there.
        DebugLogWrapper::Log("[SOAK] The mission is given up in " + start->GetName() + "; the ship lands");
        return;
    }
    areas->JumpToArea(start);
    areas->SetPlaceInformation(start);
    // Where a ship coming back through the start area's first gate appears, facing inward: the
    // same place and heading whatever the fight did to the ship.
    JumpGate* gate = nullptr;
    if (const AreaInformation* info = areas->GetCurrentAreaInformation())
        for (HyperspaceWaypoint* record : info->GetAllWaypoints())
            if (!gate && record) gate = record->GetGameObject().GetComponent<JumpGate>();
    if (PlayerShipMotionControl* flight = Flight(); flight && gate)
        flight->WarpToPosition(gate->GetIncomingSpawnPosition(), -gate->GetForwardDirection());
    DebugLogWrapper::Log(
        std::string(AbortedWithTheWayHome() ? "[SOAK] The mission is given up" : "[SOAK] The fight is won") +
        "; the ship is back in " + start->GetName());
}

void MissionSoakRun::TagTheBeacon(engine::Runtime& runtime) {
    // The beacon may refuse for a frame or two after the arrival (enemies left behind still
    // counted): it is asked again each frame.
    LandingNavigationObject* beacon = runtime.FindObjectOfType<LandingNavigationObject>();
    if (!beacon || !beacon->TryTag()) return;
    m_stage = Stage::Landing;
    DebugLogWrapper::Log("[SOAK] The home station's landing beacon is tagged");
}
