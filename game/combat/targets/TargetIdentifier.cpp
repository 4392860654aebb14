/*
 * Answers what other code asks of a target: whether it is tagged, where it may be aimed at, and
 * how it moves. Enabling a record only puts it in the update list that drives the EMP countdown;
 * joining TargetManager is a separate call, though destruction also takes the record out of there.
 * Velocity is read from the movement controller and position from the main transform, so the
 * record stores neither.
 */
#include "game/combat/targets/TargetIdentifier.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/targets/TargetManager.h"
#include "game/flight/motion/ShipMotionControllerBase.h"
#include "game/ship/hull/ShipShieldDamageable.h"

VX_REGISTER_COMPONENT(TargetIdentifier);
VX_REGISTER_COMPONENT(SubTarget);

// m_scannerOn is not visited, so it starts from its default of true and changes only at run time.
void TargetTagState::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggable", m_taggable);
    engine::Field(v, "m_tagged", m_tagged);
    engine::Field(v, "m_navigationTaggable", m_navigationTaggable);
}

void TargetIdentifier::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetType", m_targetType);
    engine::Field(v, "m_subTargets", m_subTargets);
    engine::Field(v, "m_requiresTag", m_requiresTag);
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_movementController", m_movementController);
    engine::Field(v, "m_eggScale", m_eggScale);
    engine::Field(v, "m_eggScaleCentre", m_eggScaleCentre);
    engine::Field(v, "m_mainTargetTransform", m_mainTargetTransform);
    engine::Field(v, "m_facingFilterForAim", m_facingFilterForAim);
    engine::Field(v, "m_facingNormal", m_facingNormal);
    engine::Field(v, "m_highPriorityTarget", m_highPriorityTarget);
    engine::Field(v, "m_isNonStandard", m_isNonStandard);
    engine::Field(v, "m_ignore", m_ignore);
    engine::Field(v, "m_isDrone", m_isDrone);
    engine::Field(v, "m_isMothership", m_isMothership);
    engine::Field(v, "m_shipRegisterType", m_shipRegisterType);
    engine::Field(v, "m_targetShield", m_targetShield);
    engine::Field(v, "m_empParticles", m_empParticles);
    engine::Field(v, "m_allowPriorityTag", m_allowPriorityTag);
}

void TargetIdentifier::OnEnable() { UpdateList::RegisterUpdate(this); }
void TargetIdentifier::OnDisable() { UpdateList::DeregisterUpdate(this); }
void TargetIdentifier::OnDestroy() {
    if (TargetManager* manager = TargetManager::InstanceDontFetch()) manager->RemoveTarget(this);
}
void TargetIdentifier::Tick() { TickEMP(static_cast<float>(engine::Time::DeltaTime())); }

void TargetIdentifier::TickEMP(float dt) {
    if (!m_isDisabledFromEMP) return;
    m_empCountdown -= dt;
    // Strictly below zero: a countdown that lands on exactly 0 keeps the disable until the next
    // tick.
    if (m_empCountdown < 0.0f) {
        m_isDisabledFromEMP = false;
        if (engine::ParticleSystem* particles = m_empParticles.Get()) particles->Stop();
    }
}

bool TargetIdentifier::IsTaggable() const {
    return m_requiresTag && !m_isStealthModeActive && m_taggableItem.m_taggable;
}

// Leaving stealth makes the record taggable whatever m_taggable was before, and since entering
// cleared the tag, it has to be tagged anew.
void TargetIdentifier::SetStealthMode(bool stealth) {
    m_isStealthModeActive = stealth;
    m_taggableItem.m_taggable = !stealth;
    if (stealth) m_taggableItem.m_tagged = false;
}

bool TargetIdentifier::IsPriorityTagged() const {
    // Switching m_allowPriorityTag off hides the mark at once, even while the manager still holds
    // this record as its tag.
    if (!m_allowPriorityTag) return false;
    const TargetManager* manager = TargetManager::Instance();
    return manager && manager->GetCurrentPriorityTag() == this;
}

bool TargetIdentifier::IsPriorityHighlight() const {
    if (!m_allowPriorityTag) return false;
    const TargetManager* manager = TargetManager::Instance();
    return manager && manager->GetCurrentPriorityHighlight() == this;
}

void TargetIdentifier::SetDisabledFromEMP(float forDuration) {
    // A shorter pulse does not cut a running one: with 5 seconds left, a call with 2 keeps 5 and a
    // call with 8 makes it 8.
    m_empCountdown = std::max(m_empCountdown, forDuration);
    // The new time is already in; returning here keeps the particles from being started again on a
    // record that is still disabled.
    if (m_isDisabledFromEMP) return;
    m_isDisabledFromEMP = true;
    if (engine::ParticleSystem* particles = m_empParticles.Get()) particles->Play();
}

bool TargetIdentifier::InFrontOfFacing(const engine::Vector3& worldPosition) const {
    const engine::Transform* facing = m_facingNormal.Get();
    if (!facing) return true;
    return engine::Vector3::Dot(worldPosition - facing->GetPosition(), facing->GetForward()) > 0.0f;
}

engine::Vector3 TargetIdentifier::WonkyLerp(const engine::Vector3& c, const engine::Vector3& s,
                                            const engine::Vector3& r) {
    // `half` is measured from the local origin, not from `centre`, so the two sides differ in
    // length when the centre is off the origin. With centre 1 and half 3, t = 0.5 gives 2 and t =
    // -0.5 gives -1.
    auto axis = [](float centre, float half, float t) {
        if (t > 0.0f) return centre + (half - centre) * std::min(t, 1.0f);
        if (t < 0.0f) return centre + (-half - centre) * std::min(-t, 1.0f);
        return centre;
    };
    return {axis(c.x, s.x, r.x), axis(c.y, s.y, r.y), axis(c.z, s.z, r.z)};
}

engine::Vector3 TargetIdentifier::GetRandomPositionWithin() const {
    return WonkyLerp(m_eggScaleCentre, m_eggScale, engine::SharedRandom::InsideUnitSphere());
}

// Doubling turns the half extents into full widths; the added 32 means that even a volume of zero
// size has an inaccuracy of 32 on each axis.
engine::Vector3 TargetIdentifier::GetInaccuracySize() const {
    return {2.0f * m_eggScale.x + 32.0f, 2.0f * m_eggScale.y + 32.0f, 2.0f * m_eggScale.z + 32.0f};
}

SubTarget* TargetIdentifier::GetRandomSubTarget() const {
    if (m_subTargets.empty()) return nullptr;
    // The upper bound is exclusive, so the index stays inside the list; the result can still be
    // null when the chosen handle no longer resolves.
    return m_subTargets[engine::SharedRandom::Range(0, static_cast<int32_t>(m_subTargets.size()))].Get();
}

ShipMotionControllerBase* TargetIdentifier::GetMovementController() const { return m_movementController.Get(); }

// A main transform was set: it while it lives, else the record's own.
engine::Transform& TargetIdentifier::MainTransformOrOwn() const {
    engine::Transform* main = m_mainTargetTransform.Get();
    return main ? *main : GetTransform();
}

ShipShieldDamageable* TargetIdentifier::GetShields() const { return m_targetShield.Get(); }

engine::Vector3 TargetIdentifier::GetVelocity() const {
    const ShipMotionControllerBase* motion = m_movementController.Get();
    return motion ? motion->GetVelocity() : engine::Vector3{};
}

engine::Vector3 TargetIdentifier::GetPredictVelocity() const {
    const ShipMotionControllerBase* motion = m_movementController.Get();
    return motion ? motion->GetPredictVelocity() : engine::Vector3{};
}

engine::Vector3 TargetIdentifier::GetPosition() const { return GetMainTransform().GetPosition(); }
