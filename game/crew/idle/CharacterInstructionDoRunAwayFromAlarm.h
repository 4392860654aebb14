// A passenger hurries away from alarms: it leaves its seat and heads for a room that shows no
// alert, and calms down once it has spent 5 s in alert-free rooms (counted over the whole flight,
// not per room). With every room alerted there is nowhere to run and it stops at once.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class ShipRoomArea;
class ShipRoomLookup;

class CharacterInstructionDoRunAwayFromAlarm : public CharacterInstructionBase {
public:
    static constexpr float c_calmTime = 5.0f;
    static constexpr float c_walkThreshold = 0.2f;

    // Without a lookup the scene's own room list is used.
    explicit CharacterInstructionDoRunAwayFromAlarm(CharacterAvatar* characterAvatar, ShipRoomLookup* rooms = nullptr);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    ShipRoomArea* GetTargetRoom() const { return m_targetRoom.Get(); }

    float m_timeInRoom = 0.0f;
    engine::Handle<ShipRoomArea> m_targetRoom;

private:
    ShipRoomLookup* GetRooms() const;

    mutable engine::Handle<ShipRoomLookup> m_rooms;
    CharacterMovementController::WalkPath m_walkPath;
};
