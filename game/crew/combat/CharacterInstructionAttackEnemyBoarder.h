// A crew member engages the boarder its target finder picks, with whatever it has: the carried
// rifle, the holstered phase pistol or its fists. It keeps to tactical-grid squares: a square in
// sight of the boarder's for a ranged weapon, one next to it for fists, cover when neither is
// free; each shot or punch is an attack instruction put ahead of it. Without a target it ends (in
// self-defence) or goes looking for the nearest boarder.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/core/ReusedInstruction.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class CharacterInstructionDoMeleeAttack;
class CharacterInstructionDoPhasePistolAttack;
class CharacterInstructionDoRifleAttack;
class OnBoardTarget;
struct ShipGridSquare;

class CharacterInstructionAttackEnemyBoarder : public CharacterInstructionBase {
public:
    static constexpr float c_walkStraightFor = 0.2f;
    static constexpr float c_punchReach = 1.0f;

    CharacterInstructionAttackEnemyBoarder(CharacterAvatar* character, bool selfDefenseOnly);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    ShipGridSquare* GetChosenSquare() const { return m_thisTargetShipGridSquare; }

    engine::Handle<OnBoardTarget> m_previousTarget;
    // Squares of the grid, which outlives every character on it.
    ShipGridSquare* m_previousTargetShipGridSquare = nullptr;
    ShipGridSquare* m_thisTargetShipGridSquare = nullptr;
    bool m_mirrorPunchAttack = false;
    bool m_wasAttackingWithLongRange = false;
    bool m_selfDefenseOnly = false;
    float m_timeSinceLosBroken = 0.0f;

private:
    CharacterMovementController::WalkPath m_walkPath;
    ReusedInstruction<CharacterInstructionDoMeleeAttack> m_melee;
    ReusedInstruction<CharacterInstructionDoRifleAttack> m_rifle;
    ReusedInstruction<CharacterInstructionDoPhasePistolAttack> m_pistol;
};
