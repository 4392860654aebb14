// An away bomb bot runs at the target its finder sees, arms once close and explodes when its
// count-down animation says so, hurting everyone near on both sides. Once armed it goes off
// whether or not the target is still there.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class EnemyAndroidBombBotAnimationTriggers;
class EnemyAwayTeamController;

class CharacterInstructionEnemyAwayTeamBombBotSelfDestruct : public CharacterInstructionBase {
public:
    static constexpr float c_armDistance = 3.0f;
    static constexpr float c_stopShort = 1.5f;
    static constexpr float c_splashSize = 4.0f;
    static constexpr float c_maxDamage = 50.0f;
    static constexpr float c_armedSpeed = 0.2f;

    CharacterInstructionEnemyAwayTeamBombBotSelfDestruct(CharacterAvatar* character,
                                                         EnemyAwayTeamController* controller,
                                                         EnemyAndroidBombBotAnimationTriggers* triggers);

    bool CanCancel() override { return true; }
    void DoCancel() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    engine::Handle<EnemyAwayTeamController> m_controller;
    CharacterMovementController::WalkPath m_cachedPath;
    engine::Handle<EnemyAndroidBombBotAnimationTriggers> m_bombBotTriggers;
    bool m_armed = false;

private:
    void Explode();
};
