/*
 * Applies one functional state to a list of pressure plates, in list order, skipping handles that
 * resolve to nothing.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismSetPressurePlateFunctionalArray.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/inputs/AwayTeamPressurePlate.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismSetPressurePlateFunctionalArray);

void AwayTeamMechanismSetPressurePlateFunctionalArray::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_pressurePlate", m_pressurePlate);
    engine::Field(v, "m_flipLogic", m_flipLogic);
}

void AwayTeamMechanismSetPressurePlateFunctionalArray::Set(bool functional) {
    for (const auto& h : m_pressurePlate)
        if (AwayTeamPressurePlate* plate = h.Get()) plate->SetIsFunctional(functional);
}

// The outputs of the listed plates are gathered into one list, so a loop through one of them
// counts as a loop through this mechanism.
void AwayTeamMechanismSetPressurePlateFunctionalArray::GetLinks(std::vector<AwayTeamMechanismLink>& out) const {
    for (const auto& h : m_pressurePlate)
        if (const AwayTeamPressurePlate* plate = h.Get()) Collect(plate->m_connectedMechanisms, out);
}
