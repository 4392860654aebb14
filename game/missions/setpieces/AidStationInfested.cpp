/*
 * The scene takes about six and a half seconds: it goes cinematic, plays the speech, holds the
 * cargo bay door open, spawns the boarders two seconds in and lets the door go four seconds later.
 * Positions come from Resolve, which prefers the placed transforms and falls back on named nodes
 * of the player's ship. The door being held is remembered in m_heldDoor, so that both the scene
 * and OnDisable can release it.
 */
#include "game/missions/setpieces/AidStationInfested.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/missions/events/MissionEventAction.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(AidStationInfested);

void AidStationInfested::VisitFields(engine::FieldVisitor& v) {
    AidStation::VisitFields(v);
    engine::Field(v, "m_missionSpeechOnDiscoverInfested", m_missionSpeechOnDiscoverInfested);
    engine::Field(v, "m_boardersToSpawn", m_boardersToSpawn);
    engine::Field(v, "m_startingPosition", m_startingPosition);
    engine::Field(v, "m_walkToPositions", m_walkToPositions);
    engine::Field(v, "m_shipStartingNodes", m_shipStartingNodes);
    engine::Field(v, "m_shipWalkToNodes", m_shipWalkToNodes);
}

// Placed handles that no longer resolve are dropped, and a single live one is enough to keep the
// ship nodes out: the two sources are never mixed. Names the ship does not have are skipped, so
// the result can be shorter than either list, or empty.
std::vector<engine::Transform*> AidStationInfested::Resolve(
    const std::vector<engine::Handle<engine::Transform>>& placed, const std::vector<std::string>& shipNodes) {
    std::vector<engine::Transform*> out;
    for (const auto& handle : placed)
        if (engine::Transform* t = handle.Get()) out.push_back(t);
    if (!out.empty()) return out;
    const ShipSystems* ship = PlayerShip();
    if (!ship) return out;
    for (const std::string& name : shipNodes)
        if (engine::Transform* t = ship->GetTransform().Find(name)) out.push_back(t);
    return out;
}

std::vector<EnemyBoarderController*> AidStationInfested::SpawnBoarders() {
    std::vector<EnemyBoarderController*> boarders;
    ShipSystems* ship = PlayerShip();
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    const std::vector<engine::Transform*> starts = Resolve(m_startingPosition, m_shipStartingNodes);
    const std::vector<engine::Transform*> ends = Resolve(m_walkToPositions, m_shipWalkToNodes);
    if (!ship || !content) return boarders;
    // Besides reporting the missing setup, this keeps the modulo below from dividing by zero.
    if (starts.empty() || ends.empty()) {
        engine::Log::Error("Infested aid station: no start or walk-to position for its boarders");
        return boarders;
    }
    for (size_t i = 0; i < m_boardersToSpawn.size(); ++i) {
        const engine::Template* boarder = m_boardersToSpawn[i];
        if (!boarder) continue;
        // The copy is created under the ship's object, so the boarder belongs to the ship's
        // hierarchy and not to the station's.
        engine::GameObject* copy = content->Instantiate(*boarder, &ship->GetGameObject());
        CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
        EnemyBoarderController* controller = EnemyBoarderController::Of(avatar);
        if (!controller) {
            engine::Log::Error("Infested aid station: a boarder template makes no boarder");
            // A copy without a boarder controller is of no use to the scene and is destroyed here,
            // so it does not stay behind aboard the ship.
            if (engine::Runtime* runtime = engine::Runtime::TryCurrent(); copy && runtime) runtime->Destroy(copy);
            continue;
        }
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->SetNavMeshArea(ship->GetDefaultNavMeshArea());
        // Positions are shared out by index: with three boarders, two starts and one end, the
        // starts used are 0, 1, 0 and the end is 0 each time. A null template still uses up its
        // index.
        controller->StartBoarding(*starts[i % starts.size()], *ends[i % ends.size()]);
        controller->SetStartWait(c_boarderStartWait);
        boarders.push_back(controller);
    }
    return boarders;
}

engine::Routine AidStationInfested::PlayScene() {
    SetCinematic(true);
    if (MissionEventAction* speech = m_missionSpeechOnDiscoverInfested.Get()) speech->PerformAction();
    HoldDoorOpen(true);
    co_await engine::WaitSeconds(2.0);
    SpawnBoarders();
    co_await engine::WaitSeconds(4.0);
    HoldDoorOpen(false);
    co_await engine::WaitSeconds(0.5);
    SetCinematic(false);
}

void AidStationInfested::OnDisable() {
    // The door goes first, while m_heldDoor still names it; if the scene had already released it,
    // this call does nothing.
    HoldDoorOpen(false);
    AidStation::OnDisable();
}

void AidStationInfested::HoldDoorOpen(bool hold) {
    if (hold) {
        const ShipSystems* ship = PlayerShip();
        m_heldDoor = ship ? ship->GetCargoBayDoor() : nullptr;
        if (ShipExternalDoor* door = m_heldDoor.Get()) {
            door->SetBreachBlocked(true);
            door->RequestOpen();
        }
        return;
    }
    if (ShipExternalDoor* door = m_heldDoor.Get()) {
        // The release goes to the remembered door and not to a fresh lookup, so the door that was
        // blocked and asked to open is the one let go, whatever ship is current by now.
        door->SetBreachBlocked(false);
        door->EndOpenRequest();
    }
    m_heldDoor = nullptr;
}
