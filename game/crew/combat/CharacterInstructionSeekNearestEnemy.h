// A crew member walks toward the nearest boarder (by walking distance, a boarder outside the ship
// by the airlock) until one is in sight or it arrives, then engages it.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class OnBoardTarget;
struct ShipGridSquare;

class CharacterInstructionSeekNearestEnemy : public CharacterInstructionBase {
public:
    explicit CharacterInstructionSeekNearestEnemy(CharacterAvatar* character);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;

    ShipGridSquare* GetWaitingSquare() const { return m_waitingSquare; }

    engine::Handle<OnBoardTarget> m_lastClosestEnemy;
    CharacterMovementController::WalkPath m_cachedWalkPath;

private:
    ShipGridSquare* m_waitingSquare = nullptr;
};
