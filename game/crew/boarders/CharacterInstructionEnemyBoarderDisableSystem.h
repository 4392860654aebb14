// A boarder hacks the nearest hackable system from a square that sees it, holding it disabled for
// as long as the instruction runs.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

struct ShipGridSquare;
class OnBoardSystemTarget;

class CharacterInstructionEnemyBoarderDisableSystem : public CharacterInstructionBase {
public:
    explicit CharacterInstructionEnemyBoarderDisableSystem(CharacterAvatar* character);

    bool CanCancel() override { return true; }
    void DoFinish() override { Release(); }
    void DoCancel() override { Release(); }
    void OnRunnerDisabled() override { Release(); }
    InstructionBaseRunResult Run() override;

    engine::Handle<OnBoardSystemTarget> m_currentTarget;
    ShipGridSquare* m_targetsGridSquare = nullptr;
    bool m_startedWalking = false;

private:
    void Release();
    CharacterMovementController::WalkPath m_walkPath;
};
