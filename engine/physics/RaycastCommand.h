// Ray casts by the batch on the job system: the rays of every live projectile, beam and meteor go
// out together once per fixed step, one nearest hit each, and are completed within that step.
//
// Each command is one ray: from `from` along `direction` (normalised here) for `distance`, on the
// layers of `layerMask`. Its result, at the command's own index, is the nearest collider on the
// mask (receiver or not, as Physics::Raycast answers) or an empty collider for no hit; a command of
// distance 0 (or less, or with no direction) hits nothing, so unused slots of a fixed-size command
// array cost nothing. The world is read as it stands when the batch is scheduled; until the batch is
// completed the world is neither stepped nor changed (it completes the batch first when asked to).
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/jobs/JobHandle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class JobSystem;

struct RaycastCommand {
    Vector3 from;
    Vector3 direction;
    float distance = 0.0f;
    int32_t layerMask = LayerMask::kDefaultRaycastLayers;

    // Schedules commands[i] into results[i] for every i, in jobs of at most commandsPerJob commands
    // (0 counts as 1), once `after` has run. Both arrays stay alive and untouched by the caller until
    // the handle is completed; results must be at least as long as commands (else it throws).
    static JobHandle ScheduleBatch(JobSystem& jobs, std::span<const RaycastCommand> commands,
                                   std::span<RaycastHit> results, size_t commandsPerJob, JobHandle after = {});
};

}  // namespace engine
