// Where controller vibration goes: the windowed input road installs the active controller's
// motors; headless runs and controllers without motors have none, and a request is then dropped.
// Levels are 0..1 for the low- and high-frequency motors. Main thread only.
#pragma once

#include <cstdint>

namespace engine {

class RumbleMotors {
public:
    virtual ~RumbleMotors() = default;
    // False when no controller with motors is in use.
    virtual bool HasRumble() const = 0;
    // Runs the motors at these levels for `durationMs`; a later call replaces it.
    virtual void Rumble(float low, float high, uint32_t durationMs) = 0;
};

class ControllerRumbleOutput {
public:
    static void Install(RumbleMotors* motors);
    // Only the installed motors uninstall themselves.
    static void Uninstall(RumbleMotors* motors);
    static bool HasRumble();
    // Levels outside 0..1 (or not numbers) are brought into it; false when nothing took them.
    static bool Send(float low, float high, uint32_t durationMs);
};

}  // namespace engine
