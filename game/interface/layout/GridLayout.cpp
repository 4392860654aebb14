/*
 * Fills cells row by row, taking an entry's cell from the number of entries already recorded.
 * AddChild must therefore position an entry before recording it, or each would land one cell too
 * far.
 */
#include "game/interface/layout/GridLayout.h"

#include <algorithm>
#include <array>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"

VX_REGISTER_COMPONENT(GridLayout);

void GridLayout::VisitFields(engine::FieldVisitor& v) {
    VerticalLayout::VisitFields(v);
    engine::Field(v, "m_columnCount", m_columnCount);
    engine::Field(v, "m_horizontalAlignment", m_horizontalAlignment);
}

void GridLayout::PositionChild(engine::GameObject& child) {
    const engine::BoxCollider* collider = SetSize(child);
    // No columns would divide by zero: one column then.
    const int32_t columns = std::max(m_columnCount, 1);
    // With 3 columns the fourth entry has n = 3, which gives column 0 of row 1.
    const int32_t n = static_cast<int32_t>(m_children.size());
    const int32_t column = n % columns, row = n / columns;
    m_cellCounter = {static_cast<float>(column), static_cast<float>(row)};
    const float a = collider ? collider->GetSize().x : 0.0f;
    const float b = collider ? collider->GetSize().y : 0.0f;
    const float p = m_padding;
    float x = static_cast<float>(column) * (a + p);
    // The shift uses the full column count even when fewer entries are present: 3 columns at a
    // pitch of 60 move left by 90 when centred.
    if (m_horizontalAlignment == HorizontalAlignment::Right)
        x -= (a + p) * static_cast<float>(columns);
    else if (m_horizontalAlignment == HorizontalAlignment::Centre)
        x -= (a + p) * static_cast<float>(columns) * 0.5f;
    child.GetTransform().SetLocalPosition({x, -(b + p) * static_cast<float>(row), 0});
    // A started row counts in full.
    m_height = (b + p) * static_cast<float>(row + 1);
}

void GridLayout::AddChild(engine::GameObject& child) {
    AdoptChild(child);
    PositionChild(child);
    m_children.emplace_back(&child);
}

void GridLayout::ClearList(bool destroy) {
    VerticalLayout::ClearList(destroy);
    m_cellCounter = {0, 0};
}
