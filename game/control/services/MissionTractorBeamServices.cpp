/*
 * Connects the tractor beam's objects to the ship's grid, its fires and the crew spawner, which
 * are looked up again on each call. A pod's passenger is first made and seated in the pod by one
 * call, then released onto the ship's nav mesh by a later one. Boarders skip the pod's seat and
 * are placed straight onto the ship's nav mesh. When a needed part is missing, the calls answer
 * false or null, or do nothing.
 */
#include "game/control/services/MissionTractorBeamServices.h"

#include <iterator>
#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"

VX_REGISTER_COMPONENT(MissionTractorBeamServices);

namespace {
// The ship's tactical grid, which the fire manager holds.
const OnBoardCombatShipTacticalGrid* ShipGrid() {
    OnBoardFireManager* fires = MissionSceneParts::Fires();
    if (!fires) return nullptr;
    // Runs on every lookup before the grid handle is read, so Initialise has to tolerate repeated
    // calls.
    fires->Initialise();
    return fires->m_onBoardGrid.Get();
}
}  // namespace

// The centre is in the ship's local space, like the position passed in. It is written only on
// success, so on false the caller's value is untouched.
bool MissionTractorBeamServices::GetGridSquareCentre(const engine::Vector3& shipLocalPosition,
                                                     engine::Vector3& centre) const {
    const OnBoardCombatShipTacticalGrid* grid = ShipGrid();
    const ShipGridSquare* square = grid ? grid->GetGridSquare(shipLocalPosition) : nullptr;
    if (!square) return false;
    centre = square->m_shipLocalCentrePosition;
    return true;
}

// The offset is added after the conversion to ship space, so it follows the ship's axes however
// the ship is turned: a point that converts to (4, 0, 10) with offset (0, 0, -2) looks up the
// square at (4, 0, 8).
bool MissionTractorBeamServices::StartFireAt(const engine::Vector3& worldPosition,
                                             const engine::Vector3& shipLocalOffset) {
    const ShipSystems* ship = MissionSceneParts::Ship();
    const OnBoardCombatShipTacticalGrid* grid = ShipGrid();
    const ShipGridSquare* square =
        ship && grid ? grid->GetGridSquare(ship->GetTransform().InverseTransformPoint(worldPosition) + shipLocalOffset)
                     : nullptr;
    // A square is found only through the fire manager's own grid, so the manager is known to exist
    // here. The result is false when there is no square or the fire does not start.
    return square && MissionSceneParts::Fires()->SpawnFire(square->m_gridX, square->m_gridZ, 0);
}

namespace {
// The pods name no occupant role yet: a generated member of a role drawn from the catalogue.
std::unique_ptr<CrewMemberData> GeneratePassengerRecord() {
    const CrewRoleCatalogue* roles = CrewRoleCatalogue::Instance();
    if (!roles || roles->GetAllCrewRoles().empty()) return nullptr;
    auto role = roles->GetAllCrewRoles().begin();
    // The roles are stepped through from the first by a random offset, as they are entries of a
    // keyed container and not indexed.
    std::advance(role, engine::SharedRandom::Range(0, static_cast<int32_t>(roles->GetAllCrewRoles().size())));
    return role->second ? CrewMemberData::NormalToUltraRare(*role->second, false) : nullptr;
}
}  // namespace

// Null, or a pod of another type, fails the cast and gives null, which makes the caller fall back
// to a generated record.
const CrewMemberData* MissionTractorBeamServices::PodPassengerRecord(const engine::Component* pod) const {
    const auto* authored = dynamic_cast<const TractorBeamEscapePod*>(pod);
    return authored ? authored->GetCrewMemberDataOverride() : nullptr;
}

engine::Component* MissionTractorBeamServices::SpawnPodPassenger(engine::Component* pod,
                                                                 engine::Transform* alignmentNode,
                                                                 engine::Component* seat, bool dynamic) {
    CrewSpawner* spawner = MissionSceneParts::Crew();
    // A pod given its crew member carries a copy of that record; others a generated one.
    const CrewMemberData* chosen = PodPassengerRecord(pod);
    // Copying leaves the pod's own record alone and gives the spawner one it can own. If
    // generating fails, the null record goes on to SpawnPassenger, which logs an error and returns
    // null, so this method returns null too.
    std::unique_ptr<CrewMemberData> record =
        chosen ? std::make_unique<CrewMemberData>(*chosen) : GeneratePassengerRecord();
    CharacterAvatar* passenger = spawner ? spawner->SpawnPassenger(std::move(record)) : nullptr;
    if (!passenger) return nullptr;
    engine::Transform& body = passenger->GetTransform();
    if (alignmentNode) {
        body.SetParent(alignmentNode, false);
        body.SetLocalPosition({});
        body.SetLocalRotation(engine::Quaternion::Identity);
    }
    // A seat that is null or no Station fails the cast; the passenger then stays at the node,
    // unseated and with its scale unchanged.
    auto* station = dynamic_cast<Station*>(seat);
    if (CharacterInMissionController* controller = passenger->GetInMissionController(); controller && station)
        controller->EnterStation(station, true, nullptr);
    if (station && !dynamic) {
        const float scale = station->GetCrewMemberRootScale();
        body.SetLocalScale({scale, scale, scale});
    }
    return passenger;
}

void MissionTractorBeamServices::BringPassengerAboard(engine::Component* passenger) {
    auto* avatar = dynamic_cast<CharacterAvatar*>(passenger);
    const ShipSystems* ship = MissionSceneParts::Ship();
    if (!avatar || !ship) return;
    // The ship's nav mesh area is in place before the seat is left, so the passenger already
    // belongs to the ship when it gets up.
    if (CharacterMovementController* movement = avatar->GetMovementController())
        movement->SetNavMeshArea(ship->GetDefaultNavMeshArea());
    CharacterInMissionController* controller = avatar->GetInMissionController();
    if (Station* seat = avatar->GetCurrentStation(); controller && seat) controller->LeaveStation(seat, false, false);
}

bool MissionTractorBeamServices::IsLegendaryOrUltraRare(const engine::Component* passenger) const {
    const auto* avatar = dynamic_cast<const CharacterAvatar*>(passenger);
    const CrewMemberData* record = avatar ? avatar->GetCrewMemberData() : nullptr;
    return record && (record->GetRarity() == CrewMemberData::Rarity::UltraRare ||
                      record->GetRarity() == CrewMemberData::Rarity::Legendary);
}

engine::Component* MissionTractorBeamServices::SpawnBoarder(engine::Template* boarder,
                                                            engine::Transform* alignmentNode) {
    ShipSystems* ship = MissionSceneParts::Ship();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!boarder || !alignmentNode || !ship || !content) return nullptr;
    engine::GameObject* copy = content->Instantiate(*boarder, &ship->GetGameObject());
    CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    // Without a movement controller there is nothing to place: the avatar is returned as created,
    // or null if the template made no character.
    if (!movement) return avatar;
    movement->SetNavMeshArea(ship->GetDefaultNavMeshArea());
    // The warp happens between lock and unlock so that no other movement runs while the boarder is
    // being placed. Its target is given in the ship's local space.
    movement->LockMovement(nullptr, nullptr);
    movement->WarpToPosition(ship->GetTransform().InverseTransformPoint(alignmentNode->GetPosition()),
                             alignmentNode->GetRotation());
    movement->UnlockMovementToDefault(false);
    if (EnemyBoarderController* controller = EnemyBoarderController::Of(avatar))
        controller->SetStartWait(c_boarderStartWait);
    return avatar;
}
