#include "game/interface/localisation/TextSetterLanguageTextControlPrompts.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TextSetterLanguageTextControlPrompts);

void TextSetterLanguageTextControlPrompts::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_key", m_key);
    engine::Field(v, "m_textMesh", m_textMesh);
    engine::Field(v, "m_layoutGrid", m_layoutGrid);
    engine::Field(v, "m_refreshLayoutGrid", m_refreshLayoutGrid);
}

void TextSetterLanguageTextControlPrompts::SetText() { ShowOnTarget(ProcessedText(m_key)); }
