// Frame timing of the running Runtime: scaled and unscaled deltas, the fixed step, time scale and
// the clocks. Game code reads it through these static accessors; the runtime advances it.
#pragma once

#include <cstdint>

namespace engine {

struct TimeState {
    double deltaTime = 0.0;  // scaled
    double unscaledDeltaTime = 0.0;
    double fixedDeltaTime = 0.02;
    double timeScale = 1.0;
    double time = 0.0;  // scaled time since start (fixed time while in a fixed step)
    double unscaledTime = 0.0;
    double fixedTime = 0.0;
    double realtimeSinceStartup = 0.0;
    double maximumDeltaTime = 1.0 / 3.0;  // caps the scaled time one frame may hand to fixed steps
    int64_t frameCount = 0;
    int targetFrameRate = -1;
    bool inFixedStep = false;
};

class Time {
public:
    static double DeltaTime();  // inside a fixed step: the fixed delta
    static double UnscaledDeltaTime();
    static double FixedDeltaTime();
    static void SetFixedDeltaTime(double seconds);
    static double TimeScale();
    static void SetTimeScale(double scale);
    static double GameTime();  // scaled time since start
    static double UnscaledTime();
    static double FixedTime();
    static double RealtimeSinceStartup();
    static int64_t FrameCount();
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

}  // namespace engine
