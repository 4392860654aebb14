/*
 * Visits the two shared fields; a subclass override must call this one to keep them.
 */
#include "game/ship/InteractiveItem.h"

#include "engine/content/FieldVisitor.h"

void InteractiveItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_interactionStartPositions", m_interactionStartPositions);
    engine::Field(v, "m_containerAreaOverride", m_containerAreaOverride);
}
