// A ship the player ship can be sent to fly alongside, as the navigation sees it: the component
// that answers it is held by handle, so a destroyed ship reads as gone.
#pragma once

#include "engine/math/Vector3.h"

class INavigationTargetShip {
public:
    virtual ~INavigationTargetShip() = default;
    virtual engine::Vector3 GetVelocity() const = 0;
    virtual engine::Vector3 GetForward() const = 0;
};
