// The motion model a ship's steering talks to, whatever flies it: the generic model of every
// ship, or the drones' non-directional one. The base answers as a ship that does not move.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "game/flight/motion/IBlendableMotionTarget.h"

class ShipMotionControllerBase : public engine::Component, public IBlendableMotionTarget {
public:
    virtual void Accelerate(float delta) {}
    virtual void RotateTowards(const engine::Quaternion& towards) {}
    virtual void RotateTowards(const engine::Quaternion& towards, float maneuverMultiply) {}
    virtual float GetMaxSpeed() const { return 0.0f; }
    engine::Vector3 GetVelocity() const override { return engine::Vector3::Zero; }
    virtual engine::Vector3 GetPredictVelocity() const { return engine::Vector3::Zero; }
    engine::Transform& GetTransform() const override { return engine::Component::GetTransform(); }
    virtual bool IsInParentedMode() const { return false; }
    // Blends this step's motion with another object's: blendAmt of its velocity, a pull toward a
    // point given in its local space, and toward a rotation.
    virtual void SetBlendStateForFrame(const IBlendableMotionTarget& toBlendWith, float blendAmt,
                                       float regularMotionAmount, const engine::Vector3& blendTargetLocalSpacePosition,
                                       const engine::Quaternion& targetRotation, float alignStrength) {}
};
