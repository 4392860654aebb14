/*
 * Records what a transform's world placement rests on and later compares it, by world version
 * under a parent or by local bits for a root. Take and Matches both go through one helper, so a
 * world value is kept before the version is read.
 */
#include "engine/core/TransformPlacementStamp.h"

#include "engine/core/Transform.h"
#include "engine/math/SameBits.h"

namespace engine {

namespace {
bool HasParentKeepingWorld(const Transform& transform) {
    if (!transform.GetParent()) return false;
    (void)transform.GetPosition();  // a world version covers the changes above only while kept
    return true;
}
}  // namespace

bool TransformPlacementStamp::Matches(const Transform& transform) const {
    if (!m_taken) return false;
    const bool hasParent = HasParentKeepingWorld(transform);
    // Gaining or losing a parent switches which values are compared, so the stamp no longer
    // matches, even if the pose came out the same.
    if (hasParent != m_hadParent) return false;
    if (hasParent) return m_worldVersion == transform.GetWorldVersion();
    return SameBits(m_localPosition, transform.GetLocalPosition()) &&
           SameBits(m_localRotation, transform.GetLocalRotation()) && SameBits(m_localScale, transform.GetLocalScale());
}

void TransformPlacementStamp::Take(const Transform& transform) {
    m_taken = true;
    m_hadParent = HasParentKeepingWorld(transform);
    m_worldVersion = transform.GetWorldVersion();
    m_localPosition = transform.GetLocalPosition();
    m_localRotation = transform.GetLocalRotation();
    m_localScale = transform.GetLocalScale();
}

}  // namespace engine
