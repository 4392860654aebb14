/*
 * Switches on the radiation GameObject when the shared trap countdown ends, through the OnOpened
 * hook that the base class calls from Open.
 */
#include "game/ship/tractorbeam/TractorBeamRadiationTrapObject.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(TractorBeamRadiationTrapObject);

void TractorBeamRadiationTrapObject::VisitFields(engine::FieldVisitor& v) {
    // Without the base call the countdown times, sounds and handles of the shared trap would not
    // be visited.
    TractorBeamTrapObject::VisitFields(v);
    engine::Field(v, "m_radiationHierarchy", m_radiationHierarchy);
}

void TractorBeamRadiationTrapObject::OnOpened() {
    if (engine::GameObject* radiation = m_radiationHierarchy.Get()) radiation->SetActive(true);
}
