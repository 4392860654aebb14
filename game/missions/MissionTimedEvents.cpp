/*
 * Runs a mission clock each frame and starts the listed boardings as their times come. The frame
 * update finds the mission and the ship, then hands each due event to the boarding step, which
 * copies the boarder templates under the ship and sends them from one docking node to the other.
 * The clock and the index of the next boarding are the whole state, and nothing here resets
 * either.
 */
#include "game/missions/MissionTimedEvents.h"

#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(MissionTimedEvents);

// Null when there is no game state, no current mission or mission data of another type; Update
// then does nothing for that frame.
const MissionData* MissionTimedEvents::CurrentMission() {
    const CurrentGameState* state = CurrentGameState::InstanceDontFetch();
    const CurrentGameState::CurrentMissionInfo* info = state ? state->GetCurrentMissionData() : nullptr;
    return info ? dynamic_cast<const MissionData*>(info->m_missionData) : nullptr;
}

void MissionTimedEvents::Update() {
    const MissionData* mission = CurrentMission();
    ShipSystems* ship = MissionSceneParts::Ship();
    // The clock stands still on these returns too, so it also stops once the last boarding has
    // started.
    if (!mission || !ship || m_done >= mission->m_timedBoardings.size()) return;
    m_time += static_cast<float>(engine::Time::DeltaTime());
    // Several boardings can start in one frame. An entry listed behind a later one waits for it:
    // with times 30 and 10, both start at 30.
    while (m_done < mission->m_timedBoardings.size() && mission->m_timedBoardings[m_done].m_time <= m_time) {
        // The index moves on before the boarding runs, so an event that brings nobody is spent and
        // not tried again.
        const size_t came = StartBoarding(*ship, mission->m_timedBoardings[m_done++]).size();
        engine::Log::Info("Timed boarding at " + std::to_string(static_cast<int>(m_time)) +
                          " s: " + std::to_string(came) + " boarders come aboard");
    }
}

std::vector<EnemyBoarderController*> MissionTimedEvents::StartBoarding(ShipSystems& ship,
                                                                       const MissionData::TimedBoarding& event) {
    std::vector<EnemyBoarderController*> boarders;
    const engine::Transform* start = ship.GetTransform().Find(event.m_startNode);
    const engine::Transform* end = ship.GetTransform().Find(event.m_endNode);
    engine::ContentLibrary* content = engine::ContentLibrary::Current();
    if (!start || !end) {
        // With both nodes absent, the start node is the one named.
        engine::Log::Error("Timed boarding: the ship has no docking point '" +
                           (start ? event.m_endNode : event.m_startNode) + "'");
        return boarders;
    }
    if (!content) return boarders;
    for (engine::Template* boarder : event.m_boarders) {
        if (!boarder) continue;
        engine::GameObject* copy = content->Instantiate(*boarder, &ship.GetGameObject());
        CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
        EnemyBoarderController* controller = EnemyBoarderController::Of(avatar);
        if (!controller) {
            engine::Log::Error("Timed boarding: a boarder template makes no boarder");
            // Removes the copy, which would otherwise stay under the ship as an object nobody
            // controls.
            if (engine::Runtime* runtime = engine::Runtime::TryCurrent(); copy && runtime) runtime->Destroy(copy);
            continue;
        }
        // Area and start wait are set before StartBoarding sets the boarder going.
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->SetNavMeshArea(ship.GetDefaultNavMeshArea());
        controller->SetStartWait(c_boarderStartWait);
        controller->StartBoarding(*start, *end);
        boarders.push_back(controller);
    }
    return boarders;
}
