/*
 * Each Run first checks that the character, the machine and the point still exist, then measures
 * the way to the point in the ship's local navigation space. HasLineOfSight decides between two
 * branches: walking to floor near the target, or turning towards it and calling DoAttack once the
 * facing is close enough. Shots are separate instructions queued as sub-actions of this one, which
 * stays unfinished and decides afresh the next time it runs. Targets are held by handle, so their
 * removal ends the order.
 */
#include "game/awayteam/objects/CharacterInstructionAwayTeamAttackTransformPosition.h"

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/Ray.h"
#include "engine/navigation/NavMeshSurface.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/RaycastHit.h"
#include "game/awayteam/objects/AwayTeamInteractiveShootable.h"
#include "game/crew/combat/CharacterInstructionDoPhasePistolAttack.h"
#include "game/crew/combat/CharacterInstructionDoRifleAttack.h"
#include "game/crew/combat/CharacterPhasePistolAttack.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/targeting/OnBoardTargetFinder.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/navigation/NavMeshArea.h"
#include "game/ship/navigation/PositionConverter.h"

using engine::Vector3;

CharacterInstructionAwayTeamAttackTransformPosition::CharacterInstructionAwayTeamAttackTransformPosition(
    CharacterAvatar* character, engine::Transform* toAttack, AwayTeamInteractiveShootable* shootable,
    engine::Collider* collider)
    : CharacterInstructionBase(character), m_shootable(shootable), m_transform(toAttack), m_targetCollider(collider) {}

InstructionBaseRunResult CharacterInstructionAwayTeamAttackTransformPosition::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

bool CharacterInstructionAwayTeamAttackTransformPosition::HasLineOfSight(float maxDistance) const {
    // Up close the cast is skipped and the shot counts as clear. This also keeps the cast length
    // below positive, at least 1.2 - 0.3 = 0.9.
    if (maxDistance < c_closeEnough) return true;
    const CharacterAvatar* avatar = GetAvatar();
    const engine::Transform* point = m_transform.Get();
    if (!avatar || !point) return false;
    const OnBoardTargetFinder* finder = avatar->GetTargetFinder();
    // Both ends are raised by the same amount, so the cast runs above the floor and parallel to
    // the line between the two positions.
    const Vector3 up = Vector3::Up * c_eyeHeight;
    const Vector3 from = avatar->GetTransform().GetPosition() + up;
    const Vector3 to = point->GetPosition() + up;
    const Vector3 direction = (to - from).Normalized();
    engine::RaycastHit hit;
    // The sphere reaches its radius beyond its centre, so the length is cut by that much: for a
    // distance of 6 the centre travels 5.7.
    if (!engine::Physics::SphereCast(engine::Ray(from, direction), c_sightRadius, hit, maxDistance - c_sightRadius,
                                     finder ? finder->GetVisibilityLayer() : 0))
        return true;
    // A hit on anything but the target's own collider blocks the shot. The null check keeps a
    // missing target collider from matching a hit that has none.
    return hit.GetCollider() && hit.GetCollider() == m_targetCollider.Get();
}

bool CharacterInstructionAwayTeamAttackTransformPosition::DoAttack() {
    CharacterAvatar* avatar = GetAvatar();
    InstructionRunner* runner = avatar ? avatar->GetInstructionRunner() : nullptr;
    if (!runner) return false;
    // A carried projectile weapon goes first; the holstered phase pistol is tried only without
    // one.
    if (AwayTeamInteractiveShootable::CarriesProjectileWeapon(avatar)) {
        runner->QueueSubAction(std::make_shared<CharacterInstructionDoRifleAttack>(avatar, nullptr), this);
        return true;
    }
    if (GetHolsterPhasePistol(avatar)) {
        runner->QueueSubAction(std::make_shared<CharacterInstructionDoPhasePistolAttack>(avatar, nullptr), this);
        return true;
    }
    return false;
}

InstructionBaseRunResult CharacterInstructionAwayTeamAttackTransformPosition::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    const AwayTeamInteractiveShootable* shootable = m_shootable.Get();
    const engine::Transform* point = m_transform.Get();
    // Checked before anything else, so a machine destroyed between two runs ends the order without
    // another shot or step.
    if (!avatar || !shootable || !point || shootable->IsDestroyed()) return InstructionBaseRunResult::IsFinished;
    if (OnBoardTargetFinder* finder = avatar->GetTargetFinder()) finder->UpdateTarget(deltaTime);
    const PositionConverter* pc = avatar->GetPositionConverter();
    CharacterMovementController* movement = avatar->GetMovementController();
    if (!pc || !movement) return InstructionBaseRunResult::IsFinished;
    // The point is converted to navigation space because the member's ship-local position is
    // subtracted from it; a raw world position would give a wrong direction and distance.
    const Vector3 target = PositionConverter::WorldToNavMeshPoint(point->GetPosition());
    const Vector3 v = target - pc->GetShipLocalPosition();
    if (!HasLineOfSight(v.Magnitude())) {
        // Behind a wall: go to the floor nearest the machine and look again from there.
        const NavMeshArea* area = movement->GetNavMeshArea();
        engine::NavMeshSurface* surface = area ? area->GetNavMeshSurface() : nullptr;
        engine::NavMeshHit hit;
        // When no floor lies within the search radius no walk is started, yet the order keeps
        // running and samples again next time. The walk's own result is ignored, since a clear
        // line of sight is what ends the approach.
        if (surface && surface->SamplePosition(target, hit, c_searchRadius, CharacterMovementController::c_allAreas))
            movement->WalkTowardsWithThresholdIsFinished(&movement->GetWalkPath(hit.position, m_cachedPath), 0.5f, this,
                                                         false);
        return InstructionBaseRunResult::IsStillRunning;
    }
    // Height is dropped so that a machine above or below the member changes neither the turn nor
    // the facing test.
    Vector3 flat{v.x, 0.0f, v.z};
    const float length = flat.Magnitude();
    // Directly above or below the target there is no direction to normalise. The zero vector
    // avoids the division and gives a dot product of 0, so no shot is fired.
    flat = length > 0.00001f ? flat / length : Vector3{};
    movement->RotateTowardsSetTurnAmount(flat, 1.0f);
    // The limit is a cosine, about 11.5 degrees: at 10 degrees off the dot is 0.985 and it fires,
    // at 15 degrees it is 0.966 and it goes on turning. DoAttack is reached only when facing, so a
    // member without a weapon gives up after the turn, not before.
    if (Vector3::Dot(pc->GetShipLocalFowardDirection(), flat) > c_facing && !DoAttack())
        return InstructionBaseRunResult::IsFinished;
    return InstructionBaseRunResult::IsStillRunning;
}
