/*
 * Lays one sprite out as a 4 by 4 grid of vertices, with the borders in the outer cells and a
 * middle that stretches. The setters store a value and call the base class's Build, which calls
 * back into BuildGeometry here and then shifts the result by the anchor. GetDrawnSize derives the
 * size from m_dimensions instead of the image, so the base class's anchor offset, bounds and
 * collider follow it too.
 */
#include "engine/sprites/SlicedSprite.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"

namespace engine {

VX_REGISTER_COMPONENT(SlicedSprite);

void SlicedSprite::VisitFields(FieldVisitor& v) {
    Sprite::VisitFields(v);
    Field(v, "m_dimensions", m_dimensions);
    Field(v, "m_useBorderOverride", m_useBorderOverride);
    Field(v, "m_borderOverride", m_borderOverride);
}

void SlicedSprite::SetDimensions(const Vector2& dimensions) {
    if (dimensions == m_dimensions) return;
    m_dimensions = dimensions;
    Build();
}

Vector4 SlicedSprite::GetBorder() const {
    if (m_useBorderOverride) return m_borderOverride;
    const SpriteCollection::SpriteDefinition* sprite = GetCurrentSprite();
    return sprite ? sprite->GetBorder() : Vector4();
}

// Sets the flag even when the value equals the sprite's own border, so these borders outlast a
// change of sprite until ClearBorderOverride.
void SlicedSprite::SetBorder(const Vector4& leftRightTopBottom) {
    m_useBorderOverride = true;
    m_borderOverride = leftRightTopBottom;
    Build();
}

void SlicedSprite::ClearBorderOverride() {
    if (!m_useBorderOverride) return;
    m_useBorderOverride = false;
    Build();
}

Vector2 SlicedSprite::GetDrawnSize() const {
    const float pixel = GetCollection() ? GetCollection()->GetPixelScale() : 1.0f;
    return {m_dimensions.x * pixel * GetScale().x, m_dimensions.y * pixel * GetScale().y};
}

namespace {
// The two border widths of one axis in drawn units, shrunk together when they do not fit.
std::array<float, 2> FitBorders(float first, float second, float length) {
    // Borders of 30 and 10 on a length of 20 total 40, so f is 0.5 and they become 15 and 5: the
    // ratio holds and the inner grid lines meet instead of crossing.
    first = std::max(first, 0.0f);
    second = std::max(second, 0.0f);
    const float total = first + second;
    if (total > length && total > 0.0f) {
        const float f = std::max(length, 0.0f) / total;
        first *= f;
        second *= f;
    }
    return {first, second};
}
}  // namespace

void SlicedSprite::BuildGeometry(const SpriteCollection::SpriteDefinition& sprite, std::vector<Vector3>& vertices,
                                 std::vector<Vector2>& uvs, std::vector<int32_t>& triangles) const {
    const Vector2 size = GetDrawnSize();
    // Absolute sizes keep the grid lines ascending, so a negative scale does not mirror a sliced
    // sprite as it does the plain quad.
    const float w = std::abs(size.x), h = std::abs(size.y);
    const float pixel = GetCollection() ? GetCollection()->GetPixelScale() : 1.0f;
    const Vector4 border = GetBorder();
    const auto [left, right] =
        FitBorders(border.x * pixel * std::abs(GetScale().x), border.y * pixel * std::abs(GetScale().x), w);
    const auto [top, bottom] =
        FitBorders(border.z * pixel * std::abs(GetScale().y), border.w * pixel * std::abs(GetScale().y), h);

    const std::array<float, 4> xs{-w * 0.5f, -w * 0.5f + left, w * 0.5f - right, w * 0.5f};
    const std::array<float, 4> ys{-h * 0.5f, -h * 0.5f + bottom, h * 0.5f - top, h * 0.5f};
    // The borders' share of the image in texture space.
    const Rect& uv = sprite.uv;
    // The shares use the unshrunk borders, so a corner squeezed by FitBorders still shows its
    // whole part of the image. Row 0 is the bottom, hence border.w feeds bv0 and border.z feeds
    // bv1.
    const float bu0 = sprite.size.x > 0 ? border.x / sprite.size.x : 0.0f;
    const float bu1 = sprite.size.x > 0 ? border.y / sprite.size.x : 0.0f;
    const float bv0 = sprite.size.y > 0 ? border.w / sprite.size.y : 0.0f;
    const float bv1 = sprite.size.y > 0 ? border.z / sprite.size.y : 0.0f;
    const std::array<float, 4> us{uv.XMin(), uv.XMin() + uv.width * std::clamp(bu0, 0.0f, 1.0f),
                                  uv.XMax() - uv.width * std::clamp(bu1, 0.0f, 1.0f), uv.XMax()};
    const std::array<float, 4> vs{uv.YMin(), uv.YMin() + uv.height * std::clamp(bv0, 0.0f, 1.0f),
                                  uv.YMax() - uv.height * std::clamp(bv1, 0.0f, 1.0f), uv.YMax()};

    vertices.clear();
    uvs.clear();
    triangles.clear();
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            vertices.emplace_back(xs[static_cast<size_t>(column)], ys[static_cast<size_t>(row)], 0.0f);
            uvs.emplace_back(us[static_cast<size_t>(column)], vs[static_cast<size_t>(row)]);
        }
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Vertices are numbered four to a row: the middle cell has a = 5, b = 6, c = 9, d =
            // 10. The corner order matches the plain sprite's quad.
            const int32_t a = row * 4 + column, b = a + 1, c = a + 4, d = c + 1;
            triangles.insert(triangles.end(), {a, c, b, c, d, b});
        }
}

}  // namespace engine
