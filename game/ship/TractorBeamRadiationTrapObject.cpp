/*
 * Counts down while the crate is aboard, then opens once and switches on a radiation object. Start
 * draws the time and subscribes to the grabbable object; a grab clears m_hasStarted, which halts
 * Update without touching the counter. Update does all the rest, from beeping and flashing in the
 * last ten seconds to the opening itself, after which it has no more work.
 */
#include "game/ship/TractorBeamRadiationTrapObject.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "game/ship/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(TractorBeamRadiationTrapObject);

void TractorBeamRadiationTrapObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_maxTime", m_maxTime);
    engine::Field(v, "m_tractorBeamObject", m_tractorBeamObject);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_radiationHierarchy", m_radiationHierarchy);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_startBeepingEvent", m_startBeepingEvent);
    engine::Field(v, "m_stopBeepingEvent", m_stopBeepingEvent);
    engine::Field(v, "m_openEvent", m_openEvent);
}

void TractorBeamRadiationTrapObject::Start() {
    m_counter = engine::SharedRandom::Range(m_minTime, m_maxTime);
    // The flag keeps a repeated Start from subscribing twice, which would make each grab call back
    // twice.
    if (TractorBeamGrabbableObject* object = m_tractorBeamObject.Get(); object && !m_subscribed) {
        object->OnTractorBeamGrab.Subscribe(this, &TractorBeamRadiationTrapObject::OnGrab);
        object->OnTractorBeamRelease.Subscribe(this, &TractorBeamRadiationTrapObject::OnRelease);
        m_subscribed = true;
    }
}

void TractorBeamRadiationTrapObject::OnDestroy() {
    // The object's events point at this trap and must be detached before it goes; if the object
    // went first, only the flag is left to clear.
    if (TractorBeamGrabbableObject* object = m_tractorBeamObject.Get(); object && m_subscribed) {
        object->OnTractorBeamGrab.Unsubscribe(this, &TractorBeamRadiationTrapObject::OnGrab);
        object->OnTractorBeamRelease.Unsubscribe(this, &TractorBeamRadiationTrapObject::OnRelease);
    }
    m_subscribed = false;
}

void TractorBeamRadiationTrapObject::OnDisable() {
    // The flag stays set once beeping has begun, so the stop may be posted again after a grab or
    // the opening.
    if (m_isBeeping) Post(m_stopBeepingEvent);
}

void TractorBeamRadiationTrapObject::OnGrab() {
    m_hasStarted = false;
    if (m_isBeeping) Post(m_stopBeepingEvent);
}

void TractorBeamRadiationTrapObject::Update() {
    // Also returns for good once open, so a later grab does not hide the radiation.
    if (!m_hasStarted || m_hasOpened) return;
    m_counter -= static_cast<float>(engine::Time::DeltaTime());
    if (m_counter < 10.0f) {
        // Beeping is started once in the trap's life; a crate brought back in flashes again but
        // does not post the start again.
        if (!m_isBeeping) {
            m_isBeeping = true;
            Post(m_startBeepingEvent);
        }
        if (FlashManager* flashes = m_flashManager.Get()) {
            // With 2.5 s left the phase is 0.25 and the grey 0.375. The clamp holds the phase at 0
            // on the opening frame, where the counter is negative.
            const float phase = engine::Mathf::Clamp01(m_counter / 10.0f);
            const float grey = 0.5f * (1.0f - phase);
            m_flash =
                flashes->AddOrUpdateFlash(0.0f, 2.0f, 0.0f, 255, phase, engine::Color{grey, grey, grey, 1.0f}, m_flash);
        }
    }
    // A counter of exactly zero waits one more frame. What follows runs a single time, because
    // m_hasOpened then blocks Update.
    if (m_counter >= 0.0f) return;
    m_hasOpened = true;
    // The flash exists only if a manager was there to make it.
    if (FlashManager* flashes = m_flashManager.Get(); flashes && m_flash)
        flashes->FadeExistingFlash(m_flash, 1.0f, 1.0f);
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("IsOpen", true);
    // Nothing here switches it off again, and it must start inactive for the opening to make a
    // difference.
    if (engine::GameObject* radiation = m_radiationHierarchy.Get()) radiation->SetActive(true);
    Post(m_stopBeepingEvent);
    Post(m_openEvent);
}

void TractorBeamRadiationTrapObject::Post(const std::string& event) const {
    // A sound whose event name was left empty is skipped, so each of them is optional.
    if (event.empty()) return;
    const engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent(event, voice ? voice : &GetGameObject());
}
