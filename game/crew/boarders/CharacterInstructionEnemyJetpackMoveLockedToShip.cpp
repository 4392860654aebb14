/*
 * Flies a boarder by jetpack for a set time while its movement is locked to the current ship. Run
 * waits out the start delay, switches on flame and exhaust once, then moves the transform directly
 * each frame. It either slides along a fixed direction or turns the body so that the jetpack axis
 * swings towards that direction and flies along the axis. End switches the effects off and, if
 * asked to, unlocks the movement.
 */
#include "game/crew/boarders/CharacterInstructionEnemyJetpackMoveLockedToShip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/PositionConverter.h"

namespace JetpackSteering {

// Turns at a limited rate by converting the step into a fraction of the remaining angle. With 90
// degrees left, 180 degrees per second and a step of 0.1 seconds, the fraction is 18 / 90 = 0.2.
// The cap at 1 prevents overshooting.
engine::Quaternion TurnTowards(const engine::Quaternion& current, const engine::Quaternion& wanted,
                               float degreesPerSecond, float deltaTime) {
    // A quaternion and its negative describe the same rotation, so the sign of the dot product is
    // dropped to measure the shorter angle.
    const float dot = std::fabs(engine::Quaternion::Dot(current, wanted));
    // Nearly equal rotations count as angle zero, which avoids dividing by a tiny or zero angle
    // below. The clamp keeps rounding from pushing the acos argument above 1.
    const float angle = dot > 0.999999f ? 0.0f : 2.0f * std::acos(std::min(dot, 1.0f)) * 57.29578f;
    if (angle == 0.0f) return wanted;
    return engine::Quaternion::Slerp(current, wanted, std::min(1.0f, degreesPerSecond * deltaTime / angle));
}

void ShowFlame(engine::GameObject* flame, bool show) {
    if (flame) flame->SetActive(show);
}

void SetExhaust(IEffectEngineExhaust* exhaust, float amount) {
    if (exhaust) exhaust->SetAmount(amount);
}

}  // namespace JetpackSteering

namespace {
// A near-zero vector gives zero instead of being divided by its tiny length; a move in that
// direction then stays in place.
engine::Vector3 NormalisedOrZero(const engine::Vector3& v) {
    return v.Magnitude() <= 0.00001f ? engine::Vector3{} : v.Normalized();
}
}  // namespace

CharacterInstructionEnemyJetpackMoveLockedToShip::CharacterInstructionEnemyJetpackMoveLockedToShip(
    CharacterAvatar* character, engine::Vector3 direction, float duration, float startDelay, engine::GameObject* flame,
    bool shouldUnlock)
    : CharacterInstructionBase(character),
      m_direction(NormalisedOrZero(direction)),
      m_duration(duration),
      m_startDelay(startDelay),
      m_shouldUnlock(shouldUnlock),
      m_jetpackParticleFxNode(flame) {}

// The direction is normalised by the other constructor, but jetpackDir is stored as given, so its
// length scales the speed when the jetpack axis is followed.
CharacterInstructionEnemyJetpackMoveLockedToShip::CharacterInstructionEnemyJetpackMoveLockedToShip(
    CharacterAvatar* character, engine::Vector3 jetpackDir, engine::Vector3 direction, float duration, float startDelay,
    engine::GameObject* flame, bool shouldUnlock, bool followJetpackDir, IEffectEngineExhaust* exhaust)
    : CharacterInstructionEnemyJetpackMoveLockedToShip(character, direction, duration, startDelay, flame,
                                                       shouldUnlock) {
    m_followJetpackDir = followJetpackDir;
    m_jetpackDir = jetpackDir;
    m_exhaustEffect = exhaust;
}

InstructionBaseRunResult CharacterInstructionEnemyJetpackMoveLockedToShip::Run() {
    return Run(static_cast<float>(engine::Time::DeltaTime()));
}

InstructionBaseRunResult CharacterInstructionEnemyJetpackMoveLockedToShip::Run(float deltaTime) {
    CharacterAvatar* avatar = GetAvatar();
    if (!avatar) return InstructionBaseRunResult::IsFinished;
    if (CharacterAnimation* animation = avatar->GetAnimation()) animation->SetZeroGravity();
    // The clock includes the delay, so the end test adds the two: a delay of 1 and a duration of 3
    // finish at 4 seconds.
    m_timeRunning += deltaTime;
    if (m_timeRunning < m_startDelay) return InstructionBaseRunResult::IsStillRunning;

    CharacterMovementController* movement = avatar->GetMovementController();
    engine::Transform& transform = avatar->GetGameObject().GetTransform();
    // The flag makes the start effects and the lock happen once, and tells End whether there is a
    // lock to undo.
    if (!m_didStartMoving) {
        m_didStartMoving = true;
        JetpackSteering::ShowFlame(m_jetpackParticleFxNode.Get(), true);
        JetpackSteering::SetExhaust(m_exhaustEffect.Get(), 1.0f);
        if (movement) movement->LockMovement(nullptr, PositionConverter::GetCurrentShip());
    }
    if (m_followJetpackDir) {
        const engine::Quaternion current = transform.GetRotation();
        const engine::Vector3 jetpackWorld = current * m_jetpackDir;
        // The correction is worked out between world-space directions, so it is multiplied on the
        // left of the current rotation.
        const engine::Quaternion wanted = engine::Quaternion::FromToRotation(jetpackWorld, m_direction) * current;
        transform.SetRotation(JetpackSteering::TurnTowards(current, wanted, c_rotateSpeed, deltaTime));
        // Position uses the rotation just set, so the path curves while the body is still turning.
        transform.SetPosition(transform.GetPosition() +
                              (transform.GetRotation() * m_jetpackDir) * c_jetpackSpeed * deltaTime);
    } else {
        transform.SetPosition(transform.GetPosition() + m_direction * c_jetpackSpeed * deltaTime);
    }
    return m_timeRunning >= m_duration + m_startDelay ? InstructionBaseRunResult::IsFinished
                                                      : InstructionBaseRunResult::IsStillRunning;
}

// Unlocking needs a flight that really began, so ending during the delay leaves the movement
// alone. The effects are switched off in every case, even if the avatar is gone.
void CharacterInstructionEnemyJetpackMoveLockedToShip::End() {
    CharacterAvatar* avatar = GetAvatar();
    if (avatar && m_didStartMoving && m_shouldUnlock)
        if (CharacterMovementController* movement = avatar->GetMovementController())
            movement->UnlockMovementToDetached();
    JetpackSteering::ShowFlame(m_jetpackParticleFxNode.Get(), false);
    JetpackSteering::SetExhaust(m_exhaustEffect.Get(), 0.0f);
}
