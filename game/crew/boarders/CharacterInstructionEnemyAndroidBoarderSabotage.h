// A bomber's standing behaviour aboard: plant a bomb at a free site while fewer than two sites are
// out of play, otherwise fight the crew with its pistol.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

struct ShipGridSquare;
class EnemyBoarderVoiceAudio;
class OnBoardBombTarget;
class OnBoardTarget;

class CharacterInstructionEnemyAndroidBoarderSabotage : public CharacterInstructionBase {
public:
    static constexpr float c_nextActionDelay = 1.5f;

    CharacterInstructionEnemyAndroidBoarderSabotage(CharacterAvatar* character, EnemyBoarderVoiceAudio* voice);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    // A free site while fewer than the allowed number are out of play, else none.
    static OnBoardBombTarget* ChooseBombSite();
    // True once it has settled for the pistol (no site to bomb).
    bool IsFightingWithPistol() const { return m_fightingWithPistol; }

    float m_processingTime = 0.0f;
    engine::Handle<EnemyBoarderVoiceAudio> m_voiceAudio;
    ShipGridSquare* m_moveToGridSquare = nullptr;
    ShipGridSquare* m_targetGridSquare = nullptr;
    engine::Handle<OnBoardTarget> m_previousTarget;

private:
    CharacterMovementController::WalkPath m_walkPath;
    bool m_fightingWithPistol = false;
};
