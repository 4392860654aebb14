/*
 * Registers the rack and passes its numbered name on: index 2 gives "RACK2", and a target that
 * isn't a NamedPointable is left alone.
 */
#include "game/ship/EquipmentRack.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/NamedPointable.h"

VX_REGISTER_COMPONENT(EquipmentRack);

void EquipmentRack::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_namedPointable", m_namedPointable); }

void EquipmentRack::SetNamedPointable(int index) {
    if (auto* pointable = dynamic_cast<NamedPointable*>(m_namedPointable.Get())) pointable->SetName(GetPointableName(index));
}
