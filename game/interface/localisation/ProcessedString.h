// Display-ready text: the characters (UTF-16 code units, see engine/text/Utf16.h), an upper-case
// copy of the same length, and per character a font slot, a colour command and a line-break
// style (1: the non-western rules), each either shared by the whole text or held per character.
// Texts are shared (ProcessedStringPtr): a text mesh tells an in-place edit of the object it shows
// from its version, which rises at every edit.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "game/interface/localisation/FontColor.h"

class FontGroup;
class ProcessedString;
using ProcessedStringPtr = std::shared_ptr<ProcessedString>;

class ProcessedString {
public:
    // One slot, no colours.
    ProcessedString(std::u16string text, int defaultFontIndex);
    // Multi-font and multi-colour. A font array whose length differs from the text's is logged
    // ("lengths don't match!") and kept; lookups beyond an array answer the shared values.
    ProcessedString(std::u16string text, std::vector<int> fontLookup, std::vector<FontColor> colors);
    // Multi-font.
    ProcessedString(std::u16string text, std::vector<int> fontLookup);
    // Multi-colour.
    ProcessedString(std::u16string text, std::vector<FontColor> colors, int defaultFontIndex);
    // Free text (names, numbers): multi-font with default slot 0, each character in the first
    // keyed-table font of the reference font group that has its glyph (slot 0 when none has).
    explicit ProcessedString(std::u16string text);

    template <class... Args>
    static ProcessedStringPtr Make(Args&&... args) {
        return std::make_shared<ProcessedString>(std::forward<Args>(args)...);
    }
    // The shared empty text in slot 0.
    static const ProcessedStringPtr& Empty();

    const std::u16string& GetString() const { return m_text; }
    const std::u16string& GetStringUpper() const { return m_textUpper; }
    int GetLength() const { return static_cast<int>(m_text.size()); }
    // 0 outside the text.
    char16_t GetCharacterSimple(int i) const;
    char16_t GetCharacterSimpleUpper(int i) const;
    char16_t GetCharacter(int i, int& font, FontColor& color) const;
    char16_t GetCharacterUpper(int i, int& font, FontColor& color) const;

    int GetFontLookup(int i) const;
    const FontColor& GetColorLookup(int i) const;
    int GetLineBreakStyle(int i) const;
    void SetLineBreakStyle(std::vector<int> styles);
    void SetLineBreakStyle(int style);

    int GetDefaultFontIndex() const { return m_defaultFontIndex; }
    bool IsMultiFont() const { return m_isMultiFont; }
    bool IsMultiColor() const { return m_isMultiColor; }
    bool IsMultiLineBreakStyle() const { return m_isMultiLineBreakStyle; }
    int64_t GetInternalVersion() const { return m_internalVersion; }

    // Replaces the text of a plain text (neither multi-font nor multi-colour) and raises the
    // version; any other text is left alone.
    void ReplaceTextSimpleOnly(std::u16string newText);

    // Makes a text nobody else holds over in place as a plain one (one slot, no colours), keeping
    // its buffers: ClearToPlain, then AppendPlain for each part. The version rises.
    void ClearToPlain(int defaultFontIndex, int lineBreakStyle);
    void AppendPlain(std::u16string_view part);
    // Room for a text of `length` code units without growing.
    void ReserveLength(size_t length);

    // The group in which free text looks for its glyphs (set by the language data).
    static void SetReferenceFontGroup(FontGroup* group);
    static FontGroup* GetReferenceFontGroup();

private:
    void CheckFontLength() const;

    std::u16string m_text;
    std::u16string m_textUpper;
    std::vector<int> m_fontLoopup;
    std::vector<int> m_lineBreakStyle;
    bool m_isMultiFont = false;
    bool m_isMultiColor = false;
    bool m_isMultiLineBreakStyle = false;
    std::vector<FontColor> m_colors;
    int m_defaultFontIndex = 0;
    int m_linebreakRuleStyle = 0;
    int64_t m_internalVersion = 0;
};
