/*
 * Turns a touch into damage, a push and an event, in that order. Trigger touches are rebuilt as a
 * collision and sent through the same handler as solid ones, so both kinds have one set of
 * effects. Damage and the event need a damage receiver on what was hit; the push needs a ship
 * motion component on it or above it, and the two conditions are independent. The time of the last
 * damaging impact is carried over for others to ask about.
 */
#include "game/combat/asteroids/AsteroidDamageCollider.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardTargetManager.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/frame/core/DamageHitInfo.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(AsteroidDamageCollider);

void AsteroidDamageCollider::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_splashSize", m_splashSize);
    engine::Field(v, "m_maxDamage", m_maxDamage);
    engine::Field(v, "m_minDamage", m_minDamage);
    engine::Field(v, "m_shieldMultiplier", m_shieldMultiplier);
    engine::Field(v, "m_hullMultiplier", m_hullMultiplier);
    engine::Field(v, "m_kickSizeMultiplier", m_kickSizeMultiplier);
}

void AsteroidDamageCollider::OnTriggerEnter(engine::Collider& other) {
    // The ship's shields and hull sections are triggers: touching one is an impact as well, met
    // where the asteroid is, facing it, at the asteroid's speed against the other side's.
    engine::Collision collision;
    collision.collider = &other;
    collision.rigidBody = other.GetAttachedRigidBody();
    const engine::Vector3 at = GetTransform().GetPosition();
    collision.point = at;
    // Points from the other object's position towards the asteroid: with the asteroid at (0, 0,
    // 30) and the other at the origin it is (0, 0, 1).
    collision.normal = (at - other.GetTransform().GetPosition()).Normalized();
    // A side without a rigid body counts as standing still.
    const engine::RigidBody* own = GetGameObject().GetComponent<engine::RigidBody>();
    const engine::RigidBody* theirs = collision.rigidBody.Get();
    collision.relativeVelocity =
        (own ? own->GetVelocity() : engine::Vector3{}) - (theirs ? theirs->GetVelocity() : engine::Vector3{});
    OnCollisionEnter(collision);
}

float AsteroidDamageCollider::GetTimeSinceDamage() const {
    // Before the first damaging impact the stored time is 0, so the result is the whole game time
    // so far.
    return static_cast<float>(engine::Time::GameTime()) - m_timeOfDamage;
}

void AsteroidDamageCollider::OnCollisionEnter(const engine::Collision& collision) {
    engine::Collider* other = collision.GetCollider();
    if (!other) return;
    DamageReceiver* receiver = DamageReceiver::On(*other);
    // Without a receiver the damage is skipped, but the kick below can still happen.
    if (receiver) {
        DamageInformation info;
        info.m_damageType = DamageType::InitialDoSplash;
        info.m_damageSource = DamageSource::ShipImpact;
        info.m_splashSize = m_splashSize;
        info.SetDamageAmount(m_maxDamage, m_minDamage);
        info.m_damageTeam = DamageTeam::All;
        info.SetEffectHintType(EffectHintType::ProjectileType);
        // The hull multiplier fills both the second and the third place.
        info.SetMultipliers(m_shieldMultiplier, m_hullMultiplier, m_hullMultiplier);
        DamageHitInfo hit;
        hit.m_sourcePosition = collision.point;
        hit.m_surfaceNormal = collision.normal;
        receiver->DoDirectDamage(hit, info);
        m_timeOfDamage = static_cast<float>(engine::Time::GameTime());
    }
    engine::GameObject& hitObject = other->GetGameObject();
    const engine::Vector3 force = -collision.relativeVelocity * m_kickSizeMultiplier;
    bool kicked = false;
    // The generic controller is looked for first; the player's control gets the kick only when
    // there is none, so one impact kicks at most once.
    if (auto* motion = hitObject.GetComponentInParent<GenericShipMotionController>()) {
        motion->Kick(force, collision.point);
        kicked = true;
    } else if (auto* player = hitObject.GetComponentInParent<PlayerShipMotionControl>()) {
        player->Kick(force, collision.point);
        kicked = true;
    }
    // Both are needed: a kicked ship without ShipSystems on or above the hit object shakes nobody
    // loose.
    if (kicked && hitObject.GetComponentInParent<ShipSystems>()) {
        // Magnetic boots keep their wearer on the hull.
        if (const OnBoardTargetManager* targets = OnBoardTargetManager::Instance())
            for (const auto& target : targets->GetAllTargets())
                if (OnBoardTarget* t = target.Get())
                    if (auto* movement = t->GetGameObject().GetComponent<CharacterMovementController>())
                        movement->DetachIfOutside(false);
    }
    // Raised last, so listeners run after the damage and the kick have been handed on.
    if (receiver) OnDamageCollision.Invoke(collision, receiver);
}
