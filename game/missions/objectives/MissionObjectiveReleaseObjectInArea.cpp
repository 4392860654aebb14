/*
 * Steers three scripted objectives from the position of one object. Start creates all three but
 * registers the reach objective alone. Update then works out from scratch which ones are
 * registered, using whether the object is aboard, which area it lies in and where the ship is. The
 * one thing Update remembers is m_releasedObjectInTargetArea, which ends the sequence for good.
 */
#include "game/missions/objectives/MissionObjectiveReleaseObjectInArea.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/objectives/MissionObjectiveCustomScripted.h"
#include "game/missions/objectives/MissionObjectiveTractorBeamObject.h"
#include "game/missions/objectives/ObjectiveQueries.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(MissionObjectiveReleaseObjectInArea);

MissionObjectiveReleaseObjectInArea::MissionObjectiveReleaseObjectInArea() = default;
MissionObjectiveReleaseObjectInArea::~MissionObjectiveReleaseObjectInArea() = default;

void MissionObjectiveReleaseObjectInArea::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_targetArea", m_targetArea);
    engine::Field(v, "m_object", m_object);
    engine::Field(v, "m_objectName", m_objectName);
}

void MissionObjectiveReleaseObjectInArea::CheckContent(std::vector<std::string>& problems) const {
    ObjectiveQueries::RequireSet(m_targetArea != nullptr, "m_targetArea", problems);
    ObjectiveQueries::RequireSet(!!m_object, "m_object", problems);
}

ProcessedStringPtr MissionObjectiveReleaseObjectInArea::ReachTitle(AreaData* area) {
    // Update asks for a title on nearly every run, so the text is rebuilt only when the area
    // differs from the last one. The test for a missing title forces the first build.
    if (!m_reachObjectiveCachedTitle || !ObjectiveQueries::SameArea(area, m_reachObjectiveCachedTitleArea)) {
        m_reachObjectiveCachedTitle = ObjectiveQueries::Text(c_reachTextKey, {ObjectiveQueries::AreaShortName(area)});
        m_reachObjectiveCachedTitleArea = area;
    }
    return m_reachObjectiveCachedTitle;
}

void MissionObjectiveReleaseObjectInArea::Start() {
    TractorBeamGrabbableObject* object = m_object.Get();
    AreaData* objectArea = GrabbableCurrentArea(object);
    // The title names the object's own area only if the object exists, is off the ship and lies in
    // a known area other than the target. Otherwise it names the target area.
    const bool elsewhere =
        object && !object->IsOnBoardShip() && objectArea && !ObjectiveQueries::SameArea(objectArea, m_targetArea);
    m_reachAreaObjective = std::make_shared<MissionObjectiveCustomScripted>(
        ReachTitle(elsewhere ? objectArea : m_targetArea), m_targetArea);
    // A missing object or name becomes an empty string, so the text is never given a null
    // argument.
    ProcessedStringPtr name = object ? object->GetObjectName() : nullptr;
    m_pickUpObjectObjective = std::make_shared<MissionObjectiveCustomScripted>(
        ObjectiveQueries::Text(c_pickUpTextKey, {name ? name : ProcessedString::Empty()}), m_targetArea);
    // The release text names the object through the text key m_objectName, while the pick-up text
    // uses the object's own name, so the two can differ.
    m_releaseObjectObjective = std::make_shared<MissionObjectiveCustomScripted>(
        ObjectiveQueries::Text(c_releaseTextKey, {ObjectiveQueries::Text(m_objectName)}), m_targetArea);
    m_reachAreaObjective->SetObjectiveRegistered(true);
}

void MissionObjectiveReleaseObjectInArea::Update() {
    // The three objectives are created together in Start, so testing one of them covers all three.
    if (m_releasedObjectInTargetArea || !m_reachAreaObjective) return;
    TractorBeamGrabbableObject* object = m_object.Get();
    // A vanished object cannot be brought anywhere: the objectives stay as they were.
    if (!object) return;
    const bool shipInTarget = ObjectiveQueries::ShipIsIn(m_targetArea);
    if (object->IsOnBoardShip()) {
        m_pickUpObjectObjective->SetObjectiveRegistered(false);
        m_reachAreaObjective->SetTargetArea(m_targetArea);
        m_reachAreaObjective->SetObjectiveRegistered(true);
        m_reachAreaObjective->SetTitle(ReachTitle(m_targetArea));
        // With target Q and the object aboard in P, reach is in progress and release is
        // unregistered. On arrival in Q, reach completes and release is registered. Leaving Q with
        // the object still aboard undoes both.
        m_reachAreaObjective->SetObjectiveState(shipInTarget ? MissionObjectiveState::Complete
                                                             : MissionObjectiveState::InProgress);
        m_releaseObjectObjective->SetObjectiveRegistered(shipInTarget);
        return;
    }
    AreaData* objectArea = GrabbableCurrentArea(object);
    // This looks only at where the object lies, not at whether it was ever aboard. An object
    // already lying in the target area ends the sequence on the first update.
    if (ObjectiveQueries::SameArea(objectArea, m_targetArea)) {
        m_releasedObjectInTargetArea = true;
        m_releaseObjectObjective->SetObjectiveState(MissionObjectiveState::Complete);
        return;
    }
    const bool shipAtObject = ObjectiveQueries::ShipIsIn(objectArea);
    m_reachAreaObjective->SetTargetArea(objectArea);
    // The aboard branch may have left this objective complete, so it has to be reopened for the
    // trip to the object.
    m_reachAreaObjective->SetObjectiveState(MissionObjectiveState::InProgress);
    m_reachAreaObjective->SetTitle(ReachTitle(objectArea));
    // Reach and pick-up exclude each other: away from the object the player sees reach, and beside
    // it pick-up.
    m_reachAreaObjective->SetObjectiveRegistered(!shipAtObject);
    m_pickUpObjectObjective->SetObjectiveRegistered(shipAtObject);
}
