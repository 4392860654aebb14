// What a ship can blend its motion with for a step: another moving object's velocity and the
// transform its blend offsets are measured in.
#pragma once

#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

class IBlendableMotionTarget {
public:
    virtual ~IBlendableMotionTarget() = default;
    virtual engine::Vector3 GetVelocity() const = 0;
    virtual engine::Transform& GetTransform() const = 0;
};
