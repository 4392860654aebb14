// What level logic and the away displays may ask of the away team's view without naming it: frame
// these points for a while, then let go; which framing it shows. The view (in the front end)
// implements it and signs up with the away-team manager.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Transform.h"

class AwayTeamCameraOverride {
public:
    virtual ~AwayTeamCameraOverride() = default;
    virtual void SetOverride(std::vector<engine::Handle<engine::Transform>> nodes, float radius) = 0;
    // Only the override that is still current ends; a stale remover leaves a newer one alone.
    virtual void RemoveOveride(const std::vector<engine::Handle<engine::Transform>>& nodes) = 0;
    // 0 the selected members, 1 the whole team, 2 the revealed level.
    virtual int32_t GetFramingMode() const = 0;
};
