// A character steps from a point off the navigation mesh (a docking tube, the cargo-bay door) onto
// the mesh: its agent waits at the end point while the visible character walks over to it, after
// a delay that grows with its place in the group.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class CharacterInstructioEnterFromDocked : public CharacterInstructionBase {
public:
    CharacterInstructioEnterFromDocked(CharacterAvatar* avatar, int index, const engine::Vector3& navMeshLocationEnd,
                                       const engine::Vector3& offNavMeshLocationStart,
                                       const engine::Quaternion& rotationEnd, const engine::Quaternion& rotationStart,
                                       float initialDelay, float delayPerIndex);

    bool CanCancel() override { return false; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    engine::Vector3 m_navMeshLocationEnd;
    engine::Vector3 m_offNavMeshLocationStart;
    engine::Quaternion m_rotationEnd;
    engine::Quaternion m_rotationStart;
    int m_index = 0;
    float m_timer = 0.0f;
    float m_initialDelay = 0.0f;
    float m_delayPerIndex = 0.0f;
};
