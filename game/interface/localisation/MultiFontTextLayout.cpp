/*
 * Finds the line breaks of a text in one left-to-right scan and shrinks the text until it fits its
 * box. Layout adds up glyph advances and, when a character no longer fits, picks the break by that
 * character's line-break style. FormatText runs Layout repeatedly, feeding the measured size back
 * through the fit factor in the mesh data, which Layout reads as part of the scale. The break list
 * belongs to the caller and is refilled on each run.
 */
#include "game/interface/localisation/MultiFontTextLayout.h"

#include <algorithm>

#include "engine/text/Font.h"
#include "game/interface/localisation/MultiFontTextGeometry.h"
#include "game/interface/localisation/NonWesternLineBreakInfo.h"

namespace {

constexpr char16_t kIdeographicFullStop = 0x3002;

// The first position at or after `from` holding `c`, or -1.
int FindFrom(const std::u16string& text, char16_t c, size_t from) {
    size_t at = text.find(c, from);
    return at == std::u16string::npos ? -1 : static_cast<int>(at);
}

}  // namespace

engine::Vector2 MultiFontTextLayout::Layout(const MultiFontTextMeshData& data, const std::vector<engine::Font*>& fonts,
                                            const ProcessedString& text, std::vector<int>& linebreaks) {
    linebreaks.clear();
    // The first font alone gives the texel size and line height, even for characters drawn from
    // another slot.
    const engine::Font* first = fonts.empty() ? nullptr : fonts.front();
    if (!data.formatting || data.wordWrapWidth == 0 || !first) return {0.0f, 0.0f};

    const auto& mayNotBegin = NonWesternLineBreakInfo::GetDisallowedCharactersStart();
    const auto& mayNotEnd = NonWesternLineBreakInfo::GetDisallowedCharactersEnd();
    // Font slots and line-break styles are looked up below with positions in this string, so the
    // upper-case form has to keep the positions of the original.
    const std::u16string& chars = data.allCaps ? text.GetStringUpper() : text.GetString();
    const int length = static_cast<int>(chars.size());
    const float lineWidth = first->GetTexelSize().x * static_cast<float>(data.wordWrapWidth);
    const float advanceScale = data.scale.x * data.scaleModificationFit.x;
    // The look-ahead stops of a boxed text: its first "。" and first "!".
    const int fullStop = data.areaHeight != 0 ? FindFrom(chars, kIdeographicFullStop, 0) : -1;
    const int exclamation = data.areaHeight != 0 ? FindFrom(chars, u'!', 0) : -1;

    int lines = 1;
    float width = 0.0f;
    // Line width up to and including the last breaking space; zero means that this line has no
    // space to break at.
    float wordStart = 0.0f;
    int lastSpace = -1;
    // Updated only by visible characters, so a space at the end of a line does not widen the text.
    float widest = 0.0f;
    int onLine = 0;
    auto newLine = [&](int at) {
        linebreaks.push_back(at);
        ++lines;
        width = 0.0f;
        wordStart = 0.0f;
        onLine = 0;
    };

    for (int i = 0; i < length; ++i) {
        const char16_t c = chars[static_cast<size_t>(i)];
        auto found = MultiFontTextGeometry::FindGlyph(fonts, text.GetFontLookup(i), c);
        const float advance = (found.glyph->advance + data.spacing) * advanceScale;
        if (found.code == u' ') {
            width += advance;
            // A no-break space is found as a space and takes its width, but is not remembered as a
            // place to break.
            if (c != 0x00A0) {
                lastSpace = i;
                wordStart = width;
            }
            continue;
        }
        if (found.code == u'\n') {
            // A line feed adds to the height but not to the break list, since it already stands in
            // the text.
            ++lines;
            width = 0.0f;
            wordStart = 0.0f;
            onLine = 0;
            lastSpace = i;
            continue;
        }
        auto addToLine = [&] {
            width += advance;
            widest = std::max(widest, width);
            ++onLine;
        };
        // A character that ends exactly at the line width still fits.
        if (width + advance <= lineWidth) {
            addToLine();
            continue;
        }
        if (text.GetLineBreakStyle(i) == 1) {
            // The nearest stop ahead is the next line feed, or the end of the text, or an earlier
            // boxed stop. With i = 5 and a line feed at 7, 7 < 5 + 3 holds and the character stays
            // on the line.
            int stop = FindFrom(chars, u'\n', static_cast<size_t>(i));
            if (stop < 0) stop = length;
            if (fullStop >= 0) stop = std::min(stop, fullStop);
            if (exclamation >= 0) stop = std::min(stop, exclamation);
            const bool keep = onLine < c_minimumCharactersPerLine || (i < stop && stop < i + 3) ||
                              (fullStop >= 0 && i < fullStop && fullStop < i + 4) ||
                              (exclamation >= 0 && i < exclamation && exclamation < i + 4) ||
                              mayNotBegin.count(c) != 0 ||
                              (i > 0 && mayNotEnd.count(chars[static_cast<size_t>(i - 1)]) != 0);
            if (keep) {
                addToLine();
            } else {
                newLine(i);
                lastSpace = i;
            }
        } else if (wordStart > 0.0f) {
            newLine(lastSpace);
            // newLine has set wordStart to zero, so a word too long for a whole line cannot send
            // the scan back to the same space again.
            i = lastSpace;  // the scan resumes after that space
        } else if (data.splitWords) {
            newLine(i);
            // The character at the cut is already part of the new line, so the width starts with
            // its advance instead of zero.
            width = advance;
            widest = std::max(widest, width);
            onLine = 1;
        } else {
            // The word runs past the line and widens the result, which is what lets FormatText
            // notice it and shrink the text.
            addToLine();
        }
    }
    // The height is positive here, unlike the negative one that the geometry code measures.
    return {widest, first->GetLineHeight() * static_cast<float>(lines) * data.scale.y * data.scaleModificationFit.y};
}

int MultiFontTextLayout::FormatText(MultiFontTextMeshData& data, const std::vector<engine::Font*>& fonts,
                                    const ProcessedString& text, std::vector<int>& linebreaks) {
    // Layout multiplies by this factor, so one left from an earlier text would distort the first
    // measurement.
    data.scaleModificationFit = engine::Vector3(1, 1, 1);
    if (!data.formatting || data.areaHeight == 0) {
        Layout(data, fonts, text, linebreaks);
        return 1;
    }
    int layouts = 0;
    for (int pass = 0; pass < c_maxFitPasses; ++pass) {
        engine::Vector2 measured = Layout(data, fonts, text, linebreaks);
        ++layouts;
        float a = 0.0f;
        if (measured.x > static_cast<float>(data.wordWrapWidth))
            a = static_cast<float>(data.wordWrapWidth) / measured.x;
        else if (measured.y > static_cast<float>(data.areaHeight))
            a = static_cast<float>(data.areaHeight) / measured.y;
        else
            break;
        // Goes only half of the way to the ratio, because smaller text may also wrap into fewer
        // lines. A text twice too tall has a = 0.5 and is scaled by 0.75, then laid out again.
        data.scaleModificationFit = data.scaleModificationFit * ((a + 1.0f) / 2.0f);
    }
    return layouts;
}
