// One language key's text after parsing: glyph tags replaced by characters of other font slots,
// colour tags turned into colour commands, characters the default font lacks moved to a text font
// that has them, and the text cut at its placeholders "{0}", "{1}", ... into fragments that
// GetProcessed joins with display-ready substitutions. A text without "{" is simple: one ready
// string, answered as the same object every time.
//
// A placeholder that is not a non-negative decimal number of at most six digits ("{}", "{x}",
// "{-1}") makes the whole text a format error: it is logged once when parsed, and every
// GetProcessed answers the format-error text, so no placeholder can name a substitution that is
// not there.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/interface/localisation/ProcessedString.h"

class FontGlyphSubstitutionTable;
class FontGroup;
class PreProcessedString;
using PreProcessedStringPtr = std::shared_ptr<PreProcessedString>;

class PreProcessedString {
public:
    // Parses `initialText` with the tags of `substitutions` (may be null) and the text fonts of
    // `searchFontGroup` (may be null: no fallback).
    PreProcessedString(std::string identifier, std::u16string initialText,
                       const FontGlyphSubstitutionTable* substitutions, int version, int defaultFont,
                       FontGroup* searchFontGroup, int linebreakStyle);
    // A simple text taken as it is, without tags or placeholders.
    PreProcessedString(std::string identifier, std::u16string initialText, int version, int defaultFont,
                       int lineBreakStyle);

    // The shared missing text: "misc_missing", "***MISSING***", version -1, slot 0, style 0.
    static const PreProcessedStringPtr& Missing();

    // The fast string of a simple text; for a text with placeholders the format-error text (logged).
    ProcessedStringPtr GetProcessed() const;
    // The fragments joined with the substitutions (a new text each call); a simple text answers
    // its fast string; too few substitutions answer the format-error text (logged).
    ProcessedStringPtr GetProcessed(const std::vector<ProcessedStringPtr>& substitutions) const;
    // As GetProcessed(substitutions), but a plain result (one slot, no colours) is written into
    // `into`, which nobody else may hold, and `into` is answered: no new text is made.
    ProcessedStringPtr GetProcessedInto(const std::vector<ProcessedStringPtr>& substitutions,
                                        const ProcessedStringPtr& into) const;
    std::vector<ProcessedStringPtr> GetProcessedStringFragments() const;

    const std::string& GetIdentifier() const { return m_identifier; }
    int GetVersion() const { return m_version; }
    int GetDefaultFontIndex() const { return m_defaultFontIndex; }
    int GetLineBreakStyle() const { return m_lineBreakStyle; }
    const std::u16string& GetOriginalText() const { return m_originalText; }
    std::u16string GetUnprocessed() const;
    void SetLinebreakStyle(int style);

    bool IsSimple() const { return m_isSimple; }
    bool IsMultiFont() const { return m_isMultiFont; }
    bool IsMultiColor() const { return m_isMultiColor; }
    bool HasFormatError() const { return m_hasFormatError; }
    const std::vector<int>& GetSubstitutionIndices() const { return m_substitutionIndex; }
    int GetMaxSubstitutionIndex() const { return m_maxSubstitutionIndex; }

    // Both texts use the same set of placeholder numbers, whatever their order and repetitions.
    bool IsSubstitutionEquivalent(const PreProcessedString& other) const;

    int GetFontRefInternal(int fragment, int index) const;
    const FontColor& GetColorRefInternal(int fragment, int index) const;

private:
    void Parse(const FontGlyphSubstitutionTable* substitutions, FontGroup* searchFontGroup);
    // Null when the substitutions are usable; else the text to answer (the error is logged).
    const ProcessedStringPtr* CheckSubstitutions(const std::vector<ProcessedStringPtr>& substitutions) const;
    bool JoinsPlain(const std::vector<ProcessedStringPtr>& substitutions, bool& multiFont, bool& multiColor) const;
    ProcessedStringPtr MakeKind(std::u16string text, std::vector<int> fonts, std::vector<FontColor> colors) const;

    std::string m_identifier;
    std::vector<ProcessedStringPtr> m_fragments;
    bool m_isMultiFont = false;
    bool m_isMultiColor = false;
    bool m_isSimple = true;
    ProcessedStringPtr m_fastString;
    std::vector<int> m_substitutionIndex;
    int m_maxSubstitutionIndex = -1;
    int m_version = 0;
    int m_defaultFontIndex = 0;
    std::u16string m_originalText;
    int m_lineBreakStyle = 0;
    bool m_hasFormatError = false;
};
