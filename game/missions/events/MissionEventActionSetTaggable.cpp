/*
 * Changes the state of single objects in the mission when an event fires: tagging, tractor
 * deposits, jump gates, the queen and waypoint objectives. Deposits and gates are changed
 * directly, while the rest goes through MissionEventWorld, so those actions need only a plain
 * component or an area. Areas are looked up in the AreaManager at the moment of the event. A
 * target that cannot be found ends its part quietly; CheckContent is where an unset one gets
 * reported.
 */
#include "game/missions/events/MissionEventActionSetTaggable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/events/MissionEventWorld.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"

VX_REGISTER_COMPONENT(MissionEventActionSetTaggable);
VX_REGISTER_COMPONENT(MissionEventActionTagObjectIfObjectTagged);
VX_REGISTER_COMPONENT(MissionEventActionSetTractorTargetExtractable);
VX_REGISTER_COMPONENT(MissionEventActionSetJumpgateActive);
VX_REGISTER_COMPONENT(MissionEventSetReravidQueenParams);
VX_REGISTER_COMPONENT(MissionEventActionCompleteReachWaypointObjective);

namespace {
// Takes a plain bool so that handles, raw pointers and a list's non-empty test can share one
// message. Handles are passed with `!!` to make that bool; area pointers convert on their own.
void RequireSet(bool set, const char* field, std::vector<std::string>& problems) {
    if (!set) problems.push_back(std::string(field) + ": names nothing");
}
}  // namespace

void MissionEventActionSetTaggable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItems", m_taggableItems);
    engine::Field(v, "m_setTaggable", m_setTaggable);
}

void MissionEventActionSetTaggable::PerformAction() {
    for (size_t i = 0; i < m_taggableItems.size(); ++i)
        if (engine::Component* item = m_taggableItems[i].Get())
            MissionEventWorld::Get().SetTaggable(item, m_setTaggable);
}

// Reports an empty list under the list's own name, and an unset entry with its zero-based index,
// such as "m_taggableItems[1]: names nothing" for the second.
void MissionEventActionSetTaggable::CheckContent(std::vector<std::string>& problems) const {
    RequireSet(!m_taggableItems.empty(), "m_taggableItems", problems);
    for (size_t i = 0; i < m_taggableItems.size(); ++i)
        if (!m_taggableItems[i]) problems.push_back("m_taggableItems[" + std::to_string(i) + "]: names nothing");
}

void MissionEventActionTagObjectIfObjectTagged::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_ifTagged", m_ifTagged);
    engine::Field(v, "m_tagThis", m_tagThis);
}

// Tests the condition once, at the moment of the event. If the first object becomes fully tagged
// later, the second is not tagged unless the event fires again.
void MissionEventActionTagObjectIfObjectTagged::PerformAction() {
    MissionEventWorld& world = MissionEventWorld::Get();
    const engine::Component* ifTagged = m_ifTagged.Get();
    engine::Component* tagThis = m_tagThis.Get();
    if (ifTagged && tagThis && world.IsFullyTagged(ifTagged)) world.InstantTag(tagThis);
}

void MissionEventActionTagObjectIfObjectTagged::CheckContent(std::vector<std::string>& problems) const {
    RequireSet(!!m_ifTagged, "m_ifTagged", problems);
    RequireSet(!!m_tagThis, "m_tagThis", problems);
}

void MissionEventActionSetTractorTargetExtractable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_tractorDepositTarget", m_tractorDepositTarget);
    engine::Field(v, "m_setExtractable", m_setExtractable);
}

void MissionEventActionSetTractorTargetExtractable::PerformAction() {
    if (TractorBeamDeposit* deposit = m_tractorDepositTarget.Get()) deposit->SetExtractable(m_setExtractable);
}

void MissionEventActionSetTractorTargetExtractable::CheckContent(std::vector<std::string>& problems) const {
    RequireSet(!!m_tractorDepositTarget, "m_tractorDepositTarget", problems);
}

void MissionEventActionSetJumpgateActive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_jumpgateArea", m_jumpgateArea);
    engine::Field(v, "m_jumpgateTargetArea", m_jumpgateTargetArea);
    engine::Field(v, "m_setActive", m_setActive);
}

// Finds the gate in two steps: the area that holds it, then the waypoint in that area for the
// target area. Each step passes null on, so a missing manager, area or gate leaves everything
// unchanged.
void MissionEventActionSetJumpgateActive::PerformAction() {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* area = areas ? areas->GetAreaInformation(m_jumpgateArea) : nullptr;
    HyperspaceWaypoint* gate = area ? area->FindWaypoint(m_jumpgateTargetArea) : nullptr;
    // The earlier state is not consulted: the gate is told to become Available or Disabled
    // whatever it was before.
    if (gate) gate->SetState(m_setActive ? HyperspaceWaypoint::State::Available : HyperspaceWaypoint::State::Disabled);
}

void MissionEventActionSetJumpgateActive::CheckContent(std::vector<std::string>& problems) const {
    RequireSet(m_jumpgateArea, "m_jumpgateArea", problems);
    RequireSet(m_jumpgateTargetArea, "m_jumpgateTargetArea", problems);
}

void MissionEventSetReravidQueenParams::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_area", m_area);
    engine::Field(v, "m_setActive", m_setActive);
    engine::Field(v, "m_setOpen", m_setOpen);
    engine::Field(v, "m_doReleaseSpores", m_doReleaseSpores);
    engine::Field(v, "m_activateWormhole", m_activateWormhole);
}

void MissionEventSetReravidQueenParams::PerformAction() {
    const AreaManager* areas = AreaManager::Instance();
    const AreaInformation* area = areas ? areas->GetAreaInformation(m_area) : nullptr;
    if (!area) return;
    // All four flags travel together, so a flag left at false is sent as false, not skipped. An
    // action meant only to set m_setOpen must therefore also give m_setActive the value wanted at
    // that moment.
    MissionEventWorld::QueenParams params;
    params.m_setActive = m_setActive;
    params.m_setOpen = m_setOpen;
    params.m_doReleaseSpores = m_doReleaseSpores;
    params.m_activateWormhole = m_activateWormhole;
    MissionEventWorld::Get().SetQueenParams(area, params);
}

void MissionEventSetReravidQueenParams::CheckContent(std::vector<std::string>& problems) const {
    RequireSet(m_area, "m_area", problems);
}

void MissionEventActionCompleteReachWaypointObjective::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_waypointObjective", m_waypointObjective);
}

// The objective is handed on as a plain component; this action does not check its kind.
void MissionEventActionCompleteReachWaypointObjective::PerformAction() {
    if (engine::Component* objective = m_waypointObjective.Get())
        MissionEventWorld::Get().SetTaskAtWaypointComplete(objective);
}

void MissionEventActionCompleteReachWaypointObjective::CheckContent(std::vector<std::string>& problems) const {
    RequireSet(!!m_waypointObjective, "m_waypointObjective", problems);
}
