// The Juggernaut's charge: after an optional roar it runs at its target (slower when it has lost
// sight of it) and strikes in melee once close and facing it.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class EnemyAwayTeamController;

class CharacterInstructionEnemyAwayTeamJuggernautAttack : public CharacterInstructionBase {
public:
    static constexpr float c_roarSeconds = 2.7f;
    static constexpr const char* c_roarTrigger = "Roar";
    static constexpr float c_strikeDistance = 2.0f;
    static constexpr float c_chaseDistance = 1.5f;
    static constexpr float c_unsightedSpeed = 0.75f;

    CharacterInstructionEnemyAwayTeamJuggernautAttack(CharacterAvatar* character, EnemyAwayTeamController* controller,
                                                      bool doRoar);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoFinish() override { Reset(); }
    void DoCancel() override { Reset(); }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    bool IsRoaring() const { return m_roarTime >= 0.0f; }

    engine::Handle<EnemyAwayTeamController> m_controller;
    CharacterMovementController::WalkPath m_cachedPath;
    float m_roarTime = -1.0f;
    bool m_doRoar = false;

private:
    void Reset();
    void Face(const engine::Vector3& dir) const;
    float Facing(const engine::Vector3& dir) const;
};
