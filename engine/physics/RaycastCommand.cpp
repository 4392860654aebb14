#include "engine/physics/RaycastCommand.h"

#include <stdexcept>

#include "engine/core/Transform.h"  // the job system's inline transform slots need it whole
#include "engine/jobs/JobSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

JobHandle RaycastCommand::ScheduleBatch(JobSystem& jobs, std::span<const RaycastCommand> commands,
                                        std::span<RaycastHit> results, size_t commandsPerJob, JobHandle after) {
    if (results.size() < commands.size())
        throw std::invalid_argument("raycast batch: fewer result slots than commands");
    PhysicsWorld* world = PhysicsWorld::TryGet();
    if (!world) {
        // No collider was ever enabled: nothing to hit, nothing to wait for.
        after.Complete();
        for (size_t i = 0; i < commands.size(); ++i) results[i] = RaycastHit{};
        return {};
    }
    return world->ScheduleRaycastBatch(jobs, commands, results, commandsPerJob, std::move(after));
}

}  // namespace engine
