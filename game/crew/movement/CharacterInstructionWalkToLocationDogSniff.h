// The dog's walk: now and then it slows to a sniff (and sniffs audibly), then picks up again;
// walks shorter than 5 are not worth getting up for.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class NavMeshArea;

class CharacterInstructionWalkToLocationDogSniff : public CharacterInstructionBase {
public:
    CharacterInstructionWalkToLocationDogSniff(CharacterAvatar* avatar, const engine::Vector3& navMeshLocation,
                                               NavMeshArea* targetNavMeshArea, bool doSoftWalk, bool shouldSniff);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;
    bool DoesWalkExternal() const;
    // The target after snapping (nav-mesh space).
    const engine::Vector3& GetNavMeshLocation() const { return m_navMeshLocation; }
    bool IsSniffing() const { return m_isSniffing; }
    float GetCurrentWalkSpeed() const { return m_currentWalkSpeed; }

private:
    engine::Vector3 m_navMeshLocation;
    engine::Handle<NavMeshArea> m_targetNavMeshArea;
    bool m_isSoft = false;
    CharacterMovementController::WalkPath m_cachedWalkPath;
    bool m_shouldSniff = false;
    float m_sniffTimer = 0.0f;
    bool m_isSniffing = false;
    float m_currentWalkSpeed = 1.0f;
    float m_timeUntilSniffAudio = 0.0f;
};
