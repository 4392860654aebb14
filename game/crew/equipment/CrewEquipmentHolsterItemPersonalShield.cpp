/*
 * Registers the personal shield's data as an asset and names its four numbers as fields for a
 * visitor to reach. The field strings match the member names exactly.
 */
#include "game/crew/equipment/CrewEquipmentHolsterItemPersonalShield.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(CrewEquipmentHolsterItemPersonalShield);

void CrewEquipmentHolsterItemPersonalShield::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startingHealth", m_startingHealth);
    engine::Field(v, "m_rechargeRate", m_rechargeRate);
    engine::Field(v, "m_rechargeStartDelay", m_rechargeStartDelay);
    engine::Field(v, "m_rechargeStartFromZeroHealthDelay", m_rechargeStartFromZeroHealthDelay);
}
