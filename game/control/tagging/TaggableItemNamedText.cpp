/*
 * Looks up a language key once at start and hands the processed text to the item as its label.
 */
#include "game/control/tagging/TaggableItemNamedText.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TaggableItemNamedText);

void TaggableItemNamedText::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_taggableItem", m_taggableItem);
    engine::Field(v, "m_namedText", m_namedText);
}

void TaggableItemNamedText::Start() {
    TaggableItem* item = m_taggableItem.Get();
    const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    // Without an item or a catalogue nothing is set and the item keeps its present label.
    if (item && catalogue) item->SetText(catalogue->GetNamedText(m_namedText)->GetProcessed());
}
