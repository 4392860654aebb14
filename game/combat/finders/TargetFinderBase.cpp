/*
 * Helpers for the finders: normalising a direction without dividing by a near-zero length, and
 * falling back on the finder's own transform.
 */
#include "game/combat/finders/TargetFinderBase.h"

#include "engine/core/Transform.h"

engine::Vector3 TargetFinderBase::UnitOrZero(const engine::Vector3& v) {
    const float length = v.Magnitude();
    return length > 1e-5f ? v / length : engine::Vector3{};
}

const engine::Transform& TargetFinderBase::AimNode(const engine::Handle<engine::Transform>& node) const {
    const engine::Transform* t = node.Get();
    return t ? *t : GetTransform();
}
