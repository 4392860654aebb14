// A patch of debris placed in an area: when it starts it moves under the area's temporary objects
// and the scene's debris scatters its pieces around it.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/core/Component.h"

class SpawnSpaceDebris : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

    // `numberOfObjects`, or with a maximum set a count from it up to but not including the maximum;
    // `randomRange` draws from [min, max).
    static int PieceCount(int numberOfObjects, int numberOfObjectsMax, const std::function<int(int, int)>& randomRange);

    int32_t m_validDebrisType = 0;
    float m_radius = 50.0f;
    int m_numberOfObjects = 3;
    int m_numberOfObjectsMax = 0;
};
