/*
 * Turns horizontal finger movement into rotation along two paths. DragTo adds each movement to the
 * turn owed this frame and a share of it to a coasting speed. Update applies one of the two, then
 * damps the speed and clears the turn. Drags count only between PressDown and a release.
 */
#include "game/interface/scrolling/RotateCharacterDragArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

VX_REGISTER_COMPONENT(RotateCharacterDragArea);

void RotateCharacterDragArea::VisitFields(engine::FieldVisitor& v) {
    UISelectable::VisitFields(v);
    engine::Field(v, "m_rotateNode", m_rotateNode);
    engine::Field(v, "m_rotateSpeedMultiplier", m_rotateSpeedMultiplier);
    engine::Field(v, "m_rotateAccelerationContribution", m_rotateAccelerationContribution);
    engine::Field(v, "m_rotateDamping", m_rotateDamping);
    engine::Field(v, "m_maxRotateSpeed", m_maxRotateSpeed);
}

void RotateCharacterDragArea::SetUp(engine::Transform* rotateNode, float speedMultiplier,
                                    float accelerationContribution, float damping, float maxRotateSpeed) {
    m_rotateNode = rotateNode;
    m_rotateSpeedMultiplier = speedMultiplier;
    m_rotateAccelerationContribution = accelerationContribution;
    m_rotateDamping = damping;
    m_maxRotateSpeed = maxRotateSpeed;
}

void RotateCharacterDragArea::PressDown(const InteractionData& data) {
    m_isDown = true;
    m_lastScreenPos = data.m_worldRaycastHitPosition;
}

void RotateCharacterDragArea::StopDrag() {
    m_isDown = false;
    // Drops a turn that Update has not applied yet; the coasting speed stays and alone carries the
    // model on.
    m_lastRotateMovement = 0.0f;
}

void RotateCharacterDragArea::DragTo(const engine::Vector3& worldHit) {
    if (!m_isDown) return;
    // With a multiplier of 2 and a maximum of 10, moving 3 units gives 6 degrees and moving 8
    // gives 10, not 16. The excess is lost, since the last position moves on regardless.
    const float a = engine::Mathf::Clamp(m_rotateSpeedMultiplier * (worldHit.x - m_lastScreenPos.x), -m_maxRotateSpeed,
                                         m_maxRotateSpeed);
    m_currentRotateSpeed += m_rotateAccelerationContribution * a;
    m_lastRotateMovement += a;
    m_lastScreenPos = worldHit;
}

void RotateCharacterDragArea::Update() {
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (engine::Transform* node = m_rotateNode.Get()) {
        // The direct turn is already in degrees, so only the coasting speed, which is per second,
        // is scaled by the frame time.
        const float degrees = m_lastRotateMovement != 0.0f ? m_lastRotateMovement : m_currentRotateSpeed * dt;
        node->SetLocalRotation(node->GetLocalRotation() * engine::Quaternion::AngleAxis(degrees, engine::Vector3::Up));
    }
    // The clamp stops a long frame from reversing the spin: damping 0.5 over 3 seconds would take
    // off 1.5 times the speed, but takes off exactly all of it.
    m_currentRotateSpeed -= m_currentRotateSpeed * engine::Mathf::Clamp01(m_rotateDamping * dt);
    m_lastRotateMovement = 0.0f;
}
