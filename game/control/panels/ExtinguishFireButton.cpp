#include "game/control/panels/ExtinguishFireButton.h"

#include "engine/core/TypeRegistry.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/fire/OnBoardFirePiece.h"

VX_REGISTER_COMPONENT(ExtinguishFireButton);

namespace {

OnBoardFireManager* MissionFires() {
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    const PlayerShipSource* ship = hub ? hub->GetShipSpawner() : nullptr;
    return OnBoardFireManager::FromShip(ship ? ship->GetShipSystems() : nullptr);
}

}  // namespace

bool ExtinguishFireButton::IsAvailable(const CharacterAvatar&) const {
    // Burning characters alone do not count: only fires on the ship's grid.
    const OnBoardFireManager* fires = MissionFires();
    return fires && !fires->GetAllFires().empty();
}

std::shared_ptr<InstructionBase> ExtinguishFireButton::MakeOrder(CharacterAvatar& character) const {
    // The instruction picks the fire it fights itself.
    return std::make_shared<CharacterInstructionExtinguishFire>(&character, false, MissionFires());
}
