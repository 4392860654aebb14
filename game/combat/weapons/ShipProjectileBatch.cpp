#include "game/combat/weapons/ShipProjectileBatch.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "engine/jobs/JobSystem.h"
#include "game/frame/core/DamageReceiver.h"

VX_REGISTER_COMPONENT(ShipProjectileBatch);

int32_t ShipProjectileBatch::LayerMaskFor(DamageTeam team) { return DamageLayers::Get().ForTeam(team); }

void ShipProjectileBatch::RemoveProjectile(IProjectile* projectile) {
    const auto it = std::find(m_allActiveProjectiles.begin(), m_allActiveProjectiles.end(), projectile);
    if (it != m_allActiveProjectiles.end()) m_allActiveProjectiles.erase(it);
}

void ShipProjectileBatch::Tick() {
    // The pass works on a snapshot: objects registered during it cast from the next step on, and
    // one that returns to its pool during it still gets its post-step.
    m_pass.assign(m_allActiveProjectiles.begin(), m_allActiveProjectiles.end());
    engine::JobSystem& jobs = engine::JobSystem::Of(engine::Runtime::Current());
    const int total = static_cast<int>(m_pass.size());
    for (int chunkStart = 0; chunkStart < total; chunkStart += m_maxProjectiles) {
        const int size = std::min(m_maxProjectiles, total - chunkStart);
        for (int i = 0; i < size; ++i) {
            // The objects lie apart on the heap: ask for the next ones while this one works.
            if (i + c_prefetchAhead < size) __builtin_prefetch(m_pass[chunkStart + i + c_prefetchAhead]);
            const RayInformation& ray = m_pass[chunkStart + i]->DoPreUpdate();
            engine::RaycastCommand& command = m_commands[i];
            command.from = ray.m_startPos;
            command.direction = ray.m_direction;
            command.distance = ray.m_maxLength;
            command.layerMask = ray.m_layerMask;
        }
        // The rest of the fixed-size batch hits nothing.
        for (int i = size; i < m_maxProjectiles; ++i) m_commands[i].distance = 0.0f;
        engine::RaycastCommand::ScheduleBatch(jobs, m_commands, m_results, c_commandsPerJob).Complete();
        for (int c = 0; c < size; ++c) m_pass[chunkStart + c]->DoPostUpdate(m_results, c * m_maxHits, m_maxHits);
    }
    m_pass.clear();
}
