// An escape pod floating in space with a passenger, beside its grabbable object. The passenger is
// spawned seated in the pod; the pod's first release, in space or aboard, registers the rescue.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

namespace engine {
class Transform;
}
class CrewMemberData;
class Station;
class TractorBeamGrabbableObject;

class TractorBeamEscapePod : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    engine::Component* GetPassengerInstance() const { return m_passengerInstance.Get(); }
    bool HasRegisteredRescue() const { return m_registered; }
    // The crew member the pod carries, set before it starts; not owned (a mission object keeps it).
    // None carries a generated one.
    void SetCrewMemberData(CrewMemberData* record) { m_crewMemberDataOverride = record; }
    CrewMemberData* GetCrewMemberDataOverride() const { return m_crewMemberDataOverride; }

    engine::Handle<engine::Transform> m_alignmentNode;
    engine::Handle<TractorBeamGrabbableObject> m_grabbableObject;
    engine::Handle<Station> m_startingStation;
    bool m_optional = false;
    bool m_addToRescuedCrew = false;
    bool m_addToRescuedCrewIfLegendaryOrUltraRare = false;
    bool m_doOptionalCompletion = false;
    TractorBeamServices::RescueReward m_optionalCompletionInfo;
    engine::Handle<engine::Component> m_passengerInstance;

private:
    void OnRelease(bool isInShip);
    CrewMemberData* m_crewMemberDataOverride = nullptr;
    bool m_registered = false;
    bool m_subscribed = false;
};

// The generated missions' pod: its passenger is the mission's missing crew member. Every release
// aboard brings the passenger into the ship; the rescue is registered once however often the pod
// is brought in, so its reward cannot be counted twice.
class TractorBeamEscapePodDynamic : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDestroy() override;

    engine::Component* GetPassengerInstance() const { return m_passengerInstance.Get(); }
    int GetRescuesRegistered() const { return m_registered ? 1 : 0; }

    // The generated mission's hand-over, read above the ship for the missing crew member it carries.
    engine::Handle<engine::Component> m_passthroughData;
    engine::Handle<engine::Transform> m_alignmentNode;
    engine::Handle<TractorBeamGrabbableObject> m_grabbableObject;
    engine::Handle<Station> m_startingStation;
    engine::Handle<engine::Component> m_passengerInstance;

private:
    void OnRelease(bool isInShip);
    bool m_registered = false;
    bool m_subscribed = false;
};
