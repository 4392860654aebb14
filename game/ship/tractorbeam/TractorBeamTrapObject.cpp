/*
 * Runs a countdown that goes on only while the trap has been released inside the ship, and ends in
 * a single Open. Start draws its length and subscribes to the grab and release events, whose
 * handlers set m_hasStarted, the gate on Update. Update first counts down, then calls UpdateOpen
 * each frame once the trap has opened. Derived traps add their harm through OnOpened and
 * UpdateOpen.
 */
#include "game/ship/tractorbeam/TractorBeamTrapObject.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

void TractorBeamTrapObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_maxTime", m_maxTime);
    engine::Field(v, "m_tractorBeamObject", m_tractorBeamObject);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_speechAction", m_speechAction);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_startBeepingEvent", m_startBeepingEvent);
    engine::Field(v, "m_stopBeepingEvent", m_stopBeepingEvent);
    engine::Field(v, "m_openEvent", m_openEvent);
}

void TractorBeamTrapObject::Start() {
    m_counter = engine::SharedRandom::Range(m_minTime, m_maxTime);
    if (TractorBeamGrabbableObject* object = m_tractorBeamObject.Get(); object && !m_subscribed) {
        object->OnTractorBeamGrab.Subscribe(this, &TractorBeamTrapObject::OnGrab);
        object->OnTractorBeamRelease.Subscribe(this, &TractorBeamTrapObject::OnRelease);
        m_subscribed = true;
    }
}

void TractorBeamTrapObject::Unsubscribe() {
    if (!m_subscribed) return;
    m_subscribed = false;
    if (TractorBeamGrabbableObject* object = m_tractorBeamObject.Get()) {
        object->OnTractorBeamGrab.Unsubscribe(this, &TractorBeamTrapObject::OnGrab);
        object->OnTractorBeamRelease.Unsubscribe(this, &TractorBeamTrapObject::OnRelease);
    }
}

void TractorBeamTrapObject::OnDestroy() { Unsubscribe(); }

void TractorBeamTrapObject::OnDisable() {
    if (m_isBeeping) Post(m_stopBeepingEvent);
}

void TractorBeamTrapObject::OnGrab() {
    m_hasStarted = false;
    if (m_isBeeping) Post(m_stopBeepingEvent);
}

void TractorBeamTrapObject::OnRelease(bool isInShip) {
    if (isInShip) m_hasStarted = true;
}

void TractorBeamTrapObject::Update() {
    // Tested before m_hasOpened, so grabbing an opened trap halts UpdateOpen as well, until it is
    // released aboard again.
    if (!m_hasStarted) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (m_hasOpened) {
        UpdateOpen(dt);
        return;
    }
    m_counter -= dt;
    if (m_counter < 10.0f) {
        // The beeping stays "on" across a grab, so a trap brought back in does not start it again.
        if (!m_isBeeping) {
            m_isBeeping = true;
            Post(m_startBeepingEvent);
        }
        if (FlashManager* flashes = m_flashManager.Get()) {
            // phase falls from 1 with ten seconds left to 0 at the end while grey rises to 0.5:
            // with 4 s left, phase is 0.4 and grey is 0.5 * 0.6 = 0.3. The clamp matters on the
            // last tick, when the counter has gone below zero.
            const float phase = engine::Mathf::Clamp01(m_counter / 10.0f);
            const float grey = 0.5f * (1.0f - phase);
            // The returned flash is kept and passed back in, so the same one is updated each frame
            // and Open can fade it.
            m_flash =
                flashes->AddOrUpdateFlash(0.0f, 2.0f, 0.0f, 255, phase, engine::Color{grey, grey, grey, 1.0f}, m_flash);
        }
    }
    if (m_counter < 0.0f) Open();
}

void TractorBeamTrapObject::Open() {
    // Setting this diverts later Updates to UpdateOpen, so Open is not reached again.
    m_hasOpened = true;
    if (FlashManager* flashes = m_flashManager.Get(); flashes && m_flash)
        flashes->FadeExistingFlash(m_flash, 1.0f, 1.0f);
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("IsOpen", true);
    // Runs before the sounds and the speech, so a derived trap's effect is already in place when
    // they are posted.
    OnOpened();
    Post(m_stopBeepingEvent);
    Post(m_openEvent);
    if (engine::Component* speech = m_speechAction.Get()) TractorBeamServices::Get().PerformMissionEvent(speech);
}

void TractorBeamTrapObject::Post(const std::string& event) const {
    if (event.empty()) return;
    const engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent(event, voice ? voice : &GetGameObject());
}
