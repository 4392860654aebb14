/*
 * Walks to a snapped target and, at most once on the way, jumps to a warp point when the camera
 * can see neither the character nor that point. Run takes its walking step first, so arrival wins
 * over a warp, and the walk goes on after the jump. Without a warp transform, camera or position
 * converter it is a plain walk. DoFinish closes the last gap to the target.
 */
#include "game/crew/movement/CharacterInstructionWalkToLocationOptionalWarp.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionWalkToLocationOptionalWarp::CharacterInstructionWalkToLocationOptionalWarp(
    CharacterAvatar* avatar, const engine::Vector3& navMeshLocation, NavMeshArea* targetNavMeshArea,
    engine::Transform* warpPosition, engine::Camera* mainCamera)
    : CharacterInstructionBase(avatar),
      m_navMeshLocation(CharacterMovementController::SnapToGridSquare(navMeshLocation, targetNavMeshArea)),
      m_targetNavMeshArea(targetNavMeshArea),
      m_warpPosition(warpPosition),
      m_mainCamera(mainCamera) {}

bool CharacterInstructionWalkToLocationOptionalWarp::IsVisible(const engine::Camera& camera,
                                                               const engine::Vector3& worldPoint) {
    const engine::Transform& eye = camera.GetTransform();
    const engine::Vector3 offset = worldPoint - eye.GetPosition();
    const float distance = offset.Magnitude();
    // A point at the eye itself has no direction, and the division below would be by zero.
    if (distance <= 0.0f) return true;
    const engine::Vector3 direction = offset / distance;
    // The whole field of view plus 10 degrees is used as the angle from the centre line: 60 gives
    // a limit of cos 70, about 0.34. This cone is wide, so points somewhat off screen still count
    // as visible and hold the warp back.
    const float limit = std::cos((camera.GetFieldOfView() + 10.0f) * engine::Mathf::Deg2Rad);
    if (engine::Vector3::Dot(direction, eye.GetForward()) <= limit) return false;
    engine::RaycastHit hit;
    // The ray stops at the point, so only something on this layer between the eye and the point
    // hides it.
    return !engine::Physics::Raycast(engine::Ray(eye.GetPosition(), direction), hit, distance,
                                     engine::LayerMask::GetMask({"PlayerTeamDamageReceiver"}));
}

InstructionBaseRunResult CharacterInstructionWalkToLocationOptionalWarp::Run() {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    if (!movement) return InstructionBaseRunResult::IsFinished;
    CharacterMovementController::WalkPath& path =
        movement->GetWalkPath(m_navMeshLocation, m_targetNavMeshArea.Get(), m_cachedWalkPath);
    if (movement->WalkTowardsWithThresholdIsFinished(&path, 0.2f, this, true))
        return InstructionBaseRunResult::IsFinished;
    const engine::Transform* warp = m_warpPosition.Get();
    const engine::Camera* camera = m_mainCamera.Get();
    PositionConverter* converter = avatar->GetPositionConverter();
    // Both ends must be unseen, or the character would be watched vanishing or appearing. The test
    // repeats each tick until it succeeds once.
    if (!m_hasWarped && warp && camera && converter && !IsVisible(*camera, converter->GetWorldPosition()) &&
        !IsVisible(*camera, warp->GetPosition())) {
        movement->WarpToPosition(PositionConverter::WorldToNavMeshPoint(warp->GetPosition()), warp->GetRotation());
        // The animation is told about the jump in the same tick as the move.
        if (CharacterAnimation* animation = avatar->GetAnimation()) animation->BattlestationWarp();
        m_hasWarped = true;
    }
    return InstructionBaseRunResult::IsStillRunning;
}

// Arrival is accepted within 0.2 of the target, so a blend with the full fraction of 1 settles the
// character on the snapped point.
void CharacterInstructionWalkToLocationOptionalWarp::DoFinish() {
    if (CharacterAvatar* avatar = GetAvatar())
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->BlendTo(m_navMeshLocation, 1.0f);
}
