// Walks a character to a point on any of the ship's meshes (nav-mesh space), through airlocks
// when the point lies on another area: each crossing runs as a sub-action ahead of this walk,
// which then resumes on the far side. Holds its path between ticks for reuse.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class NavMeshArea;

class CharacterInstructionWalkToLocation : public CharacterInstructionBase {
public:
    CharacterInstructionWalkToLocation(CharacterAvatar* avatar, const engine::Vector3& navMeshLocation,
                                       NavMeshArea* targetNavMeshArea, bool doSoftWalk);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;
    // The target lies outside the ship.
    bool DoesWalkExternal() const;
    // The target after snapping (nav-mesh space).
    const engine::Vector3& GetNavMeshLocation() const { return m_navMeshLocation; }
    const CharacterMovementController::WalkPath& GetCachedWalkPath() const { return m_cachedWalkPath; }

private:
    engine::Vector3 m_navMeshLocation;
    engine::Handle<NavMeshArea> m_targetNavMeshArea;
    bool m_isSoft = false;
    CharacterMovementController::WalkPath m_cachedWalkPath;
};
