/*
 * Sets children out in wrapped rows, measuring each by its drawn width in sibling order.
 * RepositionChildren works in two passes, first breaking the children into rows and then placing
 * them, because right and justified rows need their total width before the first item can be
 * placed. NumberOfRows does not use that row breaking: it divides summed widths by the line
 * length, so its answer can differ from the rows actually laid out.
 */
#include "game/interface/layout/FlexHorizontalLayout.h"

#include <array>
#include <cmath>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/RendererBounds.h"

VX_REGISTER_COMPONENT(FlexHorizontalLayout);

void FlexHorizontalLayout::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_lineLength", m_lineLength);
    engine::Field(v, "m_lineHeight", m_lineHeight);
    engine::Field(v, "m_padding", m_padding);
    engine::Field(v, "m_ignoreInactiveObjects", m_ignoreInactiveObjects);
    engine::Field(v, "m_textAlignment", m_textAlignment);
}

namespace {
float WidthOf(const engine::Transform& child) {
    return engine::RendererBounds::GetRendererBoundsOfObjectAndAllChildren(child.GetGameObject()).Size().x;
}
}  // namespace

int32_t FlexHorizontalLayout::NumberOfRows() const {
    // A zero or negative length has no meaningful quotient below, so it counts as no rows.
    if (m_lineLength <= 0.0f) return 0;
    const engine::Transform& node = GetTransform();
    float sum = 0.0f;
    for (size_t c = 0; c < node.GetChildCount(); ++c) {
        const engine::Transform* child = node.GetChild(c);
        if (!child->GetGameObject().GetActiveSelf()) continue;
        const float w = WidthOf(*child);
        // With a line of 100 and padding 10, three children of 40 sum to 150 and give 1, although
        // RepositionChildren puts them in two rows.
        if (w < m_lineLength) sum += w + m_padding;
    }
    return static_cast<int32_t>(std::floor(sum / m_lineLength));
}

void FlexHorizontalLayout::RepositionChildren() {
    struct Row {
        std::vector<std::pair<engine::Transform*, float>> items;  // child, width
        float width = 0.0f;
    };
    std::vector<Row> rows;
    Row current;
    float sum = 0.0f;
    engine::Transform& node = GetTransform();
    for (size_t c = 0; c < node.GetChildCount(); ++c) {
        engine::Transform* child = node.GetChild(c);
        if (m_ignoreInactiveObjects && !child->GetGameObject().GetActiveSelf()) continue;
        // The running sum already holds the gap after each earlier item: on that same line two
        // items of 40 bring it to 100, so a third wraps.
        const float w = WidthOf(*child);
        // An item wider than the line takes a row of its own; the first never opens an empty one.
        if (sum + w > m_lineLength && !current.items.empty()) {
            current.width = sum;
            rows.push_back(std::move(current));
            current = Row();
            sum = 0.0f;
        }
        current.items.emplace_back(child, w);
        sum += w + m_padding;
    }
    // The last row is still open when the children run out; with no children there is no row at
    // all.
    if (!current.items.empty()) {
        current.width = sum;
        rows.push_back(std::move(current));
    }

    for (size_t r = 0; r < rows.size(); ++r) {
        const Row& row = rows[r];
        const float y = -static_cast<float>(r) * m_lineHeight;
        // A row's width includes the gap after its last item, so a right-aligned row ends one
        // padding short of the line.
        float x = m_textAlignment == TextAlignment::AlignRight ? m_lineLength - row.width : 0.0f;
        // Justified rows share the row's free space equally between their gaps.
        const float gapShare = m_textAlignment == TextAlignment::Justify && row.items.size() > 1
                                   ? (m_lineLength - row.width) / static_cast<float>(row.items.size() - 1)
                                   : 0.0f;
        for (size_t i = 0; i < row.items.size(); ++i) {
            const auto& [child, w] = row.items[i];
            // Positions are item centres, hence the half width.
            child->SetLocalPosition({x + w * 0.5f + gapShare * static_cast<float>(i), y, 0});
            x += w + m_padding;
        }
    }
}
