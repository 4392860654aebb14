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

namespace {

// The first 192 bytes from `p`: what a pre-step reads of a shot, its transform or its game
// object lies there.
void PrefetchBlock(const void* p) {
    const char* bytes = static_cast<const char*>(p);
    for (int offset = 0; offset < 192; offset += 64) __builtin_prefetch(bytes + offset);
}

}  // namespace

void ShipProjectileBatch::Tick() {
    // The pass works on a snapshot: objects registered during it cast from the next step on, and
    // one that returns to its pool during it still gets its post-step.
    m_pass.assign(m_allActiveProjectiles.begin(), m_allActiveProjectiles.end());
    engine::JobSystem& jobs = engine::JobSystem::Of(engine::Runtime::Current());
    const int total = static_cast<int>(m_pass.size());
    for (int i = 0; i < std::min(2 * c_prefetchAhead, total); ++i) PrefetchBlock(m_pass[i]);
    for (int chunkStart = 0; chunkStart < total; chunkStart += m_maxProjectiles) {
        const int size = std::min(m_maxProjectiles, total - chunkStart);
        for (int i = 0; i < size; ++i) {
            // The objects lie apart on the heap: ask for the next ones while this one works, first
            // the objects, a few entries later what they read besides (known once the object is in).
            const int index = chunkStart + i;
            if (index + 2 * c_prefetchAhead < total) PrefetchBlock(m_pass[index + 2 * c_prefetchAhead]);
            if (index + c_prefetchAhead < total)
                for (const void* also : m_pass[index + c_prefetchAhead]->m_readsAlso)
                    if (also) PrefetchBlock(also);
            const RayInformation& ray = m_pass[index]->DoPreUpdate();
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
