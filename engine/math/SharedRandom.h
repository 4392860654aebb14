// The engine's one shared run-time random source, for draws that need no seed
// (spreads, jitter, uniform picks). Floats include both ends of their range, integer
// ranges exclude the maximum. It runs the SeededRandom algorithm on one process-wide
// state, seeded from the system at first use; InitState reseeds it (tests, replays).
// Safe to call from any thread, but only the main thread gives a repeatable order.
#pragma once

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class SharedRandom final {
public:
    SharedRandom() = delete;

    static void InitState(int32_t seed);

    // In [0, 1], both ends included.
    static float Value();
    // In [min, max], both ends included (either order).
    static float Range(float min, float max);
    // In [min, max), the maximum excluded; min when max <= min.
    static int32_t Range(int32_t min, int32_t max);

    // Uniform in the ball of radius 1 (surface included).
    static Vector3 InsideUnitSphere();
    // Uniform on the sphere of radius 1.
    static Vector3 OnUnitSphere();
    // Uniform in the disc of radius 1 (edge included).
    static Vector2 InsideUnitCircle();

    // The mapping behind Value: the top 24 bits of a draw over 2^24 - 1, so both 0
    // and 1 come out, each as likely as any other step.
    static float ValueFromBits(uint32_t bits);
};

}  // namespace engine
