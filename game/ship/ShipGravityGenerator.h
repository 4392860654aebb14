// The ship's artificial gravity. So far whether it held gravity last frame (walking reads it) and
// the drift it gives loose characters without gravity; its power and health come later.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class ShipGravityGenerator : public engine::Component {
public:
    bool WasGravityOnLastFrame() const { return m_gravityOnLastFrame; }
    void SetGravityOn(bool on) { m_gravityOnLastFrame = on; }
    engine::Vector3 GetGravityDriftForce() const { return m_gravityDriftForce; }
    void SetGravityDriftForce(const engine::Vector3& force) { m_gravityDriftForce = force; }

private:
    bool m_gravityOnLastFrame = true;
    engine::Vector3 m_gravityDriftForce;
};
