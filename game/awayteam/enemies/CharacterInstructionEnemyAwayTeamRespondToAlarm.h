// An away enemy answers a sounding alarm: it walks to the alarm's point of interest and patrols
// the alarm's own route there on its own offset while the alarm sounds, until a target turns up.
// Until it has arrived the alarm may turn it away (too many coming, or a shorter walk for others).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class AwayTeamAlarm;
class EnemyAwayTeamController;

class CharacterInstructionEnemyAwayTeamRespondToAlarm : public CharacterInstructionBase {
public:
    CharacterInstructionEnemyAwayTeamRespondToAlarm(CharacterAvatar* character, EnemyAwayTeamController* controller,
                                                    AwayTeamAlarm* alarm);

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
    engine::Handle<AwayTeamAlarm> m_awayTeamAlarm;
    bool m_didRespond = false;

private:
    void Release();
    bool m_registered = false;
};
