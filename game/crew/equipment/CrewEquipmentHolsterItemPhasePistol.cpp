/*
 * Registers the phase pistol's data as an asset; its one field points to a projectile type, null
 * by default.
 */
#include "game/crew/equipment/CrewEquipmentHolsterItemPhasePistol.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/combat/OnBoardProjectileType.h"

VX_REGISTER_ASSET(CrewEquipmentHolsterItemPhasePistol);

void CrewEquipmentHolsterItemPhasePistol::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_projectileType", m_projectileType);
}
