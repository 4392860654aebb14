// What a transform's world placement was worked out from, to tell later, cheaply, that it cannot
// have changed. A transform with a parent is compared by its world version, which covers every
// change at or above it only while a world value is kept, so one is read first; a root keeps no
// world value and is compared by its own local values, bit for bit.
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

class TransformPlacementStamp {
public:
    // True when `transform` is placed exactly as when the stamp was last taken from it.
    bool Matches(const Transform& transform) const;
    void Take(const Transform& transform);

private:
    bool m_taken = false;
    bool m_hadParent = false;
    uint32_t m_worldVersion = 0;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale;
};

}  // namespace engine
