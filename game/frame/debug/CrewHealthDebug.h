// The crew health debug tool's settings: the role of each crew member it works on. What it would
// do to those crew members belongs to the crew subsystem, which the frame cannot see.
#pragma once

#include "engine/core/Component.h"

class CrewRoleTypeDataBase;

class CrewHealthDebug : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;

private:
    CrewRoleTypeDataBase* m_captainRole = nullptr;
    CrewRoleTypeDataBase* m_securityRole = nullptr;
    CrewRoleTypeDataBase* m_commsRole = nullptr;
    CrewRoleTypeDataBase* m_engineerRole = nullptr;
    CrewRoleTypeDataBase* m_weaponsRole = nullptr;
};
