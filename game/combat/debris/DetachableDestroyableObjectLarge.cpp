/*
 * Runs a timed split whose progress is kept in m_step. DoDetach takes the part over, stores the
 * push offset and multiplier and starts the wait; Update then raises the charge and, once it is
 * full, calls Split and later brings the body to rest. OnDisable takes a short cut to the same
 * Split. m_isSplitting holds from DoDetach until Split, so the push happens once, whichever of the
 * two gets there first.
 */
#include "game/combat/debris/DetachableDestroyableObjectLarge.h"

#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Renderer.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"
#include "game/flight/softcollider/SoftCollider.h"

VX_REGISTER_COMPONENT(DetachableDestroyableObjectLarge);

namespace {
constexpr float c_sameSpot = 1e-5f;
constexpr float c_flashFade = 1.0f;

// Both branches add to the velocity the body already has; a body that is not simulated gets the
// sum written directly instead of through a force.
void AddVelocity(engine::RigidBody& body, const engine::Vector3& change) {
    if (body.IsSimulated())
        body.AddForce(change, engine::ForceMode::VelocityChange);
    else
        body.SetVelocity(body.GetVelocity() + change);
}
}  // namespace

void DetachableDestroyableObjectLarge::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_rigidBody", m_rigidBody);
    engine::Field(v, "m_detachVelocity", m_detachVelocity);
    engine::Field(v, "m_detachAngularVelocity", m_detachAngularVelocity);
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_preWait", m_preWait);
    engine::Field(v, "m_enableAfterSplit", m_enableAfterSplit);
}

void DetachableDestroyableObjectLarge::DoDetach(engine::Transform& part, const engine::Vector3& centreLocal,
                                                const engine::Transform* fromPoint,
                                                const engine::Vector3& inheritVelocity, float detachVelocityMultiplier,
                                                float speed, int index) {
    if (m_hasDetached) return;
    m_hasDetached = true;
    m_index = index;
    m_speed = speed;
    if (FlashManager* flash = m_flashManager.Get()) {
        std::vector<engine::Renderer*> renderers;
        part.GetGameObject().GetComponentsInChildren(renderers, true);
        flash->SetRenderers(std::move(renderers));
    }
    engine::Transform& self = GetTransform();
    // Takes the part's pose before parenting it. Done the other way round, this move would drag
    // the part along, and centreLocal below is resolved through this pose.
    self.SetPositionAndRotation(part.GetPosition(), part.GetRotation());
    part.SetParent(&self, true);
    if (engine::RigidBody* body = m_rigidBody.Get()) AddVelocity(*body, inheritVelocity);
    std::vector<SoftCollider*> soft;
    part.GetGameObject().GetComponentsInChildren(soft, true);
    for (SoftCollider* s : soft) s->SetToMove(&self);

    // The offset is fixed here in world space, so later movement during the wait does not change
    // the push direction. Without a fromPoint it runs from the piece's own position to the centre.
    m_delta = self.TransformPoint(centreLocal) - (fromPoint ? fromPoint->GetPosition() : self.GetPosition());
    m_multiplier = detachVelocityMultiplier;
    m_isSplitting = true;
    m_step = Step::Waiting;
    m_timer = 0.0f;
    m_charge = 0.0f;
}

void DetachableDestroyableObjectLarge::Update() {
    if (m_step == Step::Done) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_timer += dt;
    switch (m_step) {
        case Step::Waiting:
            if (m_timer < m_preWait) return;
            m_step = Step::Charging;
            [[fallthrough]];
        case Step::Charging:
            // The frame that ends the wait already charges. At a speed of 0.5 the charge takes 2
            // s, so with a wait of 2.5 s the split comes about 4.5 s after DoDetach.
            m_charge += dt * m_speed;
            if (m_charge < 1.0f) {
                if (FlashManager* flash = m_flashManager.Get())
                    m_activeFlash =
                        flash->AddOrUpdateFlash(0.0f, 6.0f, 0.0f, 255, 1.0f - m_charge,
                                                engine::Color{m_charge, m_charge, m_charge, 1.0f}, m_activeFlash);
                return;
            }
            if (FlashManager* flash = m_flashManager.Get(); flash && m_activeFlash)
                flash->FadeExistingFlash(m_activeFlash, c_flashFade, 1.0f);
            m_activeFlash = nullptr;
            if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance())
                effects->DoFxExplosion(CommonObjectPoolReferences::ExplosionType::Huge, GetTransform().GetPosition(),
                                       1.0f);
            engine::Audio::PostEvent(m_index != 0 ? "MOTHERSHIP_EXPLODE_SECONDARY" : "MOTHERSHIP_EXPLODE_MAIN",
                                     &GetGameObject());
            Split();
            if (engine::GameObject* after = m_enableAfterSplit.Get()) after->SetActive(true);
            m_step = Step::Resting;
            // The timer has been running since DoDetach, so it must restart here for the rest to
            // be counted from the split.
            m_timer = 0.0f;
            return;
        case Step::Resting:
            if (m_timer < c_restAfterSplit) return;
            if (engine::RigidBody* body = m_rigidBody.Get()) body->SetIsKinematic(true);
            m_step = Step::Done;
            return;
        case Step::Done:
            return;
    }
}

void DetachableDestroyableObjectLarge::Split() {
    m_isSplitting = false;
    engine::RigidBody* body = m_rigidBody.Get();
    if (!body) return;
    const float length = m_delta.Magnitude();
    // Only the direction of the offset counts, not its length: (0, 0, 4) with a detach velocity of
    // 1 and a multiplier of 2 adds (0, 0, 2). A near-zero offset would divide by almost nothing,
    // so it gives no push and the piece only spins.
    const engine::Vector3 direction = length > c_sameSpot ? m_delta * (1.0f / length) : engine::Vector3{};
    AddVelocity(*body, direction * (m_detachVelocity * m_multiplier));
    body->SetAngularVelocity(body->GetAngularVelocity() +
                             engine::SharedRandom::InsideUnitSphere() * m_detachAngularVelocity);
}

void DetachableDestroyableObjectLarge::OnDisable() {
    if (!m_isSplitting) return;
    // Cut short (its area left): no flash left behind, and the piece is off at once.
    if (FlashManager* flash = m_flashManager.Get(); flash && m_activeFlash) flash->RemoveFlash(m_activeFlash);
    m_activeFlash = nullptr;
    Split();
    // Keeps Update from charging and pushing again if the object is switched back on. The
    // explosion, the sound and m_enableAfterSplit are passed over on this path.
    m_step = Step::Done;
}
