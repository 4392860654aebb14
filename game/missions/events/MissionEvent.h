// Base of a mission's scripted conditions: each kind watches one condition (a timer, a destroyed
// target, an objective, a landing, an area visit...) and, when it is met, calls TriggerEvent,
// which performs its actions in array order in the same frame. Kinds watch from their own frame
// or event handlers, so they watch only while their object is active; the kinds that subscribe to
// an event listen for as long as both they and the event's owner exist.
#pragma once

#include <string>
#include <vector>

#include "game/missions/events/MissionEventAction.h"

class MissionEvent : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

    void TriggerEvent();

    // The design data's problems, as MissionEventAction::CheckContent.
    virtual void CheckContent(std::vector<std::string>& problems) const;

    MissionEventAction::Actions m_actionsToFire;

protected:
    // For the kinds' own fields.
    virtual void VisitKindFields(engine::FieldVisitor& v) {}
};
