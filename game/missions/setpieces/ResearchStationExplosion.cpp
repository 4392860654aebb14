/*
 * Plays the station's destruction as a timed routine: small explosions, a flash that builds up,
 * the large blast, and then the swap to a wreck whose pieces are thrown outward. m_isDestructing
 * marks a running sequence; it blocks a second start and tells OnDisable that the wreck still has
 * to be shown. Both the full sequence and the shortcuts end in ShowDestroyed, but only the full
 * sequence throws the pieces.
 */
#include "game/missions/setpieces/ResearchStationExplosion.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "engine/physics/RigidBody.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/combat/effects/CommonObjectPoolReferences.h"

VX_REGISTER_COMPONENT(ResearchStationExplosion);

void ResearchStationExplosion::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_useAnimator", m_useAnimator);
    engine::Field(v, "m_explosionSpawnerHierarchies", m_explosionSpawnerHierarchies);
    engine::Field(v, "m_destroyedHierarchy", m_destroyedHierarchy);
    engine::Field(v, "m_notDestroyedHierarchy", m_notDestroyedHierarchy);
    engine::Field(v, "m_largeExplosionDelay", m_largeExplosionDelay);
    engine::Field(v, "m_gibbingDelay", m_gibbingDelay);
    engine::Field(v, "m_minVelocity", m_minVelocity);
    engine::Field(v, "m_maxVelocity", m_maxVelocity);
    engine::Field(v, "m_minAngularVelocity", m_minAngularVelocity);
    engine::Field(v, "m_maxAngularVelocity", m_maxAngularVelocity);
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_hugeExplosionLocation", m_hugeExplosionLocation);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_useFinalExplosionOverride", m_useFinalExplosionOverride);
    engine::Field(v, "m_finalExplosionOverridePrefab", m_finalExplosionOverridePrefab);
}

void ResearchStationExplosion::PerformAction() {
    if (m_isDestructing) return;
    // An inactive object cannot carry the routine through, so it goes straight to the wreck,
    // without effects or thrown pieces.
    if (GetGameObject().IsActiveInHierarchy())
        StartRoutine(Destruct());
    else
        ShowDestroyed();
}

// The routine stops with the object: what was left of the sequence ends in the wreck.
void ResearchStationExplosion::OnDisable() {
    if (m_isDestructing) ShowDestroyed();
}

// Sounds come from the assigned voice object, or from the station itself when none is set.
engine::GameObject* ResearchStationExplosion::Voice() {
    engine::GameObject* voice = m_audioVoice.Get();
    return voice ? voice : &GetGameObject();
}

engine::Routine ResearchStationExplosion::Destruct() {
    // Set before the first wait, so a request or a disable during any of the delays already sees
    // the sequence as running.
    m_isDestructing = true;
    if (engine::Animator* animator = m_animator.Get(); animator && m_useAnimator)
        animator->SetBool(c_destructingParameter, true);
    for (const auto& emitter : m_explosionSpawnerHierarchies)
        if (engine::GameObject* object = emitter.Get()) object->SetActive(true);
    co_await engine::WaitSeconds(m_largeExplosionDelay);

    engine::Audio::PostEvent(c_preExplodeAudio, Voice());
    // With a delta time of 0.25, t is 0.25, 0.5, 0.75 and 1: the colour climbs from dark grey to
    // white while 1 - t falls from 0.75 to 0. The last pass does not wait, so the blast follows in
    // the same frame.
    for (float t = 0.0f; t < 1.0f;) {
        t += static_cast<float>(engine::Time::DeltaTime());
        // The flash returned by one pass is handed back in the next, so a single flash is updated
        // throughout. The manager is looked up each time, as it may go away between frames.
        if (FlashManager* flash = m_flashManager.Get())
            m_flash = flash->AddOrUpdateFlash(0.0f, 6.0f, 0.0f, 255, 1.0f - t, engine::Color(t, t, t, 1.0f), m_flash);
        if (t < 1.0f) co_await engine::NextFrame();
    }
    // Without a manager during the build-up m_flash may be empty, and then there is nothing to
    // fade.
    if (FlashManager* flash = m_flashManager.Get(); flash && m_flash) flash->FadeExistingFlash(m_flash, 1.0f, 1.0f);
    // The override replaces the pooled effect entirely: if it is on but has no object assigned, no
    // blast is shown, though the sound still plays.
    if (m_useFinalExplosionOverride) {
        if (engine::GameObject* blast = m_finalExplosionOverridePrefab.Get()) blast->SetActive(true);
    } else if (CommonObjectPoolReferences* effects = CommonObjectPoolReferences::Instance()) {
        const engine::Transform* at = m_hugeExplosionLocation.Get();
        effects->DoFxExplosion(CommonObjectPoolReferences::ExplosionType::Huge,
                               at ? at->GetPosition() : GetTransform().GetPosition(), 1.0f);
    }
    engine::Audio::PostEvent(c_explodeAudio, Voice());
    // The intact station stays up for this long after the blast starts, before the wreck takes its
    // place.
    co_await engine::WaitSeconds(m_gibbingDelay);

    // The wreck shows first, so its pieces are awake in physics when they are thrown.
    ShowDestroyed();
    ThrowWreck();
}

void ResearchStationExplosion::ThrowWreck() {
    engine::GameObject* wreck = m_destroyedHierarchy.Get();
    if (!wreck) return;
    std::vector<engine::RigidBody*> pieces;
    wreck->GetComponentsInChildren(pieces, true);
    for (engine::RigidBody* piece : pieces) {
        // The piece's local position is turned by this object's rotation, not the wreck's, so the
        // two should be aligned for pieces to fly straight out.
        const engine::Vector3 outward =
            GetTransform().TransformDirection(piece->GetTransform().GetLocalPosition().Normalized());
        piece->SetVelocity(outward * engine::SharedRandom::Range(m_minVelocity, m_maxVelocity));
        // The axis has length 1, so the spin is exactly the drawn value: limits of 2 and 5 give
        // speeds between 2 and 5.
        piece->SetAngularVelocity(engine::SharedRandom::OnUnitSphere() *
                                  engine::SharedRandom::Range(m_minAngularVelocity, m_maxAngularVelocity));
    }
}

void ResearchStationExplosion::ShowDestroyed() {
    // Cleared before the hierarchies change, so if hiding the intact one also disables this
    // object, OnDisable finds nothing left to finish and does not call back in here.
    m_isDestructing = false;
    if (engine::GameObject* wreck = m_destroyedHierarchy.Get()) wreck->SetActive(true);
    if (engine::GameObject* intact = m_notDestroyedHierarchy.Get()) intact->SetActive(false);
}
