// An away enemy walks its patrol path round and round at patrol speed on its own offset, waiting
// at each node as the path says; without a path it stands guard where it started. It ends once a
// target or an alarm calls it away, giving its offset back.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class AwayTeamPatrolPath;
class EnemyAwayTeamController;

class CharacterInstructionEnemyAwayTeamPatrol : public CharacterInstructionBase {
public:
    static constexpr float c_patrolJuggernautSpeed = 0.5f;

    CharacterInstructionEnemyAwayTeamPatrol(CharacterAvatar* character, EnemyAwayTeamController* controller,
                                            float startWait, const engine::Vector3& startingPosition);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoFinish() override { Release(); }
    void DoCancel() override { Release(); }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    engine::Handle<EnemyAwayTeamController> m_controller;
    int m_currentPatrolIndex = 0;
    int m_offsetIndex = -1;
    CharacterMovementController::WalkPath m_cachedPath;
    float m_waitTime = 0.0f;
    engine::Vector3 m_startingPosition;

private:
    void Release();
    // The path the offset was taken from, so it goes back there even if the enemy's path changes.
    engine::Handle<AwayTeamPatrolPath> m_heldFrom;
};
