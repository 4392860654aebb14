// Ships do not collide physically: a soft collider is a trigger sphere that notices the other
// soft colliders overlapping it and moves its own object apart from them, hard and at once inside
// the inner radii, by a springy drift velocity within the full radii. Major obstacles are also
// steered around. A truce is one-sided: this collider still records the contact but neither pushes
// away from it nor is repelled by it.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
// PhysicsListener.h wants the whole Collider.
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "game/frame/core/UpdateList.h"

namespace engine {
class SphereCollider;
class Transform;
}  // namespace engine

// Where a soft collider's velocity comes from (the combat target record of its ship).
class ISoftColliderVelocitySource {
public:
    virtual ~ISoftColliderVelocitySource() = default;
    virtual engine::Vector3 GetVelocity() const = 0;
};

class SoftCollider : public engine::Component, public engine::PhysicsListener, public UpdateList::ManualUpdateable {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void SetSoftColliderEnabled(bool enabled);
    void SetToMove(engine::Transform* target) { m_transformToMove = target; }
    void ArrangeTruce(SoftCollider* other);
    void EndTruce(SoftCollider* other);
    bool IsInTruceWith(const SoftCollider* other) const;
    // A contact as the trigger reports it (no duplicate test), and its end.
    void AddContact(SoftCollider* other);
    void RemoveContact(SoftCollider* other);

    bool IsMajorObstacle() const { return m_majorObstacle; }
    engine::Transform& GetObstacleCentreTransform() const;
    bool DoNotAccelerateTowards() const { return m_doNotAccelerateTowards; }
    float GetOrbitRadius() const { return m_orbitRadius; }
    bool GetUseAlternativeAvoid() const { return m_useAlternativeAvoid; }
    float GetRadius() const;
    float GetInnerRatio() const { return m_innerRadiusRatio; }
    float GetMagnetStrength(float t) const;
    bool IsFixed() const { return m_fixed; }
    float GetCollisionWeighting() const { return m_collisionWeighting; }
    engine::Transform* GetRelevantTransform() const { return m_transformToMove.Get(); }
    std::vector<SoftCollider*> GetAllCurrentCollisions() const;
    bool HasMajorCollision() const { return GetMajorCollision() != nullptr; }
    SoftCollider* GetMajorCollision() const;
    engine::Vector3 GetVelocity() const;
    bool IsSoftColliderEnabled() const { return m_enabled; }
    const engine::Vector3& GetDriftVelocity() const { return m_velocity; }
    const engine::Vector3& GetCurrentOffset() const { return m_currentOffset; }

    float m_innerRadiusRatio = 0.5f;
    engine::Handle<engine::SphereCollider> m_sphereCollider;
    engine::Handle<engine::Transform> m_transformToMove;
    bool m_fixed = false;
    float m_magnetStrengthMaxVelocity = 0.0f;
    float m_magnetStrengthMinVelocity = 0.0f;
    float m_collisionWeighting = 1.0f;
    float m_softWeightingStandaloneMultiplier = 1.0f;
    bool m_returnWhenPossible = false;
    float m_slowdown = 30.0f;
    float m_returnSpeed = 0.0f;
    float m_damp = 0.0f;
    bool m_majorObstacle = false;
    engine::Handle<engine::Transform> m_obstacleCentre;
    float m_orbitRadius = 300.0f;
    bool m_doNotAccelerateTowards = false;
    bool m_useAlternativeAvoid = false;
    // Any component implementing ISoftColliderVelocitySource.
    engine::Handle<engine::Component> m_targetIdentifier;

private:
    void MoveThisBasedOnSoftCollider(SoftCollider& other, float dt);

    bool m_enabled = false;
    std::vector<engine::Handle<SoftCollider>> m_currentSoftCollisions;
    std::vector<engine::Handle<SoftCollider>> m_currentlyArrangedTruces;
    engine::Vector3 m_velocity;
    engine::Vector3 m_currentOffset;
    std::vector<SoftCollider*> c_toRemove;
};
