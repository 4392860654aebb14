/*
 * Each tick of Run turns the character towards the transform, adds to a timer that DoBegin resets,
 * then tests the heading and, if asked for, the position. It finishes when those tests pass or the
 * time limit is exceeded, so finishing does not prove the character is aligned.
 */
#include "game/crew/movement/CharacterInstructionFaceDirection.h"

#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/navigation/PositionConverter.h"

CharacterInstructionFaceDirection::CharacterInstructionFaceDirection(CharacterAvatar* avatar,
                                                                     engine::Transform* direction, bool blendPos,
                                                                     const engine::Vector3& blendPosition,
                                                                     float blendSpeed, float blendTimeMax)
    : CharacterInstructionBase(avatar),
      m_direction(direction),
      m_blendPosition(blendPos),
      m_blendTarget(blendPosition),
      m_blendSpeed(blendSpeed),
      m_blendTimeMax(blendTimeMax) {}

InstructionBaseRunResult CharacterInstructionFaceDirection::Run() {
    CharacterAvatar* avatar = GetAvatar();
    CharacterMovementController* movement = avatar ? avatar->GetMovementController() : nullptr;
    const engine::Transform* direction = m_direction.Get();
    PositionConverter* converter = avatar ? avatar->GetPositionConverter() : nullptr;
    if (!movement || !direction || !converter) return InstructionBaseRunResult::IsFinished;
    movement->RotateBasedOnNode(*direction);
    // Tested after the turn, so the tick that gives up still rotates once.
    if (m_blendTimer > m_blendTimeMax) return InstructionBaseRunResult::IsFinished;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_blendTimer += dt;
    // Height is dropped before comparing, so a tilt up or down does not count against the
    // alignment.
    auto flat = [](engine::Vector3 v) { return engine::Vector3{v.x, 0.0f, v.z}.Normalized(); };
    // A dot product above 0.995 means the two headings are within about 5.7 degrees.
    const bool aligned =
        engine::Vector3::Dot(flat(converter->GetForwardInWorld()), flat(direction->GetForward())) > 0.995f;
    if (!m_blendPosition)
        return aligned ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
    // The clamp keeps a slow frame from overshooting: at speed 5, a 0.02 s tick gives a fraction
    // of 0.1, while a 0.5 s tick would give 2.5 and is cut to 1.
    movement->BlendTo(m_blendTarget, engine::Mathf::Clamp01(dt * m_blendSpeed));
    const bool there = engine::Vector3::Distance(movement->GetShipLocalPosition(), m_blendTarget) <= 0.01f;
    return aligned && there ? InstructionBaseRunResult::IsFinished : InstructionBaseRunResult::IsStillRunning;
}
