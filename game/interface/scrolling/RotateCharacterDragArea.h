// A drag area that spins a crew member's model about its up axis: while the finger moves the model
// turns with it (at most m_maxRotateSpeed degrees a frame), and once let go it coasts on and slows
// down with damping.
#pragma once

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/interface/interaction/UISelectable.h"

namespace engine {
class Transform;
}

class RotateCharacterDragArea : public UISelectable {
public:
    using UISelectable::PressDown;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    bool ExcludeFromDirectionalSearches() const override { return true; }
    void PressDown(const InteractionData& data) override;
    void PressUp() override { StopDrag(); }
    void Release() override { StopDrag(); }
    void Drag(const InteractionData& data) override { DragTo(data.m_worldRaycastHitPosition); }
    void OffDrag(const InteractionData& data) override { DragTo(data.m_worldRaycastHitPosition); }

    float GetCurrentRotateSpeed() const { return m_currentRotateSpeed; }

    void SetUp(engine::Transform* rotateNode, float speedMultiplier, float accelerationContribution, float damping,
               float maxRotateSpeed);

private:
    void StopDrag();
    void DragTo(const engine::Vector3& worldHit);

    engine::Handle<engine::Transform> m_rotateNode;
    float m_rotateSpeedMultiplier = 0.0f;
    float m_rotateAccelerationContribution = 0.0f;
    float m_rotateDamping = 0.0f;
    float m_maxRotateSpeed = 0.0f;
    // Degrees per second.
    float m_currentRotateSpeed = 0.0f;
    // Degrees this frame.
    float m_lastRotateMovement = 0.0f;
    bool m_isDown = false;
    // The drag's last world hit position.
    engine::Vector3 m_lastScreenPos;
};
