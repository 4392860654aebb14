/*
 * Registers the component and visits its five role pointers as fields, each under its member's
 * name. That name is the key for the field's data, so the two need to change together.
 */
#include "game/frame/debug/CrewHealthDebug.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/startup/GameModeData.h"

VX_REGISTER_COMPONENT(CrewHealthDebug);

void CrewHealthDebug::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_captainRole", m_captainRole);
    engine::Field(v, "m_securityRole", m_securityRole);
    engine::Field(v, "m_commsRole", m_commsRole);
    engine::Field(v, "m_engineerRole", m_engineerRole);
    engine::Field(v, "m_weaponsRole", m_weaponsRole);
}
