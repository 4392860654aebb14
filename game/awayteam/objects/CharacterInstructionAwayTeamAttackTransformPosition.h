// A crew member ordered to shoot a machine on an away level: it turns to the machine and fires
// while it has a clear shot, and without one walks to the floor nearest the machine (within 3)
// until it has. It ends once the machine is destroyed or gone, or the member has nothing to shoot
// with.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/crew/instructions/CharacterInstructionBase.h"
#include "game/crew/movement/CharacterMovementController.h"

namespace engine {
class Collider;
class Transform;
}  // namespace engine
class AwayTeamInteractiveShootable;

class CharacterInstructionAwayTeamAttackTransformPosition : public CharacterInstructionBase {
public:
    static constexpr float c_facing = 0.98f;
    static constexpr float c_closeEnough = 1.2f;
    static constexpr float c_sightRadius = 0.3f;
    static constexpr float c_eyeHeight = 0.5f;
    static constexpr float c_searchRadius = 3.0f;

    CharacterInstructionAwayTeamAttackTransformPosition(CharacterAvatar* character, engine::Transform* toAttack,
                                                        AwayTeamInteractiveShootable* shootable,
                                                        engine::Collider* collider);

    bool CanCancel() override { return true; }
    InstructionBaseRunResult Run() override;
    InstructionBaseRunResult Run(float deltaTime);

    // A clear shot at the point: nothing in the way, or the first thing hit is the target itself.
    bool HasLineOfSight(float maxDistance) const;
    // Queues the shot; false when the member has neither a rifle in hand nor a phase pistol.
    bool DoAttack();

    CharacterMovementController::WalkPath m_cachedPath;
    engine::Handle<AwayTeamInteractiveShootable> m_shootable;
    engine::Handle<engine::Transform> m_transform;
    engine::Handle<engine::Collider> m_targetCollider;
};
