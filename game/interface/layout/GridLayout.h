// A VerticalLayout that places its entries in cells of a fixed number of columns, each cell the
// size of the entry's box collider plus the padding, aligned left, centred or right.
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/EnumNames.h"
#include "engine/math/Vector2.h"
#include "game/interface/layout/VerticalLayout.h"

class GridLayout : public VerticalLayout {
public:
    enum class HorizontalAlignment : int32_t { Left = 0, Right = 1, Centre = 2 };

    void VisitFields(engine::FieldVisitor& v) override;
    void ClearList(bool destroy) override;
    void PositionChild(engine::GameObject& child) override;
    void AddChild(engine::GameObject& child) override;

    // Column and row of the entry placed last.
    const engine::Vector2& GetCellCounter() const { return m_cellCounter; }
    void SetUp(int32_t columns, float padding, HorizontalAlignment alignment) {
        m_columnCount = columns;
        m_padding = padding;
        m_horizontalAlignment = alignment;
    }

private:
    int32_t m_columnCount = 3;
    engine::Vector2 m_cellCounter;
    HorizontalAlignment m_horizontalAlignment = HorizontalAlignment::Left;
};

// Names content uses for the values; here, so that every unit reading the field sees them.
template <>
struct engine::EnumNames<GridLayout::HorizontalAlignment> {
    static constexpr std::array<const char*, 3> names{"Left", "Right", "Centre"};
};
