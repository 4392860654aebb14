// A crew member fights an away level's enemy with what it carries: the rifle in its hands from
// up to 8 units, else the phase pistol in its holster, else its fists within a unit, alternating
// hands. Self-defence (only hostiles) answers only enemies that are engaging someone and keeps
// within the member's defensive radius of where it stood, shooting from there when it can.
#pragma once

#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/frame/core/ReusedInstruction.h"
#include "game/crew/movement/CharacterMovementController.h"

class CharacterInstructionDoMeleeAttack;
class CharacterInstructionDoPhasePistolAttack;
class CharacterInstructionDoRifleAttack;

class CharacterInstructionAwayTeamAttackEnemy : public CharacterInstructionBase {
public:
    static constexpr float c_punchRange = 1.0f;
    static constexpr float c_punchFacing = 0.5f;
    static constexpr float c_shootRange = 8.0f;
    static constexpr float c_shootFacing = 0.99f;

    // What the last tick did, for those who watch it.
    enum class Choice { None, Attack, Hold, Approach };

    CharacterInstructionAwayTeamAttackEnemy(CharacterAvatar* character, bool onlyAttackHostiles);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    // Neither a rifle in the hands nor a phase pistol in the holster.
    bool ShouldDoPunchAttack() const;
    void DoAttack();
    Choice GetLastChoice() const { return m_lastChoice; }

    CharacterMovementController::WalkPath m_cachedPath;
    bool m_mirrorPunchAttack = false;
    bool m_onlyHostiles = false;
    engine::Vector3 m_startPosition;

private:
    bool CarriesRifle() const;
    Choice m_lastChoice = Choice::None;
    ReusedInstruction<CharacterInstructionDoMeleeAttack> m_melee;
    ReusedInstruction<CharacterInstructionDoRifleAttack> m_rifle;
    ReusedInstruction<CharacterInstructionDoPhasePistolAttack> m_pistol;
};
