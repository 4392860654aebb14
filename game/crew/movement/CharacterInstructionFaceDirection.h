// Turns a character to face a transform's forward, optionally blending it onto a point meanwhile;
// gives up after its time limit.
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class CharacterInstructionFaceDirection : public CharacterInstructionBase {
public:
    CharacterInstructionFaceDirection(CharacterAvatar* avatar, engine::Transform* direction, bool blendPos,
                                      const engine::Vector3& blendPosition, float blendSpeed, float blendTimeMax);

    bool CanCancel() override { return true; }
    void DoBegin() override { m_blendTimer = 0.0f; }
    InstructionBaseRunResult Run() override;

private:
    engine::Handle<engine::Transform> m_direction;
    bool m_blendPosition = false;
    engine::Vector3 m_blendTarget;
    float m_blendTimer = 0.0f;
    float m_blendSpeed = 0.0f;
    float m_blendTimeMax = 0.0f;
};
