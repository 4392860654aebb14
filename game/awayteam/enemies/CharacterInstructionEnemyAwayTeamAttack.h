// An away enemy fights the target its finder sees: it keeps a middle distance, firing while it
// stands between the two ranges with the target in sight, closing in when far or unsighted and
// stepping back a unit at a time, still facing it, when the target comes too close.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class EnemyAwayTeamController;

class CharacterInstructionEnemyAwayTeamAttack : public CharacterInstructionBase {
public:
    static constexpr float c_tooClose = 5.0f;
    static constexpr float c_tooFar = 8.0f;
    static constexpr float c_facingToFire = 0.95f;

    // What the last tick chose, for those who watch it.
    enum class Choice { None, Stand, Advance, BackOff };

    CharacterInstructionEnemyAwayTeamAttack(CharacterAvatar* character, EnemyAwayTeamController* controller);

    bool CanCancel() override { return true; }
    void DoBegin() override { SetAlert(true); }
    void DoFinish() override { SetAlert(false); }
    void DoCancel() override { SetAlert(false); }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    Choice GetLastChoice() const { return m_lastChoice; }

    engine::Handle<EnemyAwayTeamController> m_controller;
    CharacterMovementController::WalkPath m_cachedPath;

private:
    void SetAlert(bool on) const;
    void Stand(const engine::Vector3& dir);
    Choice m_lastChoice = Choice::None;
};
