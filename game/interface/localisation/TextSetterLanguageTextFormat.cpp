/*
 * Resolves each substitution key to its text first and then passes the list to the format text.
 * With "X{0}Y{1}" and keys giving "alpha" and "beta", the target shows "XalphaYbeta".
 */
#include "game/interface/localisation/TextSetterLanguageTextFormat.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(TextSetterLanguageTextFormat);

void TextSetterLanguageTextFormat::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_keyFormat", m_keyFormat);
    engine::Field(v, "m_keys", m_keys);
    engine::Field(v, "m_textMesh", m_textMesh);
}

void TextSetterLanguageTextFormat::SetText() {
    std::vector<ProcessedStringPtr> substitutions;
    substitutions.reserve(m_keys.size());
    // The order of m_keys decides the placeholder: the first key fills {0}, the second {1}.
    for (const std::string& key : m_keys) substitutions.push_back(ProcessedText(key));
    LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
    ShowOnTarget((catalogue ? catalogue->GetNamedText(m_keyFormat) : PreProcessedString::Missing())
                     ->GetProcessed(substitutions));
}
