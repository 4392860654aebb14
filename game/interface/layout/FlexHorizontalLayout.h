// A line-wrapping row of items of varying width (running statistics text): items go left to right
// with a gap after each, a new row starts when the next item would pass the line length, and rows
// step down by the line height. Rows align left, right, or justified (the free space of a row
// shared out between its gaps).
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"
#include "game/interface/layout/LayoutController.h"

class FlexHorizontalLayout : public LayoutController {
public:
    enum class TextAlignment : int32_t { AlignLeft = 0, AlignRight = 1, Justify = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    void RepositionChildren() override;
    // The widths (plus padding) of the active children narrower than a line, over the line length,
    // rounded down; inactive children never count here.
    int32_t NumberOfRows() const;

    void SetUp(float lineLength, float lineHeight, float padding, TextAlignment alignment, bool ignoreInactive = true) {
        m_lineLength = lineLength;
        m_lineHeight = lineHeight;
        m_padding = padding;
        m_textAlignment = alignment;
        m_ignoreInactiveObjects = ignoreInactive;
    }

private:
    float m_lineLength = 0.0f;
    float m_lineHeight = 0.0f;
    float m_padding = 0.0f;
    bool m_ignoreInactiveObjects = false;
    TextAlignment m_textAlignment = TextAlignment::AlignLeft;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<FlexHorizontalLayout::TextAlignment> {
    static constexpr std::array<const char*, 3> names{"AlignLeft", "AlignRight", "Justify"};
};
