/*
 * Places pooled objects under this one, one after each random wait. Start notes the templates'
 * instance ids and launches PlaceOverTime, which waits and then calls PlaceOne until the drawn
 * waits reach m_totalTime or a placing fails. PlaceOne picks a template, takes an object from the
 * pool with the id at the same index, and puts it where RandomLocalPosition says. The draws come
 * from the shared generator, so their number and order affect whatever draws from it next.
 */
#include "game/missions/spawns/SpawnObjectsRandomWithinAreaTime.h"

#include <algorithm>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_COMPONENT(SpawnObjectsRandomWithinAreaTime);

void SpawnObjectsRandomWithinAreaTime::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_prefabs", m_prefabs);
    engine::Field(v, "m_radius", m_radius);
    engine::Field(v, "m_isSquare", m_isSquare);
    engine::Field(v, "m_minTimeBetween", m_minTimeBetween);
    engine::Field(v, "m_maxTimeBetween", m_maxTimeBetween);
    engine::Field(v, "m_totalTime", m_totalTime);
    engine::Field(v, "m_spawnOnEdgesOnly", m_spawnOnEdgesOnly);
}

void SpawnObjectsRandomWithinAreaTime::CheckContent(std::vector<std::string>& problems) const {
    if (m_prefabs.empty()) problems.push_back("m_prefabs: no template to place");
    for (size_t i = 0; i < m_prefabs.size(); ++i)
        if (!m_prefabs[i].IsSet()) problems.push_back("m_prefabs[" + std::to_string(i) + "]: names no template");
}

void SpawnObjectsRandomWithinAreaTime::Start() {
    m_orPrefabs.clear();
    for (const PoolTemplate& prefab : m_prefabs) m_orPrefabs.push_back(prefab.GetInstanceID());
    StartRoutine(PlaceOverTime());
}

engine::Routine SpawnObjectsRandomWithinAreaTime::PlaceOverTime() {
    float t = 0.0f;
    while (t < m_totalTime) {
        const float wait = engine::SharedRandom::Range(m_minTimeBetween, m_maxTimeBetween);
        // No wait at all would place everything in one frame, forever.
        if (m_minTimeBetween == 0.0f && m_maxTimeBetween == 0.0f) co_return;
        co_await engine::WaitSeconds(wait);
        // The drawn waits are summed, not the clock, and the object follows its wait: waits of 2
        // with a total of 5 place at 2, 4 and 6.
        t += wait;
        // One failed placing, even a single unset entry picked by chance, ends the run.
        if (!PlaceOne()) co_return;
    }
}

engine::Vector3 SpawnObjectsRandomWithinAreaTime::RandomLocalPosition() const {
    using engine::SharedRandom;
    engine::Vector3 q = m_isSquare ? engine::Vector3{SharedRandom::Range(-1.0f, 1.0f), SharedRandom::Range(-1.0f, 1.0f),
                                                     SharedRandom::Range(-1.0f, 1.0f)}
                                   : SharedRandom::InsideUnitSphere();
    if (m_spawnOnEdgesOnly) {
        q = SharedRandom::OnUnitSphere();
        if (m_isSquare) {
            const float largest = std::max({std::fabs(q.x), std::fabs(q.y), std::fabs(q.z)});
            // Dividing by the largest component pushes the direction out to a face of the unit
            // cube: (0.6, 0.8, 0) becomes (0.75, 1, 0).
            if (largest != 0.0f) q = q / largest;
        }
    }
    // m_radius is a full width: 10 reaches 5 to either side.
    return engine::Vector3{q.x * m_radius.x, q.y * m_radius.y, q.z * m_radius.z} * 0.5f;
}

bool SpawnObjectsRandomWithinAreaTime::PlaceOne() {
    PoolManager* pools = PoolManager::Instance();
    if (m_prefabs.empty() || !pools) {
        DebugLogWrapper::LogWarning("[SPAWN] Nothing to place from " + GetGameObject().GetName(), this);
        return false;
    }
    // PlaceOne may run before Start, while the id list is still empty; the index below must be
    // valid in both lists.
    if (m_orPrefabs.size() != m_prefabs.size()) {
        m_orPrefabs.clear();
        for (const PoolTemplate& prefab : m_prefabs) m_orPrefabs.push_back(prefab.GetInstanceID());
    }
    const auto index = static_cast<size_t>(engine::SharedRandom::Range(0, static_cast<int32_t>(m_prefabs.size())));
    if (!m_prefabs[index].IsSet()) return false;
    engine::GameObject* instance = pools->GetFromPoolNoReparent(m_prefabs[index], m_orPrefabs[index]);
    if (!instance) return false;
    instance->GetTransform().SetParent(&GetTransform(), false);
    instance->GetTransform().SetLocalPosition(RandomLocalPosition());
    ++m_placedCount;
    return true;
}
