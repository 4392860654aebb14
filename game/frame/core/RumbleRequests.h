// A one-shot rumble asked for by a subsystem below the frontend; the scene's rumble mixer answers
// while it runs, and without one the request is quietly dropped.
#pragma once

#include "engine/core/InstallableService.h"

namespace engine {
class Transform;
}

class RumbleRequests : public engine::InstallableService<RumbleRequests> {
public:
    virtual ~RumbleRequests() = default;

    // Felt around `at` up to `maxDistance`, gone after `fadeTime` seconds.
    virtual void RegisterAutoRemove(engine::Transform* at, float maxDistance, float frequency, float amplitude,
                                    float fadeTime) {}
};
