// An android closes in on a crew member (given, else the one its finder sees) and punches when
// it is within reach and facing it, alternating hands.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/core/ReusedInstruction.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class CharacterInstructionDoMeleeAttack;
struct ShipGridSquare;
class OnBoardTarget;

class CharacterInstructionEnemyAndroidMeleeAttackTarget : public CharacterInstructionBase {
public:
    static constexpr float c_reach = 1.0f;

    CharacterInstructionEnemyAndroidMeleeAttackTarget(CharacterAvatar* character, OnBoardTarget* targetOverride);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    bool m_mirrorPunchAttack = false;
    engine::Handle<OnBoardTarget> m_targetOverride;
    ShipGridSquare* m_thisTargetShipGridSquare = nullptr;
    ShipGridSquare* m_previousTargetShipGridSquare = nullptr;

private:
    CharacterMovementController::WalkPath m_walkPath;
    ReusedInstruction<CharacterInstructionDoMeleeAttack> m_melee;
};
