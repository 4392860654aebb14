// Degree helpers the orbiting cameras share: their angles are kept in degrees, turned into
// radians only for placement.
#pragma once

#include <numbers>

namespace CameraAngles {

constexpr float c_degToRad = std::numbers::pi_v<float> / 180.0f;
constexpr float c_radToDeg = 180.0f / std::numbers::pi_v<float>;

// A yaw that has just left -180..180 by less than a turn, brought back into it.
constexpr float WrapYawOnce(float yaw) {
    if (yaw < -180.0f) return yaw + 360.0f;
    if (yaw > 180.0f) return yaw - 360.0f;
    return yaw;
}

}  // namespace CameraAngles
