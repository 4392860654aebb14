#include "game/missions/events/MissionEvent.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

void MissionEvent::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_actionsToFire", m_actionsToFire);
    VisitKindFields(v);
}

void MissionEvent::TriggerEvent() {
    // A mission's script is read back from the log when it goes wrong.
    engine::Log::Info("[MISSION EVENT] " + GetTypeName() + " fires at " + GetTransform().GetPath());
    MissionEventAction::PerformAll(m_actionsToFire);
}

void MissionEvent::CheckContent(std::vector<std::string>& problems) const {
    MissionEventAction::CheckActions(m_actionsToFire, "m_actionsToFire", problems);
}
