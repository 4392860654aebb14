// Test support: an object to blend with, moving at a set velocity.
#pragma once

#include "engine/core/Transform.h"
#include "game/flight/motion/IBlendableMotionTarget.h"

class FakeBlendTarget : public IBlendableMotionTarget {
public:
    explicit FakeBlendTarget(engine::Transform& transform) : m_transform(transform) {}
    engine::Vector3 GetVelocity() const override { return velocity; }
    engine::Transform& GetTransform() const override { return m_transform; }

    engine::Vector3 velocity;

private:
    engine::Transform& m_transform;
};
