/*
 * Each substitution holds its text twice: UTF-8 strings that go through the field visitor, and
 * UTF-16 copies that the getters return. The constructors derive the first from the second, and
 * VisitFields derives the second from the first, so both forms agree after either path.
 */
#include "game/interface/localisation/FontGlyphSubstitutionTable.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/text/Utf16.h"

VX_REGISTER_ASSET(FontGlyphSubstitutionTable);

// The conversions must read the parameters before they are moved from. Members initialise in
// declaration order, so this depends on the UTF-8 strings being declared ahead of the UTF-16 ones
// in the class.
FontGlyphSubstitutionTable::FontGlyphSubstitution::FontGlyphSubstitution(std::u16string humanReadable,
                                                                         std::u16string finalText, int fontReference)
    : m_humanReadableText(engine::Utf16::ToUtf8(humanReadable)),
      m_finalText(engine::Utf16::ToUtf8(finalText)),
      m_fontReference(fontReference),
      m_humanReadable(std::move(humanReadable)),
      m_final(std::move(finalText)) {}

void FontGlyphSubstitutionTable::FontGlyphSubstitution::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_humanReadableText", m_humanReadableText);
    engine::Field(v, "m_finalText", m_finalText);
    engine::Field(v, "m_fontReference", m_fontReference);
    // Rebuilt after the fields are visited, because a visitor that loads has only then filled the
    // UTF-8 strings.
    m_humanReadable = engine::Utf16::FromUtf8(m_humanReadableText);
    m_final = engine::Utf16::FromUtf8(m_finalText);
}

FontGlyphSubstitutionTable::FontColorSubstitution::FontColorSubstitution(std::u16string humanReadable,
                                                                         bool returnToDefault, engine::Color color)
    : m_humanReadableText(engine::Utf16::ToUtf8(humanReadable)),
      m_returnToDefault(returnToDefault),
      m_color(color),
      m_humanReadable(std::move(humanReadable)) {}

void FontGlyphSubstitutionTable::FontColorSubstitution::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_humanReadableText", m_humanReadableText);
    engine::Field(v, "m_returnToDefault", m_returnToDefault);
    engine::Field(v, "m_color", m_color);
    m_humanReadable = engine::Utf16::FromUtf8(m_humanReadableText);
}

void FontGlyphSubstitutionTable::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_allSubstitutions", m_allSubstitutions);
    engine::Field(v, "m_allColors", m_allColors);
}
