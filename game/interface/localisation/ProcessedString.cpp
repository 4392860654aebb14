/*
 * Stores a text with its upper-case copy and answers per-character questions about font slot,
 * colour and line-break style. A lookup takes the per-character array when its flag is set and the
 * index is inside it, and otherwise the shared value or default. Free text gets its slots at
 * construction from a program-wide reference font group, which therefore has to be set beforehand.
 * In-place changes go through ReplaceTextSimpleOnly, or through ClearToPlain followed by
 * AppendPlain, and raise the version that viewers compare.
 */
#include "game/interface/localisation/ProcessedString.h"

#include "engine/text/Font.h"
#include "engine/text/Utf16.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/interface/localisation/FontGroup.h"

namespace {
engine::Handle<FontGroup>& ReferenceFontGroup() {
    // Created on first use, so it does not depend on the order in which static objects of
    // different source files are initialised.
    static engine::Handle<FontGroup> group;
    return group;
}
}  // namespace

// The upper-case copy is made from m_text because the parameter has been moved from by then. This
// relies on m_text being declared before m_textUpper; the other constructors do the same.
ProcessedString::ProcessedString(std::u16string text, int defaultFontIndex)
    : m_text(std::move(text)),
      m_textUpper(engine::Utf16::ToUpperSimple(m_text)),
      m_defaultFontIndex(defaultFontIndex) {}

ProcessedString::ProcessedString(std::u16string text, std::vector<int> fontLookup, std::vector<FontColor> colors)
    : m_text(std::move(text)),
      m_textUpper(engine::Utf16::ToUpperSimple(m_text)),
      m_fontLoopup(std::move(fontLookup)),
      m_isMultiFont(true),
      m_isMultiColor(true),
      m_colors(std::move(colors)) {
    CheckFontLength();
}

ProcessedString::ProcessedString(std::u16string text, std::vector<int> fontLookup)
    : m_text(std::move(text)),
      m_textUpper(engine::Utf16::ToUpperSimple(m_text)),
      m_fontLoopup(std::move(fontLookup)),
      m_isMultiFont(true) {
    CheckFontLength();
}

ProcessedString::ProcessedString(std::u16string text, std::vector<FontColor> colors, int defaultFontIndex)
    : m_text(std::move(text)),
      m_textUpper(engine::Utf16::ToUpperSimple(m_text)),
      m_isMultiColor(true),
      m_colors(std::move(colors)),
      m_defaultFontIndex(defaultFontIndex) {}

ProcessedString::ProcessedString(std::u16string text)
    : m_text(std::move(text)), m_textUpper(engine::Utf16::ToUpperSimple(m_text)), m_isMultiFont(true) {
    // Filled before any early return, so the slot array matches the text's length even when no
    // group is set.
    m_fontLoopup.assign(m_text.size(), 0);
    // An empty text has no glyph to look up: a blank made before the languages load is no fault.
    if (m_text.empty()) return;
    FontGroup* group = GetReferenceFontGroup();
    if (!group) {
        DebugLogWrapper::LogError("[LANGUAGE] Reference font group is not set - cannot search fonts!");
        return;
    }
    const std::vector<engine::Font*>& fonts = group->GetFontList(0);
    for (size_t i = 0; i < m_text.size(); ++i) {
        // The first matching slot wins: if slots 1 and 2 both have the glyph, 1 is stored. Null
        // entries are skipped, and a character without a match keeps the 0 assigned above.
        for (size_t slot = 0; slot < fonts.size(); ++slot) {
            const engine::Font* font = fonts[slot];
            if (font && font->UsesKeyedTable() && font->HasGlyph(m_text[i])) {
                m_fontLoopup[i] = static_cast<int>(slot);
                break;
            }
        }
    }
}

const ProcessedStringPtr& ProcessedString::Empty() {
    static const ProcessedStringPtr empty = Make(std::u16string(), 0);
    return empty;
}

// Logs without correcting the array, which is why GetFontLookup checks the index against the
// array's own size and not the text's.
void ProcessedString::CheckFontLength() const {
    if (m_fontLoopup.size() != m_text.size()) DebugLogWrapper::LogError("lengths don't match!");
}

char16_t ProcessedString::GetCharacterSimple(int i) const {
    return i >= 0 && i < GetLength() ? m_text[static_cast<size_t>(i)] : u'\0';
}

char16_t ProcessedString::GetCharacterSimpleUpper(int i) const {
    return i >= 0 && i < GetLength() ? m_textUpper[static_cast<size_t>(i)] : u'\0';
}

// Both outputs are written even for an index outside the text, where the returned character is 0.
char16_t ProcessedString::GetCharacter(int i, int& font, FontColor& color) const {
    font = GetFontLookup(i);
    color = GetColorLookup(i);
    return GetCharacterSimple(i);
}

char16_t ProcessedString::GetCharacterUpper(int i, int& font, FontColor& color) const {
    font = GetFontLookup(i);
    color = GetColorLookup(i);
    return GetCharacterSimpleUpper(i);
}

int ProcessedString::GetFontLookup(int i) const {
    // Plain texts leave the slot array empty, so the flag has to be tested before the array.
    if (!m_isMultiFont) return m_defaultFontIndex;
    if (m_fontLoopup.empty()) {
        DebugLogWrapper::LogError("[LANGUAGE] Multi-font text without font slots, length " +
                                  std::to_string(m_text.size()));
        return m_defaultFontIndex;
    }
    return i >= 0 && static_cast<size_t>(i) < m_fontLoopup.size() ? m_fontLoopup[static_cast<size_t>(i)]
                                                                  : m_defaultFontIndex;
}

// The reference may point into m_colors, so it must not be kept across ClearToPlain, which empties
// that array.
const FontColor& ProcessedString::GetColorLookup(int i) const {
    if (!m_isMultiColor || i < 0 || static_cast<size_t>(i) >= m_colors.size()) return FontColor::Default();
    return m_colors[static_cast<size_t>(i)];
}

int ProcessedString::GetLineBreakStyle(int i) const {
    // Characters beyond the end of the per-character array take the shared style.
    if (m_isMultiLineBreakStyle && i >= 0 && static_cast<size_t>(i) < m_lineBreakStyle.size())
        return m_lineBreakStyle[static_cast<size_t>(i)];
    return m_linebreakRuleStyle;
}

void ProcessedString::SetLineBreakStyle(std::vector<int> styles) {
    m_lineBreakStyle = std::move(styles);
    m_isMultiLineBreakStyle = true;
}

// Changes the shared style alone; per-character styles, once set, still win for the characters
// they cover.
void ProcessedString::SetLineBreakStyle(int style) { m_linebreakRuleStyle = style; }

void ProcessedString::ReplaceTextSimpleOnly(std::u16string newText) {
    // New characters would no longer line up with per-character slots or colours, so such texts
    // are left unchanged and their version does not move.
    if (m_isMultiFont || m_isMultiColor) return;
    m_text = std::move(newText);
    m_textUpper = engine::Utf16::ToUpperSimple(m_text);
    // Rises even if the new text equals the old one, so callers that want to spare a rebuild
    // compare before calling.
    ++m_internalVersion;
}

void ProcessedString::ClearToPlain(int defaultFontIndex, int lineBreakStyle) {
    // Clearing keeps the strings' capacity, so refilling with a text of similar length needs no
    // new allocation.
    m_text.clear();
    m_textUpper.clear();
    m_fontLoopup.clear();
    m_lineBreakStyle.clear();
    m_colors.clear();
    m_isMultiFont = false;
    m_isMultiColor = false;
    m_isMultiLineBreakStyle = false;
    m_defaultFontIndex = defaultFontIndex;
    m_linebreakRuleStyle = lineBreakStyle;
    // The version rises once here and not in AppendPlain, so all parts should be appended before
    // anyone compares it.
    ++m_internalVersion;
}

void ProcessedString::AppendPlain(std::u16string_view part) {
    m_text.append(part);
    // Converts unit by unit, adding one upper-case unit per original, so an index means the same
    // character in both strings.
    for (char16_t unit : part) m_textUpper.push_back(engine::Utf16::ToUpperSimple(unit));
}

void ProcessedString::ReserveLength(size_t length) {
    // Both strings grow in step, so both need the room.
    m_text.reserve(length);
    m_textUpper.reserve(length);
}

void ProcessedString::SetReferenceFontGroup(FontGroup* group) { ReferenceFontGroup() = group; }

FontGroup* ProcessedString::GetReferenceFontGroup() { return ReferenceFontGroup().Get(); }
