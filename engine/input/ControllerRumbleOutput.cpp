/*
 * Passes vibration requests to one process-wide RumbleMotors pointer that is not owned here, so
 * its owner must uninstall it before destroying it.
 */
#include "engine/input/ControllerRumbleOutput.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
RumbleMotors*& Installed() {
    static RumbleMotors* motors = nullptr;
    return motors;
}
// std::clamp must not be given a NaN, so that case is turned into 0 first.
float Level(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }
}  // namespace

void ControllerRumbleOutput::Install(RumbleMotors* motors) { Installed() = motors; }

void ControllerRumbleOutput::Uninstall(RumbleMotors* motors) {
    if (Installed() == motors) Installed() = nullptr;
}

bool ControllerRumbleOutput::HasRumble() { return Installed() && Installed()->HasRumble(); }

bool ControllerRumbleOutput::Send(float low, float high, uint32_t durationMs) {
    if (!HasRumble()) return false;
    Installed()->Rumble(Level(low), Level(high), durationMs);
    return true;
}

}  // namespace engine
