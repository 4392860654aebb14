// A walk that may cut itself short out of sight: while neither the character nor the warp point
// is on screen, the character jumps to the warp point once (battle stations filling up).
#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

class NavMeshArea;
namespace engine {
class Camera;
}

class CharacterInstructionWalkToLocationOptionalWarp : public CharacterInstructionBase {
public:
    CharacterInstructionWalkToLocationOptionalWarp(CharacterAvatar* avatar, const engine::Vector3& navMeshLocation,
                                                   NavMeshArea* targetNavMeshArea, engine::Transform* warpPosition,
                                                   engine::Camera* mainCamera);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;
    void DoFinish() override;
    bool HasWarped() const { return m_hasWarped; }
    // The target after snapping (nav-mesh space).
    const engine::Vector3& GetNavMeshLocation() const { return m_navMeshLocation; }
    // Within the camera's view cone (field of view plus 10 degrees) and not hidden behind a
    // player-team damage receiver.
    static bool IsVisible(const engine::Camera& camera, const engine::Vector3& worldPoint);

private:
    engine::Vector3 m_navMeshLocation;
    engine::Handle<NavMeshArea> m_targetNavMeshArea;
    engine::Handle<engine::Transform> m_warpPosition;
    engine::Handle<engine::Camera> m_mainCamera;
    CharacterMovementController::WalkPath m_cachedWalkPath;
    bool m_hasWarped = false;
};
