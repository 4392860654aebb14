/*
 * Moves a passenger out of alerted rooms and ends once enough calm time has added up. Each run
 * first adds the frame time if the present room is calm, then checks the target room and draws a
 * new one if it is gone or alerted, and last takes a walking step. Reaching the target does not
 * end the instruction; only the calm time or a lack of calm rooms does, or a missing movement
 * controller.
 */
#include "game/crew/idle/CharacterInstructionDoRunAwayFromAlarm.h"

#include <vector>

#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/ship/navigation/PositionConverter.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/rooms/ShipRoomLookup.h"
#include "game/ship/stations/Station.h"

CharacterInstructionDoRunAwayFromAlarm::CharacterInstructionDoRunAwayFromAlarm(CharacterAvatar* characterAvatar,
                                                                               ShipRoomLookup* rooms)
    : CharacterInstructionBase(characterAvatar), m_rooms(rooms) {}

ShipRoomLookup* CharacterInstructionDoRunAwayFromAlarm::GetRooms() const {
    if (ShipRoomLookup* r = m_rooms.Get()) return r;
    // The room list found in the scene is kept in the mutable handle, so the search is repeated
    // only while that handle is empty.
    m_rooms = engine::SceneSlot<ShipRoomLookup>::FindActive();
    return m_rooms.Get();
}

void CharacterInstructionDoRunAwayFromAlarm::DoBegin() {
    CharacterAvatar* self = GetAvatar();
    CharacterInMissionController* controller = self ? self->GetInMissionController() : nullptr;
    if (Station* station = controller ? controller->GetCurrentStation() : nullptr)
        controller->LeaveStation(station, false, false);
    m_timeInRoom = 0.0f;
}

InstructionBaseRunResult CharacterInstructionDoRunAwayFromAlarm::Run() {
    CharacterAvatar* self = GetAvatar();
    CharacterMovementController* movement = self ? self->GetMovementController() : nullptr;
    if (!movement) return InstructionBaseRunResult::IsFinished;
    ShipRoomArea* here = movement->GetRoomArea();
    // Outside any room the clock stands still, and an alerted room pauses it without setting it
    // back.
    if (here && !here->IsShowingAlert()) {
        m_timeInRoom += static_cast<float>(engine::Time::DeltaTime());
        // The limit must be passed, not just met: at 0.25 s a tick, 20 calm ticks give exactly 5 s
        // and the 21st ends the run.
        if (m_timeInRoom > c_calmTime) return InstructionBaseRunResult::IsFinished;
    }
    ShipRoomArea* target = m_targetRoom.Get();
    // A target that stays calm is kept, so the passenger does not change direction with a new
    // random draw on every tick.
    if (!target || target->IsShowingAlert()) {
        std::vector<ShipRoomArea*> calm;
        if (ShipRoomLookup* rooms = GetRooms())
            for (const auto& room : rooms->GetAllRooms())
                if (room && !room->IsShowingAlert()) calm.push_back(room.Get());
        if (calm.empty()) {
            m_targetRoom = nullptr;
            return InstructionBaseRunResult::IsFinished;
        }
        // The draw is used as an index, so the check for an empty list has to come before it.
        target = calm[static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(calm.size())))];
        m_targetRoom = target;
        // The stored path leads to the former room and must not be reused for the new target.
        m_walkPath.Clear();
    }
    const engine::Vector3 goal = PositionConverter::WorldToNavMeshPoint(target->GetRoomPosition());
    movement->WalkTowardsWithThresholdIsFinished(&movement->GetWalkPath(goal, m_walkPath), c_walkThreshold, this,
                                                 false);
    return InstructionBaseRunResult::IsStillRunning;
}
