/*
 * Plays through a combat leg unattended, as one routine that Start sets going. Run takes off,
 * waits for normal flight, jumps, raises the crew, pauses, shifts reactor power and then keeps
 * tagging enemies until the target list is empty. The order matters because each stage works on
 * what is present when it is reached, and objects can disappear during the waits between stages. A
 * run that finds no ship to fly ends early with an error and never counts as completed.
 */
#include "game/missions/autotest/AutoTestFullWeapons.h"

#include <string>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/npc/NonPlayerShip.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/ship/hull/ShipShieldDamageable.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(AutoTestFullWeapons);

namespace {

// Wait between the jump and crew stage and the reactor stage, in seconds.
constexpr float c_settleSeconds = 5.0f;
// The reactor's systems in list order: units go from these to the weapons (system 1).
constexpr int c_weaponsSystem = 1;
// Indexes into the reactor's system list, used one per pass in this order.
constexpr int c_takenFrom[] = {3, 0, 2};

// Each link from the hub to the ship may be absent, and any gap gives nullptr, which Run reports
// as no ship.
ShipSystems* Ship() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

void TagEveryEnemy() {
    if (const TargetManager* targets = TargetManager::Instance())
        for (TargetIdentifier* enemy : targets->GetTargetList(TargetManager::TargetType::EnemyTeam)) enemy->SetTagged();
}

}  // namespace

void AutoTestFullWeapons::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_maxPower", m_maxPower);
    engine::Field(v, "m_maxLevel", m_maxLevel);
    engine::Field(v, "m_jumpTo", m_jumpTo);
}

void AutoTestFullWeapons::Start() { StartRoutine(Run()); }

engine::Routine AutoTestFullWeapons::Run() {
    ShipSystems* ship = Ship();
    auto* flight = ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
    if (!ship || !flight) {
        DebugLogWrapper::LogError("AutoTestFullWeapons: no player ship to fly");
        co_return;
    }
    // The routine is suspended across frames, in which the ship may be destroyed. Handles are
    // checked again after a wait, where the raw pointers could dangle.
    engine::Handle<ShipSystems> shipHandle(ship);
    engine::Handle<PlayerShipMotionControl> flightHandle(flight);
    flight->StartTakeOff();
    for (const auto& shield : ship->GetShields())
        if (ShipShieldDamageable* s = shield.Get()) s->SetOverdrive(true);
    // Also ends if the flight control is gone, so the run does not hang on a lost ship.
    while (flightHandle.Get() && flightHandle->GetCurrentState() != CurrentShipState::NormalFlight)
        co_await engine::NextFrame();

    // With no area given, the run stays where it is and goes on to the next stages.
    if (AreaManager* areas = AreaManager::Instance(); areas && m_jumpTo) {
        areas->JumpToArea(m_jumpTo);
        areas->SetPlaceInformation(m_jumpTo);
    }
    if (m_maxLevel)
        if (const ContextControl* hub = ContextControl::Instance(); hub && hub->GetCrewSpawner())
            for (const auto& avatar : hub->GetCrewSpawner()->GetSpawnedCrew())
                if (const CharacterAvatar* a = avatar.Get())
                    if (CrewMemberData* data = a->GetCrewMemberData(); data && data->GetRolePrimary())
                        data->GetRolePrimary()->ModifyXP(c_maxLevelExperience);
    co_await engine::WaitSeconds(c_settleSeconds);

    if (m_maxPower && shipHandle.Get())
        if (ShipReactor* reactor = shipHandle->GetShipReactor()) {
            const auto& systems = reactor->GetAllSystems();
            // An index past the end of the list gives nullptr, so a reactor with fewer systems is
            // not read out of bounds.
            auto system = [&](int i) { return i < static_cast<int>(systems.size()) ? systems[i].Get() : nullptr; };
            // Three passes, each with one decrease and then one increase: systems 3, 0 and 2 are
            // each lowered once and system 1 is raised three times.
            for (int from : c_takenFrom) {
                if (ReactorDrivenSystem* taken = system(from)) reactor->DecreasePowerToSystem(taken);
                if (ReactorDrivenSystem* weapons = system(c_weaponsSystem))
                    reactor->IncreasePowerToSystem(weapons, false);
            }
        }
    TagEveryEnemy();
    co_await engine::NextFrame();

    // Waves still to come are tagged as they arrive, or the run would wait on them for ever.
    while (const TargetManager* targets = TargetManager::Instance()) {
        // Checked before tagging, so a list that is already empty finishes the run at once. The
        // loop also ends if the target manager goes away, and that counts as completed too.
        if (targets->GetTargetList(TargetManager::TargetType::EnemyTeam).empty()) break;
        TagEveryEnemy();
        co_await engine::NextFrame();
    }
    m_completed = true;
    DebugLogWrapper::Log(std::string(c_completedLog) + std::to_string(engine::Time::GameTime()));
}
