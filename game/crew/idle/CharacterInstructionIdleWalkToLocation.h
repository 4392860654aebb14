// An idle stroll: the walk at the speed of a slow character (stat factor 0.5), bending around
// others when the character has a soft avoider; its normal speed is back afterwards.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class NavMeshArea;

class CharacterInstructionIdleWalkToLocation : public CharacterInstructionBase {
public:
    CharacterInstructionIdleWalkToLocation(CharacterAvatar* avatar, const engine::Vector3& navMeshLocation,
                                           NavMeshArea* targetNavMeshArea);

    bool CanCancel() override { return true; }
    void DoBegin() override;
    void DoFinish() override { RestoreSpeed(); }
    void DoCancel() override { RestoreSpeed(); }
    InstructionBaseRunResult Run() override;

private:
    void RestoreSpeed();

    engine::Vector3 m_navMeshLocation;
    engine::Handle<NavMeshArea> m_targetNavMeshArea;
    CharacterMovementController::WalkPath m_cachedWalkPath;
    bool m_doSoftAvoid = false;
};
