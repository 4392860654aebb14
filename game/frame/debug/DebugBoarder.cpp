/*
 * Registers the component and visits the template list and the spawn position as named fields;
 * nothing is spawned here.
 */
#include "game/frame/debug/DebugBoarder.h"

#include "engine/content/ContentLibrary.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(DebugBoarder);

void DebugBoarder::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_boarderTemplates", m_boarderTemplates);
    engine::Field(v, "m_spawnPosition", m_spawnPosition);
}
