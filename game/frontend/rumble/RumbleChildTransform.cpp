/*
 * Places a target each frame at the mixer's current shake times a factor, and parks it at its
 * local origin for good once a NaN appears.
 */
#include "game/frontend/rumble/RumbleChildTransform.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/frontend/rumble/RumbleMixer.h"

VX_REGISTER_COMPONENT(RumbleChildTransform);

void RumbleChildTransform::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_transformToRumble", m_transformToRumble);
    engine::Field(v, "m_factor", m_factor);
}

void RumbleChildTransform::Update() {
    // Disabling stops the updates but does not recentre the target, which keeps its last offset.
    if (m_isDisabled) return;
    engine::Transform* target = m_transformToRumble.Get();
    RumbleMixer* mixer = RumbleMixer::Instance();
    if (!target || !mixer) return;
    if (m_hasNaN) {
        target->SetLocalPosition({});
        return;
    }
    const engine::Vector3 v = mixer->GetCurrentRumble() * m_factor;
    if (std::isnan(v.x) || std::isnan(v.y) || std::isnan(v.z) || std::isnan(v.Magnitude())) {
        engine::Log::Error("[RUMBLER] There are still NaNs in the rumbler :(", this);
        m_hasNaN = true;
        target->SetLocalPosition({});
        return;
    }
    // This replaces the local position instead of adding to it, so the target's resting place must
    // be its parent's origin.
    target->SetLocalPosition(v);
}
