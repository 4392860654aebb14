/*
 * Sets whether one linked pressure plate is functional, and lets the network's link check see past
 * that plate.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismSetPressurePlateFunctional.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/inputs/AwayTeamPressurePlate.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSetPressurePlateFunctional);

void AwayTeamMechanismSetPressurePlateFunctional::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pressurePlate", m_pressurePlate);
    engine::Field(v, "m_flipLogic", m_flipLogic);
}

void AwayTeamMechanismSetPressurePlateFunctional::Set(bool functional) {
    if (AwayTeamPressurePlate* plate = m_pressurePlate.Get()) plate->SetIsFunctional(functional);
}

// The plate's own outputs are reported as links of this mechanism, so a loop that runs through the
// plate can be found.
void AwayTeamMechanismSetPressurePlateFunctional::GetLinks(std::vector<AwayTeamMechanismLink>& out) const {
    if (const AwayTeamPressurePlate* plate = m_pressurePlate.Get()) Collect(plate->m_connectedMechanisms, out);
}
