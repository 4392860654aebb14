/*
 * Samples the followed transform's velocity once per fixed step into a ring buffer, and steers the
 * ship by the buffer's mean on each run. Tick writes the buffer and Run reads it, so the steering
 * can run at another rate than the sampling. Both look the transform up through its handle each
 * time; once it is gone, Tick stops sampling and Run finishes the instruction.
 */
#include "game/flight/navigation/NavigationInstructionAlignToTransform.h"

#include "engine/core/Time.h"
#include "game/flight/PlayerShipMotionControl.h"

using engine::Vector3;

NavigationInstructionAlignToTransform::NavigationInstructionAlignToTransform(ShipSystems* playerShip,
                                                                             NavigationObject* relatedObject,
                                                                             engine::Transform* alignTransform)
    : NavigationInstructionBase(playerShip, relatedObject),
      m_transform(alignTransform),
      m_lastPosition(alignTransform ? alignTransform->GetPosition() : Vector3::Zero),
      m_velocityFrames(static_cast<size_t>(c_maxFrames), Vector3::Zero) {}

void NavigationInstructionAlignToTransform::Tick() {
    const engine::Transform* transform = m_transform.Get();
    if (!transform) {
        // The followed object is gone: nothing left to sample.
        UpdateList::DeregisterFixedUpdate(this);
        return;
    }
    const Vector3 position = transform->GetPosition();
    const float dt = static_cast<float>(engine::Time::FixedDeltaTime());
    // Without the guard a step of no time would divide by zero. A move of 2 units in a 0.02 s step
    // stores a speed of 100.
    m_velocityFrames[static_cast<size_t>(m_currFrame)] = dt > 0.0f ? (position - m_lastPosition) / dt : Vector3::Zero;
    m_currFrame = (m_currFrame + 1) % m_maxFrames;
    m_lastPosition = position;
}

Vector3 NavigationInstructionAlignToTransform::GetAveragedVelocity() const {
    Vector3 sum = Vector3::Zero;
    for (const Vector3& v : m_velocityFrames) sum = sum + v;
    // The divisor is 30 from the start, so the matched speed ramps up: 15 samples of 60 among 15
    // zeros average 30.
    return sum / static_cast<float>(m_maxFrames);
}

InstructionBaseRunResult NavigationInstructionAlignToTransform::Run() {
    const engine::Transform* transform = m_transform.Get();
    if (!transform) return InstructionBaseRunResult::IsFinished;
    if (PlayerShipMotionControl* motion = Motion())
        motion->DoAlign(transform->GetPosition(), GetAveragedVelocity(), 35.0f, 125.0f, transform->GetForward());
    return InstructionBaseRunResult::IsStillRunning;
}
