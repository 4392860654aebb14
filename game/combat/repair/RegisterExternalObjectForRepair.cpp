/*
 * Hands its module to its slot once, at start, through SetRepairRequired, so the slot's deposit is
 * retargeted too. It replaces a module the slot already had; an empty module handle clears the
 * slot's need.
 */
#include "game/combat/repair/RegisterExternalObjectForRepair.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"

VX_REGISTER_COMPONENT(RegisterExternalObjectForRepair);

void RegisterExternalObjectForRepair::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_moduleSlot", m_moduleSlot);
    engine::Field(v, "m_module", m_module);
}

void RegisterExternalObjectForRepair::Start() {
    if (ExternalRepairableObjectModuleSlot* slot = m_moduleSlot.Get()) slot->SetRepairRequired(m_module.Get());
}
