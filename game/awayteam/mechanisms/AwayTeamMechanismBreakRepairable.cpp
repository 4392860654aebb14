/*
 * An on signal calls SetBroken on the linked machine, or does nothing if that machine has gone.
 * GetLinks reports the machine's own list as if it belonged here, so that the load-time check can
 * follow signals through the machine.
 */
#include "game/awayteam/mechanisms/AwayTeamMechanismBreakRepairable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/objects/AwayTeamRepairableInteractive.h"

VX_REGISTER_COMPONENT(AwayTeamMechanismBreakRepairable);

void AwayTeamMechanismBreakRepairable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_repairable", m_repairable);
}

void AwayTeamMechanismBreakRepairable::DoSwitchOn() {
    if (AwayTeamRepairableInteractive* r = m_repairable.Get()) r->SetBroken();
}

// Breaking switches the machine's own mechanisms off at once.
void AwayTeamMechanismBreakRepairable::GetLinks(std::vector<AwayTeamMechanismLink>& out) const {
    if (const AwayTeamRepairableInteractive* r = m_repairable.Get()) Collect(r->m_onRepairMechanisms, out);
}
