/*
 * Seats a passenger in a pod at start, then waits for the grabbable object's release event to
 * report the rescue through TractorBeamServices. The fixed pod reports on its first release
 * wherever that happens, with its own flags and reward. The dynamic pod reacts only to releases
 * aboard and hands the passenger over on each of them. In both, one flag limits the rescue to a
 * single registration and another pairs subscribing with unsubscribing.
 */
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/stations/Station.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

VX_REGISTER_COMPONENT(TractorBeamEscapePod);
VX_REGISTER_COMPONENT(TractorBeamEscapePodDynamic);

void TractorBeamEscapePod::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_alignmentNode", m_alignmentNode);
    engine::Field(v, "m_grabbableObject", m_grabbableObject);
    engine::Field(v, "m_startingStation", m_startingStation);
    engine::Field(v, "m_optional", m_optional);
    engine::Field(v, "m_addToRescuedCrew", m_addToRescuedCrew);
    engine::Field(v, "m_addToRescuedCrewIfLegendaryOrUltraRare", m_addToRescuedCrewIfLegendaryOrUltraRare);
    engine::Field(v, "m_doOptionalCompletion", m_doOptionalCompletion);
    engine::Field(v, "m_optionalCompletionInfo", m_optionalCompletionInfo);
}

// Written as the objectives' reward line is.
void TractorBeamServices::RescueReward::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_namedText", namedText);
    engine::Field(v, "m_research", research);
    engine::Field(v, "m_credits", credits);
    engine::Field(v, "m_shouldUnlockScavengerAchievement", unlocksScavengerAchievement);
}

void TractorBeamEscapePod::Start() {
    // A passenger that is already set is kept; otherwise one is spawned. The last argument is
    // false for this pod and true for the dynamic one.
    if (!m_passengerInstance)
        m_passengerInstance =
            TractorBeamServices::Get().SpawnPodPassenger(this, m_alignmentNode.Get(), m_startingStation.Get(), false);
    // The flag prevents a second subscription and tells OnDestroy whether there is one to remove.
    if (TractorBeamGrabbableObject* object = m_grabbableObject.Get(); object && !m_subscribed) {
        object->OnTractorBeamRelease.Subscribe(this, &TractorBeamEscapePod::OnRelease);
        m_subscribed = true;
    }
}

void TractorBeamEscapePod::OnDestroy() {
    if (TractorBeamGrabbableObject* object = m_grabbableObject.Get(); object && m_subscribed)
        object->OnTractorBeamRelease.Unsubscribe(this, &TractorBeamEscapePod::OnRelease);
    m_subscribed = false;
}

void TractorBeamEscapePod::OnRelease(bool isInShip) {
    if (m_registered) return;
    // Set before the services are called, so a release raised during registration could not
    // register a second rescue.
    m_registered = true;
    TractorBeamServices& services = TractorBeamServices::Get();
    TractorBeamServices::RescueObjective objective;
    objective.passenger = m_passengerInstance.Get();
    // The rarity is asked for only when the plain flag is off and the conditional one is on. With
    // false and true, a legendary passenger gives true and a common one false.
    objective.addToRescuedCrew = m_addToRescuedCrew || (m_addToRescuedCrewIfLegendaryOrUltraRare &&
                                                        services.IsLegendaryOrUltraRare(objective.passenger));
    objective.optional = m_optional;
    objective.withOptionalCompletion = m_doOptionalCompletion;
    // Copied even when m_doOptionalCompletion is false, so withOptionalCompletion has to be read
    // along with it.
    objective.reward = m_optionalCompletionInfo;
    services.RegisterRescueObjective(objective);
}

void TractorBeamEscapePodDynamic::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_passthroughData", m_passthroughData);
    engine::Field(v, "m_alignmentNode", m_alignmentNode);
    engine::Field(v, "m_grabbableObject", m_grabbableObject);
    engine::Field(v, "m_startingStation", m_startingStation);
}

void TractorBeamEscapePodDynamic::Start() {
    if (!m_passengerInstance)
        m_passengerInstance =
            TractorBeamServices::Get().SpawnPodPassenger(this, m_alignmentNode.Get(), m_startingStation.Get(), true);
    if (TractorBeamGrabbableObject* object = m_grabbableObject.Get(); object && !m_subscribed) {
        object->OnTractorBeamRelease.Subscribe(this, &TractorBeamEscapePodDynamic::OnRelease);
        m_subscribed = true;
    }
}

void TractorBeamEscapePodDynamic::OnDestroy() {
    if (TractorBeamGrabbableObject* object = m_grabbableObject.Get(); object && m_subscribed)
        object->OnTractorBeamRelease.Unsubscribe(this, &TractorBeamEscapePodDynamic::OnRelease);
    m_subscribed = false;
}

void TractorBeamEscapePodDynamic::OnRelease(bool isInShip) {
    // A release in space leaves m_registered alone, so the rescue can still be registered later.
    if (!isInShip) return;
    TractorBeamServices& services = TractorBeamServices::Get();
    // Stands before the m_registered check so that it runs on every release aboard. Space, aboard,
    // space, aboard gives two calls here and one objective.
    services.BringPassengerAboard(m_passengerInstance.Get());
    if (m_registered) return;
    m_registered = true;
    TractorBeamServices::RescueObjective objective;
    objective.passenger = m_passengerInstance.Get();
    // Unconditional here, with no rarity check. The optional flag, completion and reward keep the
    // defaults of RescueObjective.
    objective.addToRescuedCrew = true;
    services.RegisterRescueObjective(objective);
}
