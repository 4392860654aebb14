// Lays a text out for the multi-font text mesh: western word wrapping (break at the last space,
// or inside a word too long for a line when splitWords is on), the non-western rules for
// characters of line-break style 1 (a line holds at least 5 characters, no break just before a
// character that may not begin a line or just after one that may not end a line, none shortly
// before a line feed, and with a box height none shortly before "。" or "!"), and shrink to fit.
#pragma once

#include <vector>

#include "engine/math/Vector2.h"
#include "game/interface/localisation/MultiFontTextMeshData.h"

namespace engine {
class Font;
}

class MultiFontTextLayout {
public:
    // Fills `linebreaks` with the positions before which a line breaks (empty without wrapping)
    // and answers the measured (width, height); (0, 0) without wrapping.
    static engine::Vector2 Layout(const MultiFontTextMeshData& data, const std::vector<engine::Font*>& fonts,
                                  const ProcessedString& text, std::vector<int>& linebreaks);

    // Resets the fit factor and lays out; with wrapping and a box height, shrinks the fit factor
    // by (a + 1) / 2 while the text is wider or taller than its box (a the ratio), for at most 10
    // passes. Answers the number of layouts run.
    static int FormatText(MultiFontTextMeshData& data, const std::vector<engine::Font*>& fonts,
                          const ProcessedString& text, std::vector<int>& linebreaks);

    static constexpr int c_maxFitPasses = 10;
    static constexpr int c_minimumCharactersPerLine = 5;
};
