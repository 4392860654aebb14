// A backdrop object that travels with the player ship: it keeps the offset its start position
// gave it to the ship's position.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class TrackOffsetToPlayer : public engine::Component {
public:
    void Start() override;
    void LateUpdate() override;

    engine::Vector3 m_initialPosition;
};
