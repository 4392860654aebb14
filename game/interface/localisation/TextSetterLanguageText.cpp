/*
 * Resolves its single key anew on each SetText call and hands the result to the target, so a
 * repeated call after a language change shows the new language.
 */
#include "game/interface/localisation/TextSetterLanguageText.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TextSetterLanguageText);

void TextSetterLanguageText::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_key", m_key);
    engine::Field(v, "m_textMesh", m_textMesh);
}

void TextSetterLanguageText::SetText() { ShowOnTarget(ProcessedText(m_key)); }
