#include "engine/math/Mathf.h"

namespace engine {

namespace {

// Doubles outside [-2^31, 2^31) cannot be cast to int32 without undefined behaviour.
int32_t SaturateToInt(double integral) {
    if (std::isnan(integral)) return 0;
    if (integral <= static_cast<double>(std::numeric_limits<int32_t>::min())) {
        return std::numeric_limits<int32_t>::min();
    }
    if (integral >= static_cast<double>(std::numeric_limits<int32_t>::max())) {
        return std::numeric_limits<int32_t>::max();
    }
    return static_cast<int32_t>(integral);
}

}  // namespace

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime, float maxSpeed,
                        float deltaTime) {
    // The overshoot correction divides by deltaTime.
    if (!(deltaTime > 0.0f)) return current;

    smoothTime = std::fmax(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    // Pade-style approximation of exp(-omega * dt), accurate enough for frame steps.
    const float x = omega * deltaTime;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);

    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;

    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;

    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        currentVelocity = (output - originalTarget) / deltaTime;
    }
    return output;
}

double Mathf::RoundHalfEven(double value) {
    // From 2^52 on every double is a whole number.
    if (!(std::fabs(value) < 4503599627370496.0)) return value;
    const double below = std::floor(value);
    // below + 0.5 is exact wherever value can have a fraction; value - below is not.
    const double half = below + 0.5;
    double result;
    if (value > half) {
        result = below + 1.0;
    } else if (value < half) {
        result = below;
    } else {
        result = std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
    }
    // Keeps -0.4 -> -0, as IEEE rounding does.
    return std::copysign(result, value);
}

int32_t Mathf::RoundToIntHalfEven(double value) { return SaturateToInt(RoundHalfEven(value)); }

int32_t Mathf::FloorToInt(double value) { return SaturateToInt(std::floor(value)); }

int32_t Mathf::CeilToInt(double value) { return SaturateToInt(std::ceil(value)); }

int32_t Mathf::TruncateToInt(double value) { return SaturateToInt(std::trunc(value)); }

int32_t Mathf::NextPowerOfTwo(int32_t value) {
    if (value <= 0 || value > (1 << 30)) return 0;
    uint32_t v = static_cast<uint32_t>(value) - 1u;
    v |= v >> 1;
    v |= v >> 2;
    v |= v >> 4;
    v |= v >> 8;
    v |= v >> 16;
    return static_cast<int32_t>(v + 1u);
}

}  // namespace engine
