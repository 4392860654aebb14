/*
 * Carries a pod through its states, with m_currentState as the gate for nearly every method.
 * EjectPod moves Normal to PreppingLaunch, Update counts down or cancels, DoLaunch moves on to
 * Launching and starts the eject animation, and that animation's event calls OnEjectComplete,
 * which sets the pod adrift as Launched. The tractor beam's release then makes it Retrieved, or
 * Launched again if let go in space. Start hooks up the beam and animation events that drive the
 * later steps, and OnDestroy unhooks them.
 */
#include "game/ship/stations/EscapePodStation.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/RigidBody.h"
#include "game/ship/doors/AwayTeamLevelLink.h"
#include "game/ship/doors/EscapePodExternalHatch.h"
#include "game/ship/stations/IPlayerShipFlight.h"
#include "game/ship/systems/ShipInteriorServices.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

VX_REGISTER_COMPONENT(EscapePodStation);

EscapePodStation::EscapePodStation() { m_stationType = ShipStations::StationType::EscapePod; }

void EscapePodStation::VisitFields(engine::FieldVisitor& v) {
    Station::VisitFields(v);
    engine::Field(v, "m_animator", m_animator);
    engine::Field(v, "m_countdownTime", m_countdownTime);
    engine::Field(v, "m_podRigidbody", m_podRigidbody);
    engine::Field(v, "m_podTractorBeamable", m_podTractorBeamable);
    engine::Field(v, "m_pushAwayVelocity", m_pushAwayVelocity);
    engine::Field(v, "m_velocityDamp", m_velocityDamp);
    engine::Field(v, "m_attachTransform", m_attachTransform);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_podHatch", m_podHatch);
    engine::Field(v, "m_shipMotionControl", m_shipMotionControl);
    engine::Field(v, "m_isRetrievedInMission", m_isRetrievedInMission);
}

void EscapePodStation::SetOpen(bool open) {
    if (engine::Animator* animator = m_animator.Get()) animator->SetBool("IsOpen", open);
}

void EscapePodStation::Post(const char* event) {
    const engine::GameObject* voice = m_audioVoice.Get();
    engine::Audio::PostEvent(event, voice ? voice : &GetGameObject());
}

// A pod is registered once, however often the ship's upgrades are laid out again.
void EscapePodStation::Start() {
    Station::Start();
    // The flag keeps a repeated Start from subscribing twice, which would handle each grab and
    // release twice.
    if (TractorBeamGrabbableObject* grabbable = m_podTractorBeamable.Get(); grabbable && !m_subscribed) {
        grabbable->OnTractorBeamGrab.Subscribe(this, &EscapePodStation::OnTractorBeamGrab);
        grabbable->OnTractorBeamRelease.Subscribe(this, &EscapePodStation::OnTractorBeamRelease);
        m_subscribed = true;
    }
    if (engine::Animator* animator = m_animator.Get(); animator && !m_ejectEventAnimator.Get()) {
        // Remembers the animator actually subscribed on, so OnDestroy unsubscribes from that one
        // even if m_animator points elsewhere by then.
        m_ejectEventAnimator = animator;
        m_ejectEventSubscription =
            animator->SubscribeEvent("OnEjectComplete", [this](const engine::AnimationEvent&) { OnEjectComplete(); });
    }
    // A pod picked up during a mission starts closed and as Launched: it offers no interaction,
    // cannot be ejected and is not registered with the ship's stations.
    if (m_isRetrievedInMission) {
        SetOpen(false);
        m_currentState = State::Launched;
    } else {
        if (const ShipSystems* ship = GetGameObject().GetComponentInParent<ShipSystems>())
            if (ShipStations* stations = ship->GetShipStations()) {
                const auto& pods = stations->GetEscapePodStations();
                if (std::none_of(pods.begin(), pods.end(), [&](const auto& p) { return p.Get() == this; }))
                    stations->RegisterEscapePod(this);
            }
        SetOpen(true);
    }
    OnStartEnterStation.Subscribe([this] { SetOpen(true); });
    // The occupant counts as in the pod from the end of boarding to the start of getting out, the
    // same span in which the hatch is shut.
    OnFinishEnterStation.Subscribe([this] {
        SetOpen(false);
        if (InteractiveItemUser* occupant = GetReservedBy()) GetCrewServices().SetInEscapePod(occupant, true);
    });
    OnStartExitStation.Subscribe([this] {
        SetOpen(true);
        if (InteractiveItemUser* occupant = GetReservedBy()) GetCrewServices().SetInEscapePod(occupant, false);
    });
}

const InteractiveItem::InteractionOption* EscapePodStation::GetInteraction(InteractiveItemUser* forCharacter) {
    if (GetCrewServices().IsShipCrewDuringAwayTeam(forCharacter)) return nullptr;
    // Hides the pod from the countdown onwards, so nobody can board one that is about to leave or
    // has left.
    if (m_currentState != State::Normal) return nullptr;
    return Station::GetInteraction(forCharacter);
}

// Leaving during PreppingLaunch is allowed on purpose of the countdown rules: the next Update
// finds the seat empty and cancels. Once Launching, the occupant is committed until the pod is
// Retrieved.
bool EscapePodStation::CanLeaveStation() const {
    return m_currentState != State::Launching && m_currentState != State::Launched;
}

void EscapePodStation::EjectPod() {
    // A second call during the countdown does nothing, so it cannot restart the timer. An empty
    // pod does get this far, but the next Update calls it off.
    if (m_currentState != State::Normal) return;
    m_currentState = State::PreppingLaunch;
    m_timeToLaunch = m_countdownTime;
    if (EscapePodHatch* hatch = m_podHatch.Get()) hatch->StartLaunch();
    if (InteractiveItemUser* occupant = GetOccupiedBy())
        GetCrewServices().Say(occupant, StationSpeechLine::EscapePodStart, {});
    Post("ESCAPEPOD_CHARGE_START");
}

void EscapePodStation::CancelEjection() {
    // Past PreppingLaunch there is no way back; a late cancel is ignored.
    if (m_currentState != State::PreppingLaunch) return;
    m_currentState = State::Normal;
    if (EscapePodHatch* hatch = m_podHatch.Get()) hatch->CancelLaunch();
    if (InteractiveItemUser* occupant = GetOccupiedBy())
        GetCrewServices().Say(occupant, StationSpeechLine::EscapePodCancel, {});
    Post("ESCAPEPOD_CHARGE_STOP");
}

void EscapePodStation::DoLaunch() {
    // Update relies on this check, as it can call here in the same frame in which it has just
    // cancelled.
    if (m_currentState != State::PreppingLaunch) return;
    m_currentState = State::Launching;
    // The pod does not move off yet: it stays Launching until the clip's "OnEjectComplete" event
    // arrives.
    if (engine::Animator* animator = m_animator.Get()) animator->SetTrigger("DoEject");
    if (InteractiveItemUser* occupant = GetOccupiedBy())
        GetCrewServices().SetEscapePod(occupant, m_attachTransform.Get());
    Post("ESCAPEPOD_LAUNCH");
}

void EscapePodStation::OnDestroy() {
    if (TractorBeamGrabbableObject* grabbable = m_podTractorBeamable.Get(); grabbable && m_subscribed) {
        grabbable->OnTractorBeamGrab.Unsubscribe(this, &EscapePodStation::OnTractorBeamGrab);
        grabbable->OnTractorBeamRelease.Unsubscribe(this, &EscapePodStation::OnTractorBeamRelease);
    }
    m_subscribed = false;
    // The subscribed callback holds a raw this, so it must be gone before the station is.
    if (engine::Animator* animator = m_ejectEventAnimator.Get())
        animator->UnsubscribeEvent("OnEjectComplete", m_ejectEventSubscription);
    m_ejectEventAnimator.Reset();
    Station::OnDestroy();
}

engine::Transform* EscapePodStation::GetEscapePodTransform() const {
    const engine::RigidBody* body = m_podRigidbody.Get();
    return body ? &body->GetTransform() : &GetTransform();
}

void EscapePodStation::OnEjectComplete() {
    // A stray or repeated event must not throw an unlaunched or drifting pod out again.
    if (m_currentState != State::Launching) return;
    // Set ahead of the away-team return, so the pod counts as Launched on both paths.
    m_currentState = State::Launched;
    engine::RigidBody* body = m_podRigidbody.Get();
    // On an away-team level the pod simply leaves the scene.
    if (AwayTeamLevelLink::GetLevelTransform()) {
        if (body) body->GetGameObject().SetActive(false);
        return;
    }
    TractorBeamServices& space = TractorBeamServices::Get();
    engine::Transform* pod = GetEscapePodTransform();
    pod->SetParent(space.GetSpaceHierarchy(), true);
    if (body) {
        // Until now the animation placed the pod; it has to stop being kinematic for physics to
        // carry it along at the velocity set next.
        body->SetIsKinematic(false);
        // Adding the ship's velocity makes the push relative to the ship: with the default 2.0 the
        // pod parts from it at 2 units per second, however fast the ship is flying.
        body->SetVelocity(pod->GetUp() * m_pushAwayVelocity + ShipInteriorServices::Get().GetShipVelocity());
    }
    if (TractorBeamGrabbableObject* grabbable = m_podTractorBeamable.Get()) {
        // Only a pod that has reached space is offered to the beam here; the away-team path
        // returns earlier.
        grabbable->SetGrabbable(true, true);
        space.RecordMissionArea(grabbable);
    }
}

void EscapePodStation::OnTractorBeamGrab() {
    engine::RigidBody* body = m_podRigidbody.Get();
    if (!body || m_isRetrievedInMission) return;
    // Drift and spin are cleared before the body turns kinematic, so none is left over when it is
    // let go. The state stays as it is, since the release decides what comes next.
    body->SetVelocity({});
    body->SetAngularVelocity({});
    body->SetIsKinematic(true);
}

// Brought back aboard, the occupant is let go by the pod and gets out. Let go in space, the pod
// drifts again, and is worth grabbing only with someone inside.
void EscapePodStation::OnTractorBeamRelease(bool isInShip) {
    // Must come before the occupant is sent out below: CanLeaveStation refuses while the state is
    // still Launched.
    m_currentState = isInShip ? State::Retrieved : State::Launched;
    // Aboard, the body is held in place; in space it goes back to physics. A pod retrieved in a
    // mission keeps its body setting.
    if (engine::RigidBody* body = m_podRigidbody.Get(); body && !m_isRetrievedInMission) body->SetIsKinematic(isInShip);
    if (!isInShip) {
        if (!GetOccupiedBy())
            if (TractorBeamGrabbableObject* grabbable = m_podTractorBeamable.Get())
                grabbable->SetGrabbable(false, false);
        return;
    }
    if (InteractiveItemUser* occupant = GetOccupiedBy()) {
        // Undoes the attachment made in DoLaunch before the occupant is told to leave.
        GetCrewServices().SetEscapePod(occupant, nullptr);
        GetCrewServices().LeaveStation(occupant);
    }
}

void EscapePodStation::Update() {
    if (m_currentState == State::Launched && !m_isRetrievedInMission) {
        if (engine::RigidBody* body = m_podRigidbody.Get()) {
            // A long frame stops the pod; it never turns it round.
            const float keep = std::max(0.0f, 1.0f - m_velocityDamp * static_cast<float>(engine::Time::DeltaTime()));
            // With the default damp of 0.1, a 0.02 s frame keeps 0.998 of the speed, and a frame
            // of 10 s or more would keep none.
            body->SetVelocity(body->GetVelocity() * keep);
            body->SetAngularVelocity(body->GetAngularVelocity() * keep);
        }
        return;
    }
    if (m_currentState != State::PreppingLaunch) return;
    // Null when the handle is empty or its component is not an IPlayerShipFlight; the jump check
    // is then skipped and the other two still apply.
    const auto* flight = dynamic_cast<const IPlayerShipFlight*>(m_shipMotionControl.Get());
    if (!GetOccupiedBy() || (flight && flight->GetHyperspaceState() == HyperspaceState::Jumping) ||
        ShipInteriorServices::Get().DoesAreaBlockCallInSkills())
        CancelEjection();
    // Also runs in a frame that has just cancelled. If 0.01 s were left and the frame took 0.02 s,
    // DoLaunch would be called, but it returns because the state is Normal again. The leftover
    // time does no harm, as EjectPod sets it afresh.
    m_timeToLaunch -= static_cast<float>(engine::Time::DeltaTime());
    if (m_timeToLaunch <= 0.0f) DoLaunch();
}
