/*
 * Resolves the PC key and shows it on the target. The keys for the other platforms pass through
 * VisitFields like the rest, but SetText does not read them, so changing them leaves the shown
 * text as it is.
 */
#include "game/interface/localisation/TextSetterLanguageTextPerPlatform.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TextSetterLanguageTextPerPlatform);

void TextSetterLanguageTextPerPlatform::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_keySwitch", m_keySwitch);
    engine::Field(v, "m_keyXboxOne", m_keyXboxOne);
    engine::Field(v, "m_keyPS4", m_keyPS4);
    engine::Field(v, "m_keyPC", m_keyPC);
    engine::Field(v, "m_textMesh", m_textMesh);
}

void TextSetterLanguageTextPerPlatform::SetText() { ShowOnTarget(ProcessedText(m_keyPC)); }
