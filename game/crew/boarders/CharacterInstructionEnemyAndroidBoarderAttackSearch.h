// A rifle android's standing behaviour aboard: every 1.5 s it picks a random ship system (never the
// reactor) to shoot until destroyed, else it fights the crew three attacks at a time.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class EnemyBoarderVoiceAudio;

class CharacterInstructionEnemyAndroidBoarderAttackSearch : public CharacterInstructionBase {
public:
    static constexpr float c_nextActionDelay = 1.5f;

    CharacterInstructionEnemyAndroidBoarderAttackSearch(CharacterAvatar* character, EnemyBoarderVoiceAudio* voice);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    float m_processingTime = c_nextActionDelay;
    engine::Handle<EnemyBoarderVoiceAudio> m_voiceAudio;
};
