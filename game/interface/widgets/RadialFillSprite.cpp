/*
 * Rebuilds the ring's mesh when its value or sprite changes. SetValue compares both with the last
 * ones and calls Build, which reaches BuildGeometry; that lays out the full grid anew, finds the
 * sweep point on the border and moves the vertices of the quarters it has passed or is in. Texture
 * coordinates move by the same fractions as positions, so the picture is cut and not squeezed.
 */
#include "game/interface/widgets/RadialFillSprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(RadialFillSprite);

const std::vector<int32_t>& RadialFillSprite::Indices() {
    // Each quarter has four vertices of its own: 0, 1, 4, 5 bottom left; 2, 3, 6, 7 bottom right;
    // 8, 9, 12, 13 top left; 10, 11, 14, 15 top right. Moving one quarter's vertices therefore
    // leaves its neighbours whole. Triples of one repeated index have no area.
    static const std::vector<int32_t> indices{0, 4, 1, 1,  4,  5,  1,  1,  1,  2,  2,  2,  2, 6,  3, 3, 6,  7,
                                              4, 4, 4, 5,  5,  5,  6,  6,  6,  7,  7,  7,  8, 12, 9, 9, 12, 13,
                                              9, 9, 9, 10, 10, 10, 10, 14, 11, 11, 14, 15, 5, 5,  5, 5, 5,  5};
    return indices;
}

void RadialFillSprite::SetValue(float value) {
    // The largest float marks that no value was set yet. Storing 0 in its place lets a first
    // SetValue(0) differ from the mark and build.
    if (value == std::numeric_limits<float>::max()) value = 0.0f;
    // Rings are set every frame: the sprite is looked up by name again only when it changed.
    const engine::SpriteCollection* collection = GetCollection();
    if (collection != m_idCollection || GetSpriteName() != m_idName) {
        m_idCollection = collection;
        m_idName = GetSpriteName();
        m_idForName = collection ? collection->GetSpriteIdByName(m_idName) : -1;
    }
    const int32_t spriteId = m_idForName;
    // The value is kept as given and limited only when drawing. NaN equals nothing, itself
    // included, so it builds on every call.
    if (value == m_currentValue && spriteId == m_currentSpriteId) return;
    m_currentValue = value;
    m_currentSpriteId = spriteId;
    Build();
}

namespace {

// Zero counts as positive.
float SignOf(double v) { return v >= 0.0 ? 1.0f : -1.0f; }

}  // namespace

void RadialFillSprite::BuildGeometry(const engine::SpriteCollection::SpriteDefinition& sprite,
                                     std::vector<engine::Vector3>& vertices, std::vector<engine::Vector2>& uvs,
                                     std::vector<int32_t>& triangles) const {
    // The full layout: corners of the drawn rectangle, the centre, and the edge middles.
    const engine::Vector2 half = GetDrawnSize() * 0.5f;
    const float xs[4] = {-half.x, 0.0f, 0.0f, half.x};
    const float ys[4] = {-half.y, 0.0f, 0.0f, half.y};
    const engine::Rect& uv = sprite.uv;
    const float us[4] = {uv.XMin(), uv.XMin() + uv.width * 0.5f, uv.XMin() + uv.width * 0.5f, uv.XMax()};
    const float vs[4] = {uv.YMin(), uv.YMin() + uv.height * 0.5f, uv.YMin() + uv.height * 0.5f, uv.YMax()};
    vertices.assign(c_vertexCount, {});
    uvs.assign(c_vertexCount, {});
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 4; ++column) {
            vertices[static_cast<size_t>(row * 4 + column)] = {xs[column], ys[row], 0.0f};
            uvs[static_cast<size_t>(row * 4 + column)] = {us[column], vs[row]};
        }
    triangles = Indices();

    // Outside 0..1 the octant steps would draw parts of the sprite over the wrong quarters.
    const float value = std::isnan(m_currentValue) ? 0.0f : std::clamp(GetValue(), 0.0f, 1.0f);
    auto& v = vertices;
    auto& t = uvs;
    // Puts two vertices onto a third, which leaves a passed quarter without area. The targets 11,
    // 2 and 4 are moved by no branch, so they still have their full-layout place.
    const auto collapse = [&](size_t a, size_t b, size_t onto) {
        v[a] = v[b] = v[onto];
        t[a] = t[b] = t[onto];
    };

    // The angle runs clockwise from the top, so the sine gives the horizontal side and the cosine
    // the vertical. Limiting tangent and cotangent to 1 puts the point on a square: for 0.0625,
    // 22.5 degrees, sx is 0.414 and sy 1, a point on the top edge. Near its poles tan is huge but
    // finite, and the limit takes care of it.
    const double a = static_cast<double>(value) * 2.0 * std::numbers::pi;
    const float sx = SignOf(std::sin(a)) * static_cast<float>(std::min(std::abs(std::tan(a)), 1.0));
    const float sy =
        SignOf(std::cos(a)) * static_cast<float>(std::min(std::abs(std::tan(a + std::numbers::pi / 2)), 1.0));
    const engine::Vector3 centre((v[5].x + v[10].x) * 0.5f, (v[5].y + v[10].y) * 0.5f, v[5].z);
    const float width = std::abs(v[3].x - v[0].x);
    const float height = std::abs(v[12].y - v[0].y);
    const engine::Vector3 p(centre.x + width * 0.5f * sx, centre.y + height * 0.5f * sy, centre.z);

    // Each quarter takes two steps. In its first eighth one vertex slides to the corner, here 14
    // along the top edge to 15; in the second both slide on to the quarter's end, here down to 11.
    if (value <= 0.125f) {
        v[14] = p;
        t[14] = t[14] + (t[15] - t[14]) * sx;
    } else if (value <= 0.25f) {
        v[15] = v[14] = p;
        // The fraction covered is 1 - sy, as sy falls from 1 at the corner to 0 at the right
        // middle.
        t[15] = t[15] + (t[11] - t[15]) * (1.0f - sy);
        t[14] = t[15];
    } else if (value <= 0.375f) {
        // The layout starts out whole on every build, so each later branch must remove the
        // quarters already passed.
        collapse(14, 15, 11);
        v[7] = p;
        t[7] = t[7] + (t[3] - t[7]) * std::abs(sy);
    } else if (value <= 0.5f) {
        collapse(14, 15, 11);
        v[3] = v[7] = p;
        t[3] = t[3] + (t[2] - t[3]) * (1.0f - sx);
        t[7] = t[3];
    } else if (value <= 0.625f) {
        collapse(14, 15, 11);
        collapse(3, 7, 2);
        v[1] = p;
        t[1] = t[1] + (t[0] - t[1]) * std::abs(sx);
    } else if (value <= 0.75f) {
        collapse(14, 15, 11);
        collapse(3, 7, 2);
        v[0] = v[1] = p;
        t[0] = t[0] + (t[4] - t[0]) * (1.0f - std::abs(sy));
        t[1] = t[0];
    } else if (value <= 0.875f) {
        collapse(14, 15, 11);
        collapse(3, 7, 2);
        collapse(0, 1, 4);
        v[8] = p;
        t[8] = t[8] + (t[12] - t[8]) * sy;
    } else {
        collapse(14, 15, 11);
        collapse(3, 7, 2);
        collapse(0, 1, 4);
        // Both end on 13, the top middle, so at 1 nothing is left.
        v[12] = v[8] = p;
        t[12] = t[12] + (t[13] - t[12]) * (1.0f - std::abs(sx));
        t[8] = t[12];
    }
}
