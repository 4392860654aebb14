#include "engine/math/SharedRandom.h"

#include <chrono>
#include <cmath>
#include <mutex>
#include <random>

#include "engine/math/SeededRandom.h"

namespace engine {

namespace {

int32_t SystemSeed() {
    uint32_t seed = static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count());
    try {
        std::random_device device;
        seed ^= device();
    } catch (...) {
        // No entropy source: the clock alone still differs from run to run.
    }
    return static_cast<int32_t>(seed);
}

struct SharedState {
    std::mutex mutex;
    SeededRandom generator{SystemSeed()};
};

SharedState& State() {
    static SharedState state;
    return state;
}

uint32_t NextBits() {
    SharedState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.generator.NextUInt32();
}

}  // namespace

void SharedRandom::InitState(int32_t seed) {
    SharedState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    state.generator = SeededRandom(seed);
}

float SharedRandom::ValueFromBits(uint32_t bits) { return static_cast<float>(bits >> 8u) / 16777215.0f; }

float SharedRandom::Value() { return ValueFromBits(NextBits()); }

float SharedRandom::Range(float min, float max) {
    const double t = Value();
    // Both products are exact in double and the sum rounds once, so t = 0 and t = 1
    // give min and max exactly and nothing lands outside them.
    return static_cast<float>((1.0 - t) * min + t * max);
}

int32_t SharedRandom::Range(int32_t min, int32_t max) {
    SharedState& state = State();
    std::lock_guard<std::mutex> lock(state.mutex);
    return state.generator.NextInt(min, max);
}

Vector3 SharedRandom::InsideUnitSphere() {
    for (;;) {
        const Vector3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

Vector3 SharedRandom::OnUnitSphere() {
    for (;;) {
        const Vector3 p = InsideUnitSphere();
        // Points near the centre have no reliable direction.
        const float sqrLength = p.SqrMagnitude();
        if (sqrLength > 1e-4f) return p / std::sqrt(sqrLength);
    }
}

Vector2 SharedRandom::InsideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.SqrMagnitude() <= 1.0f) return p;
    }
}

}  // namespace engine
