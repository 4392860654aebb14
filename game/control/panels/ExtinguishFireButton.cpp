/*
 * Decides whether a firefighting order can be offered, builds that order, and draws the walk to
 * the nearest fire. Away team mode splits the work: with the team out, fires are looked up on the
 * level, otherwise through the fire manager of the player's ship, reached by way of the hub.
 * Nothing is cached between calls, so availability, order and preview each look up the fires
 * afresh and can differ if a fire starts or dies in between. The preview also counts burning
 * people, which availability aboard ship does not.
 */
#include "game/control/panels/ExtinguishFireButton.h"

#include <limits>

#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/fire/CharacterInstructionExtinguishFire.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/fire/OnBoardFirePiece.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ExtinguishFireButton);

namespace {

// Null as soon as the hub, its ship source or the ship itself is absent, so callers test one
// pointer instead of three.
ShipSystems* PlayerShip() {
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    const PlayerShipSource* ship = hub ? hub->GetShipSpawner() : nullptr;
    return ship ? ship->GetShipSystems() : nullptr;
}

OnBoardFireManager* MissionFires() { return OnBoardFireManager::FromShip(PlayerShip()); }

}  // namespace

bool ExtinguishFireButton::IsAvailable(const CharacterAvatar& character) const {
    // Out on a level, whatever burns there.
    if (AwayTeamModeState::IsAwayTeamMode())
        return CharacterInstructionExtinguishFire::GetNearestLevelFire(character.GetTransform().GetPosition()) !=
               nullptr;
    // Burning characters alone do not count: only fires on the ship's grid.
    const OnBoardFireManager* fires = MissionFires();
    return fires && !fires->GetAllFires().empty();
}

std::shared_ptr<InstructionBase> ExtinguishFireButton::MakeOrder(CharacterAvatar& character) const {
    if (AwayTeamModeState::IsAwayTeamMode())
        return std::make_shared<CharacterInstructionExtinguishFire>(
            &character,
            CharacterInstructionExtinguishFire::GetNearestLevelFire(character.GetTransform().GetPosition()));
    // Aboard ship the order receives the fire manager and no particular fire, so the fire shown by
    // the preview does not bind it.
    return std::make_shared<CharacterInstructionExtinguishFire>(&character, false, MissionFires());
}

IFire* ExtinguishFireButton::GetNearestFire() const {
    CharacterAvatar* character = GetCharacter();
    return character ? GetNearestFire(*character) : nullptr;
}

// The first candidate is the grid fire and burning people then compete with it. If that fire lies
// 6 units away, a burning crew member at 4 replaces it, while one at exactly 6 does not, because
// the comparison is strict.
IFire* ExtinguishFireButton::GetNearestFire(CharacterAvatar& character) {
    const engine::Vector3 at = character.GetTransform().GetPosition();
    if (AwayTeamModeState::IsAwayTeamMode()) return CharacterInstructionExtinguishFire::GetNearestLevelFire(at);
    IFire* nearest = nullptr;
    float d = std::numeric_limits<float>::max();
    if (const OnBoardFireManager* fires = MissionFires())
        if (OnBoardFirePiece* fire = fires->GetFireNearest(&character, true)) {
            nearest = fire;
            // The fire was picked by the manager, but its distance is measured again in a straight
            // line so that it compares on equal terms with the people below.
            d = (fire->GetTransform().GetPosition() - at).Magnitude();
        }
    // A burning person counts by a straight line, the character itself included.
    const auto consider = [&](const std::vector<engine::Handle<CharacterAvatar>>& people) {
        for (const auto& handle : people) {
            CharacterAvatar* person = handle.Get();
            CharacterFireController* burning = person ? person->GetFireController() : nullptr;
            const CharacterMovementController* movement = person ? person->GetMovementController() : nullptr;
            // Someone without a fire or movement controller, or off the ship, is passed over; the
            // handle itself may also have gone null.
            if (!burning || !burning->IsOnFire() || !movement || !movement->IsOnBoardShip()) continue;
            const float distance = (person->GetTransform().GetPosition() - at).Magnitude();
            // With no candidate yet the first burning person is taken whatever the distance; after
            // that d always belongs to the current nearest.
            if (!nearest || distance < d) {
                nearest = burning;
                d = distance;
            }
        }
    };
    const ContextControl* hub = ContextControl::InstanceDontFetch();
    if (const CrewSpawner* spawner = hub ? hub->GetCrewSpawner() : nullptr) {
        consider(spawner->GetSpawnedCrew());
        consider(spawner->GetSpawnedPassengers());
    }
    return nearest;
}

// Without a ship the point comes back unchanged, still in world space.
engine::Vector3 ExtinguishFireButton::WorldToShipLocal(const engine::Vector3& point) {
    const ShipSystems* ship = PlayerShip();
    return ship ? ship->GetTransform().InverseTransformPoint(point) : point;
}

void ExtinguishFireButton::ShowPath(CharacterAvatar& character, bool flash) const {
    IFire* fire = GetNearestFire(character);
    ContextControl* hub = ContextControl::InstanceDontFetch();
    const ShipSystems* ship = PlayerShip();
    if (!fire || !hub || !ship) return;
    engine::Vector3 target = WorldToShipLocal(fire->GetTransform().GetPosition());
    // Flattened only after the conversion, so it is the ship's own vertical that is dropped,
    // however the ship is turned in the world.
    target.y = 0.0f;
    hub->DoShowPath(target, ship->GetDefaultNavMeshArea(), target, flash);
}

// Also fine when no path is showing a target, since it only asks the hub, if there is one, to hide
// the preview.
void ExtinguishFireButton::EndPreview() {
    if (ContextControl* hub = ContextControl::InstanceDontFetch()) hub->HidePathPreview();
}
