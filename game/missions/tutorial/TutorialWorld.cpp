/*
 * Walks from the ContextControl singleton to the live mission objects, testing each pointer on the
 * way and answering null, or an empty role, at the first one absent. The ship's parts are reached
 * through PlayerShip(), both role lookups compare through PrimaryRoleOf(), and both order lookups
 * share ItemOf(). Nothing is cached here, so a step that asks again sees the mission as it then
 * stands.
 */
#include "game/missions/tutorial/TutorialWorld.h"

#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// A null instruction is fine: dynamic_cast passes null through, so an idle runner gives no item,
// as does an order of another kind or one without a contract.
InteractiveItem* ItemOf(const InstructionBase* instruction) {
    const auto* use = dynamic_cast<const CharacterInstructionInteractWithItem*>(instruction);
    return use && use->GetContract() ? use->GetContract()->m_forItem.Get() : nullptr;
}

}  // namespace

ShipSystems* TutorialWorld::PlayerShip() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    return source ? source->GetShipSystems() : nullptr;
}

// Null also when the ship's motion controller is of another type, not just when there is no ship.
PlayerShipMotionControl* TutorialWorld::Flight() {
    const ShipSystems* ship = PlayerShip();
    return ship ? dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController()) : nullptr;
}

ShipNavigationSystem* TutorialWorld::Navigation() {
    const ShipSystems* ship = PlayerShip();
    return ship ? dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem()) : nullptr;
}

OnBoardFireManager* TutorialWorld::Fires() {
    const ShipSystems* ship = PlayerShip();
    return ship ? dynamic_cast<OnBoardFireManager*>(ship->GetFireManager()) : nullptr;
}

// Empty stands for no member, no record and no primary role alike, so callers can't tell these
// apart.
std::string TutorialWorld::PrimaryRoleOf(const CharacterAvatar* member) {
    const CrewMemberData* record = member ? member->GetCrewMemberData() : nullptr;
    const CrewMemberRoleData* role = record ? record->GetRolePrimary() : nullptr;
    return role ? role->GetRoleType() : std::string();
}

CharacterAvatar* TutorialWorld::CrewMemberOfRole(const std::string& role) {
    const ContextControl* hub = ContextControl::Instance();
    const CrewSpawner* crew = hub ? hub->GetCrewSpawner() : nullptr;
    // An empty role is refused because it would equal the empty answer PrimaryRoleOf() gives for a
    // member without a role.
    if (!crew || role.empty()) return nullptr;
    CharacterAvatar* found = nullptr;
    for (const auto& member : crew->GetSpawnedCrew())
        if (member && PrimaryRoleOf(member.Get()) == role) found = member.Get();
    return found;
}

CharacterAvatar* TutorialWorld::Selected() {
    const ContextControl* hub = ContextControl::Instance();
    return hub ? hub->GetCurrentlySelectedCrewCharacter() : nullptr;
}

bool TutorialWorld::SelectedIsRole(const std::string& role) {
    const CharacterAvatar* selected = Selected();
    // The null test keeps an empty role from matching when nobody is selected.
    return selected && PrimaryRoleOf(selected) == role;
}

InteractiveItem* TutorialWorld::FinalOrderTarget(const CharacterAvatar& member) {
    const InstructionRunner* runner = member.GetInstructionRunner();
    return runner ? ItemOf(runner->GetFinalInstruction()) : nullptr;
}

InteractiveItem* TutorialWorld::CurrentOrderTarget(const CharacterAvatar& member) {
    const InstructionRunner* runner = member.GetInstructionRunner();
    return runner ? ItemOf(runner->GetCurrentInstruction()) : nullptr;
}
