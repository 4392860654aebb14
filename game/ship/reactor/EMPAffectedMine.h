// What the ship's EMP pulse asks of a mine in space, so the ship does not name space combat's
// projectiles: the mine is thrown off and drifts away from the pulse.
#pragma once

#include "engine/math/Vector3.h"

class EMPAffectedMine {
public:
    virtual ~EMPAffectedMine() = default;
    virtual void DisableFromEMP(const engine::Vector3& empSource, const engine::Vector3& velocity) = 0;
};
