/*
 * Registers the defibrillator's data as an asset type and ties its charge count to the "m_charges"
 * field.
 */
#include "game/crew/equipment/CrewEquipmentHolsterItemDefibrillator.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(CrewEquipmentHolsterItemDefibrillator);

void CrewEquipmentHolsterItemDefibrillator::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_charges", m_charges);
}
