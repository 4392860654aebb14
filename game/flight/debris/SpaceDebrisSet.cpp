/*
 * Spawns one piece of debris from the pool of a template picked at random, then parents, places
 * and turns it. The caller supplies the position and may supply the random pick; the turn comes
 * from the shared random source.
 */
#include "game/flight/debris/SpaceDebrisSet.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/pools/PoolManager.h"

VX_REGISTER_ASSET(SpaceDebrisSet);

void SpaceDebrisSet::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_debrisCategory", m_debrisCategory);
    engine::Field(v, "m_debrisPrefabs", m_debrisPrefabs);
}

engine::GameObject* SpaceDebrisSet::SpawnRandom(const engine::Vector3& position, engine::Transform* parent,
                                                const std::function<int(int)>& randomIndex) const {
    PoolManager* pools = PoolManager::Instance();
    // Leaves before the pick, so an empty set draws no random number and the count below is at
    // least 1.
    if (m_debrisPrefabs.empty() || !pools) return nullptr;
    const int count = static_cast<int>(m_debrisPrefabs.size());
    const int pick = randomIndex ? randomIndex(count) : engine::SharedRandom::Range(0, count);
    engine::GameObject* piece = pools->GetFromPoolSlowNoReparent(m_debrisPrefabs[static_cast<size_t>(pick % count)]);
    if (!piece) return nullptr;
    piece->GetTransform().SetParent(parent, true);
    // Set after the parent, so `position` holds as a world position wherever the parent stands.
    piece->GetTransform().SetPositionAndRotation(
        position, engine::Quaternion::LookRotation(engine::SharedRandom::InsideUnitSphere()));
    return piece;
}
