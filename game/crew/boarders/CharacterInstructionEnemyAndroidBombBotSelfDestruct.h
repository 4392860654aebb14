// A bomb bot walks to a bomb-bot site (a free one while any is free), counts down and explodes,
// damaging everything near. It frees its site on every exit.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class EnemyAndroidBombBotAnimationTriggers;
class EnemyBoarderVoiceAudio;
class OnBoardBombBotTarget;

class CharacterInstructionEnemyAndroidBombBotSelfDestruct : public CharacterInstructionBase {
public:
    static constexpr float c_splashSize = 4.0f;
    static constexpr float c_maxDamage = 50.0f;

    CharacterInstructionEnemyAndroidBombBotSelfDestruct(CharacterAvatar* character,
                                                        EnemyAndroidBombBotAnimationTriggers* triggers,
                                                        EnemyBoarderVoiceAudio* voice);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoFinish() override { FreeSite(); }
    void DoCancel() override;
    void OnRunnerDisabled() override { FreeSite(); }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    // A site with no bot assigned, else any; none when the ship has no site at all.
    static OnBoardBombBotTarget* ChooseSite();

    engine::Handle<OnBoardBombBotTarget> m_target;
    bool m_didReachTarget = false;
    engine::Handle<EnemyAndroidBombBotAnimationTriggers> m_bombBotTriggers;

private:
    void FreeSite();
    void Explode();
    CharacterMovementController::WalkPath m_walkPath;
};
