/*
 * Moves a detached part by hand, without a physics body. DoDetach places this object at the part's
 * centre, takes the part as its child and sets the velocity, spin and lifetime. Until then Update
 * does nothing; afterwards it applies them each frame and ends by asking the runtime to destroy
 * this object.
 */
#include "game/combat/DetachableDestroyableObject.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"

VX_REGISTER_COMPONENT(DetachableDestroyableObject);

namespace {
constexpr float c_maxSpin = 7.0f;     // radians per second
constexpr float c_shrinkTime = 0.5f;  // seconds of shrinking at the end
constexpr float c_sameSpot = 1e-5f;
}  // namespace

void DetachableDestroyableObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_detachVelocity", m_detachVelocity);
    engine::Field(v, "m_detachAngularVelocity", m_detachAngularVelocity);
    engine::Field(v, "m_lifetimeMin", m_lifetimeMin);
    engine::Field(v, "m_lifetimeMax", m_lifetimeMax);
    engine::Field(v, "m_doScaleAtEnd", m_doScaleAtEnd);
    engine::Field(v, "m_destroyAudioEvent", m_destroyAudioEvent);
}

void DetachableDestroyableObject::DoDetach(engine::Transform& part, const engine::Vector3& centreLocal,
                                           const engine::Transform* fromPoint, const engine::Vector3& inheritVelocity,
                                           float detachVelocityMultiplier) {
    if (m_hasDetached) return;
    m_hasDetached = true;
    engine::Transform& self = GetTransform();
    const engine::Vector3 centre = part.TransformPoint(centreLocal);
    // Placed before the part is attached, so the piece turns about the part's centre.
    self.SetPositionAndRotation(centre, part.GetRotation());
    part.SetParent(&self, true);
    m_startScale = self.GetLocalScale();

    m_velocity = inheritVelocity;
    if (fromPoint) {
        const engine::Vector3 away = centre - fromPoint->GetPosition();
        const float length = away.Magnitude();
        // Dividing by the length makes the push the same at any distance: 10 units away at
        // velocity 5 and multiplier 1 still adds a speed of 5. A part on the point itself has no
        // direction and gets no push.
        if (length > c_sameSpot)
            m_velocity = m_velocity + away * (m_detachVelocity * detachVelocityMultiplier / length);
    }
    m_angularVelocity = engine::SharedRandom::InsideUnitSphere() * m_detachAngularVelocity;
    const float spin = m_angularVelocity.Magnitude();
    // Keeps the axis and cuts only the speed: 12.5 becomes 7.
    if (spin > c_maxSpin) m_angularVelocity = m_angularVelocity * (c_maxSpin / spin);

    engine::Audio::PostEvent(m_destroyAudioEvent, &GetGameObject());
    // Sorted so that swapped limits still form a range. With both at 0, the piece is destroyed on
    // its first Update.
    const float lo = std::min(m_lifetimeMin, m_lifetimeMax);
    m_lifetime = engine::SharedRandom::Range(lo, std::max(m_lifetimeMin, m_lifetimeMax));
    m_age = 0.0f;
}

void DetachableDestroyableObject::Update() {
    if (!m_hasDetached || m_destroying) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    engine::Transform& self = GetTransform();
    self.SetPosition(self.GetPosition() + m_velocity * dt);
    const float spin = m_angularVelocity.Magnitude();
    if (spin > 0.0f) {
        // AngleAxis takes degrees: 7 radians a second over 0.02 seconds is 0.14 radians, about 8
        // degrees.
        const engine::Quaternion turn =
            engine::Quaternion::AngleAxis(spin * dt * engine::Mathf::Rad2Deg, m_angularVelocity * (1.0f / spin));
        self.SetRotation(turn * self.GetRotation());
    }
    m_age += dt;
    if (m_doScaleAtEnd) {
        const float left = m_lifetime - m_age;
        // Scales from the stored start scale, since scaling the current one would compound every
        // frame. With 0.25 seconds left the piece is at half size.
        if (left < c_shrinkTime) self.SetLocalScale(m_startScale * std::clamp(left / c_shrinkTime, 0.0f, 1.0f));
    }
    if (m_age >= m_lifetime) {
        m_destroying = true;
        engine::Runtime::Current().Destroy(&GetGameObject());
    }
}
