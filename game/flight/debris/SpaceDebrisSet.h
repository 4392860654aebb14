// One kind of space debris as design data: its kinds (flags of SpaceDebris::SpaceDebrisCategory)
// and the templates of its pieces, spawned from their pools.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/math/Vector3.h"
#include "game/frame/pools/PoolTemplate.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class SpaceDebrisSet final : public engine::Asset {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    // A piece of a template picked with `randomIndex` (uniform over [0, count)), under `parent`
    // at `position`, turned at random; none when the set has no templates.
    engine::GameObject* SpawnRandom(const engine::Vector3& position, engine::Transform* parent,
                                    const std::function<int(int)>& randomIndex) const;
    int32_t GetCategory() const { return m_debrisCategory; }

    int32_t m_debrisCategory = 0;
    std::vector<PoolTemplate> m_debrisPrefabs;
};
