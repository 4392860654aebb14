// Space debris and its kinds. A game mode holds the set of kinds it may spawn as flags. The scene's
// debris spawns pieces of one of its sets, chosen at random among those of the asked kinds.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class SpaceDebrisSet;

class SpaceDebris : public engine::Component {
public:
    enum SpaceDebrisCategory : int32_t {
        None = 0,
        UDF = 2,
        Reravid = 4,
        Android = 8,
    };

    void VisitFields(engine::FieldVisitor& v) override;

    // Pieces of a set holding every kind of `debrisType` (any set for None); nothing when none does.
    void SpawnDebris(engine::Transform* parent, const engine::Vector3& position, float radius, int numberOfObjects,
                     int32_t debrisType);
    // Pieces of a set whose kinds the current game mode allows; nothing when none is.
    void SpawnRandomDebris(engine::Transform* parent, const engine::Vector3& position, float radius,
                           int numberOfObjects);

    // A set of kinds `setCategory` serves a spawner asking for `debrisType`.
    static bool HoldsEveryKind(int32_t setCategory, int32_t debrisType);
    // A set of kinds `setCategory` lies within a game mode's allowed kinds.
    static bool AllowedBy(int32_t setCategory, int32_t allowedCategories);
    // The scene's debris, or none.
    static SpaceDebris* Find();

    std::vector<const SpaceDebrisSet*> m_debrisSets;
    // Uniform pick of [0, count); replaceable for repeatable tests.
    std::function<int(int)> m_randomIndex;

private:
    void Spawn(const std::vector<const SpaceDebrisSet*>& sets, engine::Transform* parent,
               const engine::Vector3& position, float radius, int numberOfObjects);
};
