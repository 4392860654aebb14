/*
 * Counts down while the pod is aboard, then opens the hatch and spawns the boarders. Grab and
 * release events only switch m_isOnShip; Update does the counting and calls Open once the delay
 * runs out. The delay is never reset between trips, and m_hasReleased ends the counting for good.
 */
#include "game/ship/tractorbeam/TractorBeamEscapePodSurprise.h"

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

VX_REGISTER_COMPONENT(TractorBeamEscapePodSurprise);

void TractorBeamEscapePodSurprise::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_boarderTemplates", m_boarderTemplates);
    engine::Field(v, "m_alignmentNode", m_alignmentNode);
    engine::Field(v, "m_grabbableObject", m_grabbableObject);
    engine::Field(v, "m_openHatchAnimator", m_openHatchAnimator);
    engine::Field(v, "m_minDelay", m_minDelay);
    engine::Field(v, "m_maxDelay", m_maxDelay);
    engine::Field(v, "m_releaseAudioEvent", m_releaseAudioEvent);
    engine::Field(v, "m_voice", m_voice);
    engine::Field(v, "m_missionEventOnSpawn", m_missionEventOnSpawn);
}

void TractorBeamEscapePodSurprise::Start() {
    // Drawn once, so a pod taken out and brought back resumes with what was left instead of a new
    // wait.
    m_delay = engine::SharedRandom::Range(m_minDelay, m_maxDelay);
    if (TractorBeamGrabbableObject* object = m_grabbableObject.Get(); object && !m_subscribed) {
        object->OnTractorBeamGrab.Subscribe(this, &TractorBeamEscapePodSurprise::OnGrab);
        object->OnTractorBeamRelease.Subscribe(this, &TractorBeamEscapePodSurprise::OnRelease);
        m_subscribed = true;
    }
}

void TractorBeamEscapePodSurprise::OnDestroy() {
    if (TractorBeamGrabbableObject* object = m_grabbableObject.Get(); object && m_subscribed) {
        object->OnTractorBeamGrab.Unsubscribe(this, &TractorBeamEscapePodSurprise::OnGrab);
        object->OnTractorBeamRelease.Unsubscribe(this, &TractorBeamEscapePodSurprise::OnRelease);
    }
    m_subscribed = false;
}

void TractorBeamEscapePodSurprise::OnRelease(bool isInShip) {
    // A release in space needs no handling, because OnGrab has already cleared the flag.
    if (isInShip) m_isOnShip = true;
}

void TractorBeamEscapePodSurprise::Update() {
    if (m_hasReleased || !m_isOnShip) return;
    m_delay -= static_cast<float>(engine::Time::DeltaTime());
    // Strictly below zero: a delay of 3 with frames of 0.25 reaches 0 on the twelfth frame aboard
    // and opens on the thirteenth.
    if (m_delay < 0.0f) Open();
}

void TractorBeamEscapePodSurprise::Open() {
    // Set before anything else runs, so Update cannot open the pod again.
    m_hasReleased = true;
    if (engine::Animator* animator = m_openHatchAnimator.Get()) animator->SetBool("IsOpen", true);
    TractorBeamServices& services = TractorBeamServices::Get();
    if (!m_releaseAudioEvent.empty()) {
        const engine::GameObject* voice = m_voice.Get();
        engine::Audio::PostEvent(m_releaseAudioEvent, voice ? voice : &GetGameObject());
    }
    // Performed before any boarder is spawned, and also when no template turns out to be usable.
    if (engine::Component* action = m_missionEventOnSpawn.Get()) services.PerformMissionEvent(action);
    for (size_t i = 0; i < m_boarderTemplates.size(); ++i) {
        // A template without its node has nowhere aboard to stand.
        if (!m_boarderTemplates[i] || i >= m_alignmentNode.size() || !m_alignmentNode[i]) continue;
        // A failed spawn keeps the previous boarder, so m_passengerInstance ends as the last one
        // that was spawned.
        if (engine::Component* boarder = services.SpawnBoarder(m_boarderTemplates[i], m_alignmentNode[i].Get()))
            m_passengerInstance = boarder;
    }
}
