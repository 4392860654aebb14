/*
 * Runs a large object's death as a chain of timed phases on one timer, which Update advances and
 * which restarts at most phase changes. DoDestroy starts it, and FinishDestroy ends it, reached
 * either from the last phase or from OnDisable. The two flags m_isDestroying and
 * m_finishedDestroying guard both ends, so neither the start nor the finish can run twice. The
 * broken hull's bodies must have been gathered by Start before the finish can throw them.
 */
#include "game/combat/debris/LargeObjectDestroyDivider.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/RigidBody.h"
#include "game/combat/services/SpaceCombatServices.h"

VX_REGISTER_COMPONENT(LargeObjectDestroyDivider);

namespace {
// Added up, the explosions begin about 0.5 + 2.0 + 0.5 + 0.25 = 3.25 s after DoDestroy. With three
// explosion points the finish comes about 3 * 0.2 = 0.6 s later.
constexpr float c_preWait = 0.5f;
constexpr float c_chargeTime = 2.0f;
constexpr float c_fadeTime = 0.5f;
constexpr float c_afterFadeWait = 0.25f;
constexpr float c_chainStep = 0.2f;
constexpr float c_finalScale = 2.0f;
constexpr float c_sameSpot = 1e-5f;

// FinishDestroy destroys this component's own object, so whatever has to outlast it is first moved
// under the area's permanent parent.
void MoveToPermanent(engine::GameObject& object) {
    object.GetTransform().SetParent(SpaceCombatServices::Get().GetCurrentSpawningHierarchy(true), true);
}
}  // namespace

void LargeObjectDestroyDivider::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_hugeExplosionTransforms", m_hugeExplosionTransforms);
    engine::Field(v, "m_finalExplosionType", m_finalExplosionType);
    engine::Field(v, "m_toDeactivate", m_toDeactivate);
    engine::Field(v, "m_nodeToEnableReparent", m_nodeToEnableReparent);
    engine::Field(v, "m_nodeToEnableReparentMisison", m_nodeToEnableReparentMisison);
    engine::Field(v, "m_explosionsEnabler", m_explosionsEnabler);
    engine::Field(v, "m_explosionForceScaleMin", m_explosionForceScaleMin);
    engine::Field(v, "m_explosionForceScaleMax", m_explosionForceScaleMax);
}

void LargeObjectDestroyDivider::Start() {
    if (engine::GameObject* hull = m_nodeToEnableReparent.Get()) {
        std::vector<engine::RigidBody*> bodies;
        // The true takes in inactive objects too, which matters because the hull is normally still
        // switched off here. Bodies added to it later are not thrown.
        hull->GetComponentsInChildren(bodies, true);
        for (engine::RigidBody* b : bodies) m_allRigidBodies.emplace_back(b);
    }
}

void LargeObjectDestroyDivider::SetFlash(float frequency, float phase, const engine::Color& colour) {
    // The flash that comes back is passed in again next time, so repeated calls change one flash
    // rather than stacking new ones.
    if (FlashManager* flash = m_flashManager.Get())
        m_activeFlash = flash->AddOrUpdateFlash(0.0f, frequency, 0.0f, 255, phase, colour, m_activeFlash);
}

void LargeObjectDestroyDivider::DoDestroy() {
    if (m_isDestroying || m_finishedDestroying) return;
    m_isDestroying = true;
    for (const auto& handle : m_toDeactivate)
        if (engine::GameObject* o = handle.Get()) o->SetActive(false);
    // This wreck appears as soon as the destruction begins, while m_nodeToEnableReparent waits for
    // FinishDestroy.
    if (engine::GameObject* wreck = m_nodeToEnableReparentMisison.Get()) {
        wreck->SetActive(true);
        MoveToPermanent(*wreck);
    }
    engine::Audio::PostEvent("MOTHERSHIP_EXPLODE_PRE", &GetGameObject());
    m_phase = Phase::PreWait;
    m_timer = 0.0f;
}

void LargeObjectDestroyDivider::Update() {
    if (!m_isDestroying || m_finishedDestroying) return;
    m_timer += static_cast<float>(engine::Time::DeltaTime());
    switch (m_phase) {
        case Phase::PreWait:
            if (m_timer < c_preWait) return;
            if (engine::GameObject* e = m_explosionsEnabler.Get()) e->SetActive(true);
            m_phase = Phase::Charging;
            // The timer is zeroed before falling through, so the charge starts in this same frame
            // with a black flash.
            m_timer = 0.0f;
            [[fallthrough]];
        case Phase::Charging: {
            if (m_timer < c_chargeTime) {
                // u runs from 0 to 1 over the charge, as the divisor equals c_chargeTime; the two
                // have to change together. At 1 s, u is 0.5, the grey level 0.25 and the phase 0.5
                // - 0.15625 = 0.34375.
                const float u = m_timer / 2.0f;
                SetFlash(12.0f, 0.5f - 0.5f * u / 2.0f / 0.8f, engine::Color{u / 2.0f, u / 2.0f, u / 2.0f, 1.0f});
                return;
            }
            if (FlashManager* flash = m_flashManager.Get(); flash && m_activeFlash)
                flash->FadeExistingFlash(m_activeFlash, c_fadeTime, 1.0f);
            m_phase = Phase::FadeOut;
            m_timer = 0.0f;
            return;
        }
        case Phase::FadeOut:
            if (m_timer < c_fadeTime + c_afterFadeWait) return;
            if (engine::GameObject* e = m_explosionsEnabler.Get()) e->SetActive(false);
            // Letting go of the faded flash makes the next SetFlash add a fresh white one instead
            // of updating the old one.
            m_activeFlash = nullptr;
            SetFlash(0.0f, 0.0f, engine::Color{1.0f, 1.0f, 1.0f, 1.0f});
            m_phase = Phase::Chain;
            m_nextExplosion = 0;
            // A timer already one step full sets off the first explosion in this frame. With no
            // explosion points it also meets the finishing condition below at once.
            m_timer = c_chainStep;
            [[fallthrough]];
        case Phase::Chain:
            // A long frame catches up: starting from an empty timer, 0.5 s sets off two explosions
            // and keeps about 0.1 s for the next.
            while (m_timer >= c_chainStep && m_nextExplosion < m_hugeExplosionTransforms.size()) {
                m_timer -= c_chainStep;
                // A missing point loses only its visual effect; its sound and its place in the
                // timing stay.
                const engine::Transform* at = m_hugeExplosionTransforms[m_nextExplosion].Get();
                if (at)
                    if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance())
                        effects->DoFxExplosion(m_finalExplosionType, at->GetPosition(), c_finalScale);
                engine::Audio::PostEvent(
                    m_nextExplosion == 0 ? "MOTHERSHIP_EXPLODE_MAIN" : "MOTHERSHIP_EXPLODE_SECONDARY",
                    &GetGameObject());
                ++m_nextExplosion;
            }
            // After the last explosion one more full step has to pass before the hull is thrown
            // apart.
            if (m_nextExplosion < m_hugeExplosionTransforms.size() || m_timer < c_chainStep) return;
            FinishDestroy();
            return;
        default:
            return;
    }
}

void LargeObjectDestroyDivider::FinishDestroy() {
    if (!m_isDestroying || m_finishedDestroying) return;
    // Set before any object is switched or destroyed, so that an OnDisable set off from here finds
    // the work done and does not finish again.
    m_finishedDestroying = true;
    m_phase = Phase::Finished;
    if (engine::GameObject* hull = m_nodeToEnableReparent.Get()) {
        hull->SetActive(true);
        MoveToPermanent(*hull);
    }
    for (const auto& handle : m_allRigidBodies) {
        engine::RigidBody* body = handle.Get();
        if (!body) continue;
        const engine::Vector3 local = body->GetTransform().GetLocalPosition();
        // Distance from the parent's origin does not affect the push: (0, 0, 4) with a scale of 3
        // gives (0, 0, 3). A body practically at the origin has no direction, so it gets no push,
        // only the spin.
        const engine::Vector3 out = local.Magnitude() > c_sameSpot ? local.Normalized() : engine::Vector3{};
        const float scale = engine::SharedRandom::Range(m_explosionForceScaleMin, m_explosionForceScaleMax);
        // A body not yet in the world keeps the change until it is.
        if (body->IsSimulated())
            body->AddForce(out * scale, engine::ForceMode::VelocityChange);
        else
            body->SetVelocity(body->GetVelocity() + out * scale);
        // Replaces any earlier spin; the random point lies within the unit sphere, so the rate
        // stays at 2 or below.
        body->SetAngularVelocity(engine::SharedRandom::InsideUnitSphere() * 2.0f);
    }
    engine::Runtime::Current().Destroy(&GetGameObject());
}

void LargeObjectDestroyDivider::OnDisable() {
    // Switched off mid-sequence (its area left): the wreck is finished at once.
    if (m_isDestroying && !m_finishedDestroying) {
        // Update no longer runs to fade the flash, so it has to be removed here.
        if (FlashManager* flash = m_flashManager.Get(); flash && m_activeFlash) flash->RemoveFlash(m_activeFlash);
        m_activeFlash = nullptr;
        FinishDestroy();
    }
}
