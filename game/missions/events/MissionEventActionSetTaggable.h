// The mission event actions that change single mission objects: taggability and tagging, a
// tractor deposit's extractability, a jump gate's state, the queen's controls and a reach-waypoint
// objective's task.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEventAction.h"

// Named here only as pointer and handle types, so the headers that define them stay out of this
// one.
class AreaData;
class TractorBeamDeposit;

class MissionEventActionSetTaggable : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    // Held as plain components, so items of different classes can share one list.
    std::vector<engine::Handle<engine::Component>> m_taggableItems;
    bool m_setTaggable = false;
};

class MissionEventActionTagObjectIfObjectTagged : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    // The condition: it is only read, and its tag state is left alone.
    engine::Handle<engine::Component> m_ifTagged;
    engine::Handle<engine::Component> m_tagThis;
};

class MissionEventActionSetTractorTargetExtractable : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Handle<TractorBeamDeposit> m_tractorDepositTarget;
    // The value to apply, not a switch for the action: the default false makes the deposit not
    // extractable.
    bool m_setExtractable = false;
};

class MissionEventActionSetJumpgateActive : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    // The area that holds the gate; the field below is the area used to find the gate there, so
    // the order of the two matters.
    AreaData* m_jumpgateArea = nullptr;
    AreaData* m_jumpgateTargetArea = nullptr;
    bool m_setActive = false;
};

// Sends a complete set of flags for one area each time: a second such action carries its own four
// values, not just its differences from the first.
class MissionEventSetReravidQueenParams : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    AreaData* m_area = nullptr;
    bool m_setActive = false;
    bool m_setOpen = false;
    bool m_doReleaseSpores = false;
    bool m_activateWormhole = false;
};

class MissionEventActionCompleteReachWaypointObjective : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    engine::Handle<engine::Component> m_waypointObjective;
};
