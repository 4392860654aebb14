// What an asteroid's touch does to what it hits: impact damage to a damage receiver, a kick to a
// ship, and on the player ship the crew out on the hull shaken loose. Reactions on the asteroid
// (explode, burst into shots, start a fire) hear each damaging impact through OnDamageCollision.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsListener.h"
#include "engine/physics/RigidBody.h"

class DamageReceiver;

class AsteroidDamageCollider : public engine::Component, public engine::PhysicsListener {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnTriggerEnter(engine::Collider& other) override;

    float GetTimeSinceDamage() const;

    float m_splashSize = 2.0f;
    float m_maxDamage = 1000.0f;
    float m_minDamage = 10.0f;
    float m_shieldMultiplier = 10.0f;
    float m_hullMultiplier = 10.0f;
    float m_kickSizeMultiplier = 1.0f;

    engine::Event<const engine::Collision&, DamageReceiver*> OnDamageCollision;

private:
    float m_timeOfDamage = 0.0f;
};
