/*
 * Sends the outputs a first signal at Start, chosen by m_DoSwitchOn, through the same methods that
 * an incoming signal uses. Nothing is remembered, so a later signal passes on even if it repeats
 * the first.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismMultipleOnStart.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismMultipleOnStart);

void AwayTeamMechanismMultipleOnStart::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mechanismsToFireOnStart", m_mechanismsToFireOnStart);
    engine::Field(v, "m_DoSwitchOn", m_DoSwitchOn);
}

void AwayTeamMechanismMultipleOnStart::Start() {
    if (m_DoSwitchOn)
        DoSwitchOn();
    else
        DoSwitchOff();
}
