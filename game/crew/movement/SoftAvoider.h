// Which other characters are touching this one, so that an idle stroll can bend around them.
// Physics reports the overlaps; each fixed tick drops the ones that no longer exist.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "game/frame/core/UpdateList.h"

class SoftAvoider : public engine::Component, public engine::PhysicsListener, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    // A collider entering or leaving its volume: counts when the rigid body it is attached to
    // carries an avoider.
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    // One entry per entering collider; a leave takes one entry away.
    void AddSoftCollision(SoftAvoider* other);
    void RemoveSoftCollision(SoftAvoider* other);

    const std::vector<engine::Handle<SoftAvoider>>& GetAllCurrentCollisions() const { return m_currentSoftCollisions; }
    // The offset to the other character most nearly ahead (within 75.5 degrees of the heading),
    // over twice the radius: zero when nobody counts.
    engine::Vector3 GetMostRelevantSoftColliderDirection(const engine::Vector3& desiredHeading) const;

    float m_radius = 1.0f;
    std::vector<engine::Handle<SoftAvoider>> m_currentSoftCollisions;
    std::vector<engine::Handle<SoftAvoider>> c_toRemove;

private:
    static SoftAvoider* AvoiderOf(engine::Collider& other);
};
