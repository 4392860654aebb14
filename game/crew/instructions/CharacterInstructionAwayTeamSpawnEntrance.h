// An enemy enters an away-team level from a point off the navigation mesh: its agent waits at the
// end point while the visible character walks over after a delay.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"

class CharacterInstructionAwayTeamSpawnEntrance : public CharacterInstructionBase {
public:
    CharacterInstructionAwayTeamSpawnEntrance(CharacterAvatar* avatar, const engine::Vector3& navMeshLocationEnd,
                                              const engine::Vector3& offNavMeshLocationStart,
                                              const engine::Quaternion& rotationEnd,
                                              const engine::Quaternion& rotationStart, float initialDelay);

    bool CanCancel() override { return false; }
    void DoBegin() override;
    InstructionBaseRunResult Run() override;

    engine::Vector3 m_navMeshLocationEnd;
    engine::Vector3 m_offNavMeshLocationStart;
    engine::Quaternion m_rotationEnd;
    engine::Quaternion m_rotationStart;
    float m_timer = 0.0f;
    float m_initialDelay = 0.0f;
};
