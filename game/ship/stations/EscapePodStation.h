// A one-seat escape pod: a crew member boards, a countdown runs (called off when the pod is left
// empty, the ship jumps or the area forbids it), the pod is ejected into space with its occupant
// and drifts until the tractor beam brings it back aboard. Its inner hatch closes for the launch
// and keeps the ship's shared outer hatch open meanwhile.
#pragma once

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/ship/stations/IEscapePod.h"
#include "game/ship/stations/Station.h"

namespace engine {
class Animator;
class GameObject;
class RigidBody;
class Transform;
}  // namespace engine
class EscapePodHatch;
class TractorBeamGrabbableObject;

class EscapePodStation : public Station, public IEscapePod {
public:
    using State = IEscapePod::State;

    EscapePodStation();
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    const InteractionOption* GetInteraction(InteractiveItemUser* forCharacter) override;
    bool CanLeaveStation() const override;

    State GetState() const override { return m_currentState; }
    void EjectPod() override;
    void CancelEjection() override;
    void DoLaunch();
    // The end of the eject animation (its "OnEjectComplete" event): the pod is pushed off into
    // space, to drift until grabbed. Only a launching pod leaves.
    void OnEjectComplete();
    // The tractor beam took hold of the pod: the beam moves it now, not its drift.
    void OnTractorBeamGrab();
    // The tractor beam let go of the pod, inside the ship or out in space.
    void OnTractorBeamRelease(bool isInShip);
    float GetTimeRemaining() const { return m_timeToLaunch; }
    bool IsUnretrievable() const { return m_unretrievable; }
    void SetUnretrievable(bool unretrievable) { m_unretrievable = unretrievable; }
    // The body that drifts off (the pod's own transform without one).
    engine::Transform* GetEscapePodTransform() const;

    // Takes the bool "IsOpen" and the trigger "DoEject".
    engine::Handle<engine::Animator> m_animator;
    float m_countdownTime = 5.0f;
    engine::Handle<engine::RigidBody> m_podRigidbody;
    engine::Handle<TractorBeamGrabbableObject> m_podTractorBeamable;
    float m_pushAwayVelocity = 2.0f;
    float m_velocityDamp = 0.1f;
    engine::Handle<engine::Transform> m_attachTransform;
    // The object its sounds are posted on; the pod itself when none.
    engine::Handle<engine::GameObject> m_audioVoice;
    // The inner hatch of the ship-upgrade object that spawned this pod.
    engine::Handle<EscapePodHatch> m_podHatch;
    // Any component answering IPlayerShipFlight.
    engine::Handle<engine::Component> m_shipMotionControl;
    bool m_isRetrievedInMission = false;
    bool m_unretrievable = false;
    float m_timeToLaunch = 0.0f;
    State m_currentState = State::Normal;

private:
    void SetOpen(bool open);
    void Post(const char* event);
    bool m_subscribed = false;
    // The eject clip's closing event, on the animator it was subscribed on.
    engine::Handle<engine::Animator> m_ejectEventAnimator;
    engine::SubscriptionId m_ejectEventSubscription = 0;
};
