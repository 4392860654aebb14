// A bomber walks to a bomb site and plants a bomb there in 3 s. It gives up at once when two other
// sites are already out of play, and frees its claim on the site on every exit.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/frame/pools/PoolTemplate.h"

class OnBoardBombTarget;

class CharacterInstructionEnemyAndroidPlantBomb : public CharacterInstructionBase {
public:
    static constexpr float c_plantTime = 3.0f;

    CharacterInstructionEnemyAndroidPlantBomb(CharacterAvatar* character, OnBoardBombTarget* site);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoFinish() override { ReleaseSite(); }
    void DoCancel() override { ReleaseSite(); }
    void OnRunnerDisabled() override { ReleaseSite(); }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    engine::Handle<OnBoardBombTarget> m_bombTarget;
    PoolTemplate m_bombPrefab;
    float m_plantTime = 0.0f;
    bool m_abort = false;

private:
    void ReleaseSite();
    CharacterMovementController::WalkPath m_walkPath;
};
