// Side-by-side forms of one vector sum, kept for timing how the compiler treats each.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

class VectorTesting : public engine::Component {
public:
    static engine::Vector3 AddVectors(engine::Vector3 a, engine::Vector3 b);
    static engine::Vector3 AddVectors(const engine::Vector3* a, const engine::Vector3* b);
};
