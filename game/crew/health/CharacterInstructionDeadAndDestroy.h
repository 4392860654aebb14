// A dead boarder: lies collapsed (unless told not to), shows its death effect once after a delay
// and removes the character after the destroy time. Switching the runner off removes it at once.
#pragma once

#include <cstdint>

#include "engine/core/Handle.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/frame/pools/PoolTemplate.h"

namespace engine {
class Transform;
}

class CharacterInstructionDeadAndDestroy : public CharacterInstructionBase {
public:
    CharacterInstructionDeadAndDestroy(CharacterAvatar* characterAvatar, float destroyTime, bool preventCollapse,
                                       float deathFXDelay, PoolTemplate deathFX, int32_t deathFXOR,
                                       engine::Transform* effectReparentTransform);
    bool CanCancel() override { return false; }
    void OnRunnerDisabled() override { DestroyCharacter(); }
    InstructionBaseRunResult Run() override;

    float m_timer = 0.0f;
    float m_destroyTime = 0.0f;
    bool m_hasDoneFX = false;
    bool m_preventCollapse = false;
    engine::Handle<engine::Transform> m_effectReparentTransform;
    PoolTemplate m_deathFX;
    int32_t m_deathFXOR = 0;
    float m_showFXTimer = 0.0f;

private:
    void DestroyCharacter();
};
