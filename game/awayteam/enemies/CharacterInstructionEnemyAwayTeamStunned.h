// A Juggernaut staggered by a blast: it stands reeling for the stun time, then its brain chooses
// again.
#pragma once

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

namespace engine {
class GameObject;
}

class CharacterInstructionEnemyAwayTeamStunned : public CharacterInstructionBase {
public:
    static constexpr const char* c_stunEvent = "JUGGERNAUT_RERAVID_STUN";

    CharacterInstructionEnemyAwayTeamStunned(CharacterAvatar* character, float stunTime, engine::GameObject* voice);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    float m_stunTime = 3.0f;
    engine::Handle<engine::GameObject> m_voice;
};
