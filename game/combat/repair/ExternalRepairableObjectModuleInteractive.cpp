#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

VX_REGISTER_COMPONENT(ExternalRepairableObjectModuleInteractive);

void ExternalRepairableObjectModuleInteractive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_tractorBeamGrabbable", m_tractorBeamGrabbable);
    engine::Field(v, "m_requiresRepair", m_requiresRepair);
    engine::Field(v, "m_initialHealth", m_initialHealth);
    engine::Field(v, "m_maxHealth", m_maxHealth);
}

void ExternalRepairableObjectModuleInteractive::Awake() { m_health = m_initialHealth; }

TractorBeamGrabbableObject* ExternalRepairableObjectModuleInteractive::GetTractorGrabbable() const {
    return m_tractorBeamGrabbable.Get();
}
