/*
 * Registers the personal cloak's data as an asset and names its two times as fields. Both stay 0
 * unless set.
 */
#include "game/crew/equipment/CrewEquipmentHolsterItemPersonalCloak.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_ASSET(CrewEquipmentHolsterItemPersonalCloak);

void CrewEquipmentHolsterItemPersonalCloak::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_cloakDuration", m_cloakDuration);
    engine::Field(v, "m_cloakRechargeTime", m_cloakRechargeTime);
}
