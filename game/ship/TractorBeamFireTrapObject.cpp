/*
 * Counts down while the crate is aboard, then opens and starts fires around it at intervals. Start
 * draws the count-down and subscribes to the grabbable object, whose grab and release callbacks
 * switch m_hasStarted. That flag gates the whole of Update, which runs the count-down until Open
 * sets m_hasOpened and from then on passes each frame to UpdateOpen. Nothing here clears
 * m_hasOpened, so the trap opens once.
 */
#include "game/ship/TractorBeamFireTrapObject.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "engine/math/SharedRandom.h"
#include "engine/particles/ParticleSystem.h"
#include "game/ship/TractorBeamGrabbableObject.h"
#include "game/ship/TractorBeamServices.h"

VX_REGISTER_COMPONENT(TractorBeamFireTrapObject);

using engine::SharedRandom;

void TractorBeamFireTrapObject::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_flashManager", m_flashManager);
    engine::Field(v, "m_minTime", m_minTime);
    engine::Field(v, "m_maxTime", m_maxTime);
    engine::Field(v, "m_sparkSystems", m_sparkSystems);
    engine::Field(v, "m_tractorBeamObject", m_tractorBeamObject);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_speechAction", m_speechAction);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_startBeepingEvent", m_startBeepingEvent);
    engine::Field(v, "m_stopBeepingEvent", m_stopBeepingEvent);
    engine::Field(v, "m_openEvent", m_openEvent);
    engine::Field(v, "m_sparkEvent", m_sparkEvent);
}

void TractorBeamFireTrapObject::Start() {
    m_counter = SharedRandom::Range(m_minTime, m_maxTime);
    // Without a grabbable object no release can reach the trap, so nothing here would start its
    // count-down.
    if (TractorBeamGrabbableObject* object = m_tractorBeamObject.Get()) {
        object->OnTractorBeamGrab.Subscribe(this, &TractorBeamFireTrapObject::OnGrab);
        object->OnTractorBeamRelease.Subscribe(this, &TractorBeamFireTrapObject::OnRelease);
        m_subscribed = true;
    }
}

void TractorBeamFireTrapObject::Unsubscribe() {
    if (!m_subscribed) return;
    // Cleared first, so a second call does nothing. The object may have gone before the trap, in
    // which case there is nothing left to detach from.
    m_subscribed = false;
    if (TractorBeamGrabbableObject* object = m_tractorBeamObject.Get()) {
        object->OnTractorBeamGrab.Unsubscribe(this, &TractorBeamFireTrapObject::OnGrab);
        object->OnTractorBeamRelease.Unsubscribe(this, &TractorBeamFireTrapObject::OnRelease);
    }
}

// The object's events hold a pointer to this trap, so they must let go of it before it is
// destroyed.
void TractorBeamFireTrapObject::OnDestroy() { Unsubscribe(); }

void TractorBeamFireTrapObject::OnDisable() {
    // m_isBeeping means the beeping has been started once, not that it sounds now, so a stop can
    // be posted more than once.
    if (m_isBeeping) Post(m_stopBeepingEvent);
}

void TractorBeamFireTrapObject::OnGrab() {
    // Update returns at its first line from here on. The counter keeps its value, and for an open
    // trap the fires pause too.
    m_hasStarted = false;
    if (m_isBeeping) Post(m_stopBeepingEvent);
}

void TractorBeamFireTrapObject::OnRelease(bool isInShip) {
    // A release outside needs no action, since the grab before it already cleared the flag.
    if (isInShip) m_hasStarted = true;
}

void TractorBeamFireTrapObject::Update() {
    if (!m_hasStarted) return;
    const float dt = static_cast<float>(engine::Time::DeltaTime());
    if (m_hasOpened) {
        UpdateOpen(dt);
        return;
    }
    m_counter -= dt;
    // A count-down drawn shorter than ten seconds beeps and flashes from its first counted frame.
    if (m_counter < 10.0f) {
        // The beeping stays "on" across a grab, so a trap brought back in does not start it again.
        if (!m_isBeeping) {
            m_isBeeping = true;
            Post(m_startBeepingEvent);
        }
        if (FlashManager* flashes = m_flashManager.Get()) {
            // The phase falls from 1 to 0 while the grey rises from 0 to 0.5: with 5 s left they
            // are 0.5 and 0.25. The clamp covers the last frame, when the counter is already below
            // zero.
            const float phase = engine::Mathf::Clamp01(m_counter / 10.0f);
            const float grey = 0.5f * (1.0f - phase);
            // The returned flash is kept and passed in again on the next frame, so one flash is
            // updated throughout.
            m_flash =
                flashes->AddOrUpdateFlash(0.0f, 2.0f, 0.0f, 255, phase, engine::Color{grey, grey, grey, 1.0f}, m_flash);
        }
    }
    if (m_counter < 0.0f) Open();
}

void TractorBeamFireTrapObject::Open() {
    m_hasOpened = true;
    // There is no flash to fade if no manager was present during the last ten seconds.
    if (FlashManager* flashes = m_flashManager.Get(); flashes && m_flash)
        flashes->FadeExistingFlash(m_flash, 1.0f, 1.0f);
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("IsOpen", true);
    Post(m_stopBeepingEvent);
    Post(m_openEvent);
    if (engine::Component* speech = m_speechAction.Get()) TractorBeamServices::Get().PerformMissionEvent(speech);
}

void TractorBeamFireTrapObject::UpdateOpen(float dt) {
    // Starts at zero, so the first frame after opening already falls below it and tries a fire.
    m_fireBigCounter -= dt;
    if (m_fireBigCounter < 0.0f) {
        // Up to one unit either way along world x and z, at the trap's own height.
        const engine::Vector3 offset{SharedRandom::Range(-1.0f, 1.0f), 0.0f, SharedRandom::Range(-1.0f, 1.0f)};
        const bool started = TractorBeamServices::Get().StartFireAt(GetTransform().GetPosition() + offset);
        // Drawn again even when the fire was refused, so the next try is still 30 to 45 s away.
        m_fireBigCounter = SharedRandom::Range(30.0f, 45.0f);
        if (started) {
            m_sparksCounter = SharedRandom::Range(1.0f, 5.0f);
            for (const auto& sparks : m_sparkSystems)
                if (engine::ParticleSystem* system = sparks.Get()) system->Emit(SharedRandom::Range(6, 8));
            Post(m_sparkEvent);
        }
        return;
    }
    // Reached only on frames without a fire attempt. A fire that started has reset this counter,
    // which keeps the small sparks at least a second behind the big burst.
    m_sparksCounter -= dt;
    if (m_sparksCounter < 0.0f) {
        m_sparksCounter = SharedRandom::Range(1.0f, 5.0f);
        if (!m_sparkSystems.empty()) {
            // Relies on the integer Range leaving out its upper bound: with three systems the pick
            // is 0, 1 or 2.
            const auto pick = static_cast<size_t>(SharedRandom::Range(0, static_cast<int32_t>(m_sparkSystems.size())));
            if (engine::ParticleSystem* system = m_sparkSystems[pick].Get()) system->Emit(SharedRandom::Range(8, 12));
        }
        // The sound does not depend on there being a spark system to emit.
        Post(m_sparkEvent);
    }
}

void TractorBeamFireTrapObject::Post(const std::string& event) const {
    if (event.empty()) return;
    const engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent(event, voice ? voice : &GetGameObject());
}
