// A boarder closes in on the crew member its finder sees, takes a square from which it can shoot
// and attacks each time it arrives there with the target in sight; optionally only so many times.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

struct ShipGridSquare;
class OnBoardTarget;

class CharacterInstructionEnemyBoarderAttackTarget : public CharacterInstructionBase {
public:
    // maxAttacks 0: no limit.
    CharacterInstructionEnemyBoarderAttackTarget(CharacterAvatar* character, int maxAttacks);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    engine::Handle<OnBoardTarget> m_previousTarget;
    ShipGridSquare* m_previousTargetShipGridSquare = nullptr;
    ShipGridSquare* m_thisTargetShipGridSquare = nullptr;
    int m_maxAttacks = 0;
    int m_currentAttacks = 0;

private:
    CharacterMovementController::WalkPath m_walkPath;
};
