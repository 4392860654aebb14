/*
 * Draws one index from the shared random source at start and activates that object if it still
 * exists.
 */
#include "game/interface/widgets/EnableRandomHierarchy.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"

VX_REGISTER_COMPONENT(EnableRandomHierarchy);

void EnableRandomHierarchy::VisitFields(engine::FieldVisitor& v) { engine::Field(v, "m_toSelect", m_toSelect); }

void EnableRandomHierarchy::Start() {
    if (m_toSelect.empty()) return;
    // The upper bound is exclusive: three entries give 0, 1 or 2.
    const int32_t pick = engine::SharedRandom::Range(0, static_cast<int32_t>(m_toSelect.size()));
    if (engine::GameObject* chosen = m_toSelect[static_cast<size_t>(pick)].Get()) chosen->SetActive(true);
}
