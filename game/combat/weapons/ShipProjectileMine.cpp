/*
 * Moves a mine through its life: laying, drifting, being drawn to a target, sticking and expiring.
 * SetUp clears what an earlier flight left behind; then, step by step, DoPreUpdate works out the
 * velocity, the move and the ray, and DoPostUpdate uses them to stick or to move, so the two must
 * run in that order. m_currentTime decides when the mine can stick, when it is drawn and when it
 * goes back to the pool. m_hasHit stops the ray and the mine's own movement, and DisableFromEMP
 * undoes it. OnEnable and OnDisable keep the EMP device's list of mines in step with the mines in
 * use.
 */
#include "game/combat/weapons/ShipProjectileMine.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Quaternion.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/TrailRenderer.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/finders/TargetFinderTurret.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/weapons/CombatWeaponServices.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/frame/core/DamageReceiver.h"
#include "game/ship/reactor/EMPController.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/systems/ShipSystems.h"

VX_REGISTER_COMPONENT(ShipProjectileMine);

namespace {
// The player ship's EMP device, through the mission's hub; none outside a mission scene.
EMPController* PlayerShipEMP() {
    const ContextControl* hub = ContextControl::Instance();
    const PlayerShipSource* source = hub ? hub->GetShipSpawner() : nullptr;
    const ShipSystems* ship = source ? source->GetShipSystems() : nullptr;
    const ShipReactor* reactor = ship ? ship->GetShipReactor() : nullptr;
    // The cast gives null when the reactor holds some other device, and the mine then goes
    // unregistered, just as it does without a ship.
    return reactor ? dynamic_cast<EMPController*>(reactor->m_emp.Get()) : nullptr;
}
}  // namespace

// Covers the settings alone. The target, velocity and flags belong to one flight and are set again
// by SetUp, and the EMP handle by OnEnable.
void ShipProjectileMine::VisitFields(engine::FieldVisitor& v) {
    ShipProjectile::VisitFields(v);
    engine::Field(v, "m_targetFinder", m_targetFinder);
    engine::Field(v, "m_maxLifetime", m_maxLifetime);
    engine::Field(v, "m_initialRandomAngle", m_initialRandomAngle);
    engine::Field(v, "m_initialMovementTime", m_initialMovementTime);
    engine::Field(v, "m_magnetAcceleration", m_magnetAcceleration);
    engine::Field(v, "m_maxMagnetTime", m_maxMagnetTime);
    engine::Field(v, "m_trailRenderer", m_trailRenderer);
    engine::Field(v, "m_audioVoice", m_audioVoice);
}

void ShipProjectileMine::OnEnable() {
    // Outside a mission scene there is no EMP to register with; the mine flies on regardless.
    if (EMPController* emp = PlayerShipEMP()) {
        emp->RegisterMine(this);
        // Remembers which device took the registration, so that OnDisable leaves that same list
        // even if the player's ship has changed since.
        m_emp = engine::Handle<EMPController>(emp);
    }
}

// Uses the stored handle and does not look the ship up again. It is reset afterwards so that
// IsRegisteredWithEMP is false until the next OnEnable.
void ShipProjectileMine::OnDisable() {
    if (EMPController* emp = m_emp.Get()) emp->RemoveMine(this);
    m_emp.Reset();
    ShipProjectile::OnDisable();
}

TargetIdentifier* ShipProjectileMine::GetTarget() const { return m_target.Get(); }

// Serves as launch speed, as the cap on the mine's own velocity and as the strength of the EMP's
// push. Zero without a weapon definition.
float ShipProjectileMine::Speed() const { return m_weaponDefinition ? m_weaponDefinition->GetMovementSpeed() : 0.0f; }

void ShipProjectileMine::SetUp(const WeaponDefinition& wd, const engine::Vector3& startPos,
                               const engine::Vector3& direction, const engine::Vector3& inheritedVelocity,
                               float damageMultiplier, DamageTeam damageTeam, CharacterAvatar* fromCharacter,
                               float powerScaleNormalised, TargetIdentifier* fromTarget, float targetDistance) {
    // The base goes first: the code below turns the rotation it finds on the transform, and
    // Speed() reads the weapon definition.
    ShipProjectile::SetUp(wd, startPos, direction, inheritedVelocity, damageMultiplier, damageTeam, fromCharacter,
                          powerScaleNormalised, fromTarget, targetDistance);
    m_target.Reset();
    m_hasHit = false;
    m_disabledByEmp = false;
    engine::Transform& transform = GetGameObject().GetTransform();
    const float a = m_initialRandomAngle;
    // Two separate random turns, each up to m_initialRandomAngle degrees either way, one sideways
    // and one up or down. An angle of zero gives no spread.
    const engine::Quaternion spread =
        engine::Quaternion::AngleAxis(engine::SharedRandom::Range(-a, a), engine::Vector3::Up) *
        engine::Quaternion::AngleAxis(engine::SharedRandom::Range(-a, a), engine::Vector3::Right);
    transform.SetRotation(spread * transform.GetRotation());
    // Taken after the turn, so that the mine flies along its spread heading.
    m_velocity = transform.GetForward() * Speed();
    if (engine::TrailRenderer* trail = m_trailRenderer.Get()) {
        // Cleared before it emits again, or a reused mine could draw a streak from where it last
        // lay to its new start.
        trail->Clear();
        trail->SetEmitting(true);
    }
}

const ShipProjectileBatch::RayInformation& ShipProjectileMine::DoPreUpdate() {
    const float dt = std::max(0.0f, static_cast<float>(engine::Time::DeltaTime()));
    engine::Transform& transform = GetGameObject().GetTransform();
    // The pull acts from m_initialMovementTime up to, but not including, m_maxMagnetTime: 0.5 to 3
    // s by default. The best target is asked for anew on each of these steps.
    if (m_currentTime >= m_initialMovementTime && m_currentTime < m_maxMagnetTime) {
        const TargetFinderTurret* finder = m_targetFinder.Get();
        TargetIdentifier* target = finder ? finder->GetBestTarget() : nullptr;
        m_target = engine::Handle<TargetIdentifier>(target);
        if (target) {
            const engine::Vector3 to = target->GetPosition() - transform.GetPosition();
            const float r = to.Magnitude();
            if (r < c_magnetRange) {
                // The pull fades in a straight line to nothing at 200 units. At 50 units with the
                // default 100 it is 0.75 x 100 = 75 units/s², or about 4.7 units/s gained in a
                // 1/16 s step. The check on r avoids dividing by zero when the mine is on top of
                // its target.
                if (r > 1e-5f) m_velocity += to / r * ((1.0f - r / c_magnetRange) * dt * m_magnetAcceleration);
            } else {
                m_target.Reset();
            }
        }
    }
    // Both velocities lose this share of themselves a step: 40 becomes 37.5 at 1/16 s. The limit
    // of 1 makes a step longer than a second stop the mine; a larger share would throw it
    // backwards.
    const float damp = std::min(dt, 1.0f);
    m_inheritedVelocity -= m_inheritedVelocity * damp;
    m_velocity -= m_velocity * damp;
    const float speed = Speed();
    // Caps the mine's own velocity after pull and damping; the inherited part is added on top and
    // is not limited here.
    if (m_velocity.Magnitude() > speed) m_velocity = m_velocity.Normalized() * speed;
    // A velocity near zero has no direction to look along, so the mine keeps its last heading.
    if (m_velocity.Magnitude() > 1e-5f)
        transform.SetRotation(engine::Quaternion::LookRotation(m_velocity.Normalized()));
    m_movementDir = (m_inheritedVelocity + m_velocity) * dt;
    // The ray begins half a move back. Where the move runs along m_direction, a move of 2 units
    // gives a ray from 1 behind to 2 ahead, so it ends where the move will.
    m_rayInformation.m_startPos = transform.GetPosition() - m_movementDir * 0.5f;
    m_rayInformation.m_direction = m_direction;
    // Zero length once stuck, so a mine on a hull has no ray to cast.
    m_rayInformation.m_maxLength = m_hasHit ? 0.0f : 1.5f * m_movementDir.Magnitude();
    return m_rayInformation;
}

void ShipProjectileMine::DoPostUpdate(std::span<const engine::RaycastHit> hits, int startIndex, int max) {
    (void)hits;  // the mine casts its own sticking ray
    (void)startIndex;
    (void)max;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    engine::Transform& transform = GetGameObject().GetTransform();
    // A stuck mine skips both cast and movement; the transform it hangs from carries it.
    if (!m_hasHit) {
        DamageReceiver* receiver = nullptr;
        engine::Vector3 hitPoint;
        engine::Collider* collider = nullptr;
        if (DamageUtils* utils = DamageUtils::Instance())
            receiver = utils->GetDamageColliderFromRayStickOnly(
                m_rayInformation.m_startPos, m_rayInformation.m_direction, m_rayInformation.m_maxLength,
                m_damageInformation.m_damageTeam, hitPoint, collider);
        // A contact that comes too early or after a pulse counts for nothing, and the mine moves
        // on through it.
        if (receiver && !m_disabledByEmp && m_currentTime > c_armTime)
            Stick(*receiver, collider, hitPoint);
        else
            transform.SetPosition(transform.GetPosition() + m_movementDir);
    }
    // Added after the contact check, which therefore sees the time at the start of the step. With
    // steps of 1/16 s from zero, the tenth is the first that can stick, at 0.5625 s.
    m_currentTime += dt;
    // Applies to stuck mines too, so a hull does not carry them for longer than m_maxLifetime.
    if (m_currentTime > m_maxLifetime) ReturnToPool();
}

void ShipProjectileMine::Stick(DamageReceiver& receiver, engine::Collider* collider, const engine::Vector3& hitPoint) {
    m_hasHit = true;
    engine::Transform& transform = GetGameObject().GetTransform();
    // Hangs from the receiver's parent where there is one, otherwise from the receiver itself, and
    // keeps its world position while changing parent.
    engine::Transform* onto = receiver.GetTransform().GetParent();
    transform.SetParent(onto ? onto : &receiver.GetTransform(), true);
    // A hit point of practically zero is read as no point given; the collider's bounds then supply
    // the one nearest to a spot one move back.
    if (hitPoint.SqrMagnitude() < 1e-10f && collider)
        transform.SetPosition(collider->GetBounds().ClosestPoint(transform.GetPosition() - m_movementDir));
    else
        transform.SetPosition(hitPoint);
    if (engine::TrailRenderer* trail = m_trailRenderer.Get()) trail->SetEmitting(false);
    const engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent("SHIPTOSHIP_WEAPON_MINE_HIT", voice ? voice : &GetGameObject());
    const engine::RigidBody* body = collider ? collider->GetAttachedRigidBody() : nullptr;
    // The ship is kicked with the mine's own velocity, without the inherited part, and only if the
    // motion controller is on the same object as the collider's rigid body.
    if (auto* motion = body ? body->GetGameObject().GetComponent<GenericShipMotionController>() : nullptr)
        motion->Kick(m_velocity, transform.GetPosition());
}

void ShipProjectileMine::DisableFromEMP(const engine::Vector3& empSource, const engine::Vector3& velocity) {
    // Read before the flag is cleared, as the new velocity depends on it.
    const bool wasStuck = m_hasHit;
    m_disabledByEmp = true;
    m_hasHit = false;
    engine::Transform& transform = GetGameObject().GetTransform();
    const engine::Vector3 from = transform.GetPosition() - empSource;
    // A mine right at the source has no direction away from it, so its own heading is used.
    const engine::Vector3 away = from.Magnitude() > 1e-5f ? from.Normalized() : transform.GetForward();
    // A stuck mine starts with a quarter of the velocity passed in, a free one keeps its own; both
    // gain a push of Speed(). The sum may exceed Speed() until the next DoPreUpdate caps it.
    m_velocity = (wasStuck ? velocity * 0.25f : m_velocity) + away * Speed();
    transform.SetRotation(engine::Quaternion::LookRotation(away));
    if (engine::TrailRenderer* trail = m_trailRenderer.Get()) trail->SetEmitting(true);
    // Moves the clock on to leave at most one second, from 5 to 29 with the default lifetime of
    // 30. The max keeps a mine already at 29.5 from gaining time. By default this is also past
    // m_maxMagnetTime, so the pull does not resume.
    m_currentTime = std::max(m_currentTime, m_maxLifetime - 1.0f);
    transform.SetParent(CombatWeaponServices::Get().GetCurrentSpawningHierarchy(), true);
}
