// Scatters pooled objects around itself one after another: a random wait, then one of its
// templates at a random point of a box or an ellipsoid (or only on its surface), until the waits
// add up to the total time.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"
#include "engine/routines/Routine.h"
#include "game/frame/pools/PoolTemplate.h"

class SpawnObjectsRandomWithinAreaTime : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // A point of the unit box or ball (or its surface), times half the size.
    engine::Vector3 RandomLocalPosition() const;
    // One object placed now; false when no template gives one.
    bool PlaceOne();
    void CheckContent(std::vector<std::string>& problems) const;
    int32_t GetPlacedCount() const { return m_placedCount; }

    std::vector<PoolTemplate> m_prefabs;
    engine::Vector3 m_radius{1.0f, 1.0f, 1.0f};
    bool m_isSquare = false;
    float m_minTimeBetween = 0.0f;
    float m_maxTimeBetween = 0.0f;
    float m_totalTime = 0.0f;
    bool m_spawnOnEdgesOnly = false;

private:
    engine::Routine PlaceOverTime();

    std::vector<int32_t> m_orPrefabs;
    int32_t m_placedCount = 0;
};
