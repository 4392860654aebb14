// A sprite with a clockwise sector cut out of it: hold-to-confirm rings, crew card progress,
// tag progress. SetValue(v) removes the part swept from the top middle clockwise through the
// fraction v of a turn (0 shows the whole sprite, 0.25 leaves the three quarters from the right
// middle round to the top middle, 1 leaves nothing). The sweep point runs along the sprite's
// border, not a circle. The mesh is always 16 vertices, a four-by-four grid of four quarter quads
// (rows bottom to top, columns left to right, the middle row and column doubled), cut by moving
// vertices; the index list is fixed.
#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/sprites/Sprite.h"

class RadialFillSprite final : public engine::Sprite {
public:
    static constexpr int c_vertexCount = 16;
    // The 54 indices: two triangles per quarter, the rest degenerate.
    static const std::vector<int32_t>& Indices();

    void SetValue(float value);
    float GetValue() const { return m_currentValue == std::numeric_limits<float>::max() ? 0.0f : m_currentValue; }

protected:
    void BuildGeometry(const engine::SpriteCollection::SpriteDefinition& sprite, std::vector<engine::Vector3>& vertices,
                       std::vector<engine::Vector2>& uvs, std::vector<int32_t>& triangles) const override;

private:
    float m_currentValue = std::numeric_limits<float>::max();
    int32_t m_currentSpriteId = -1;
    // The id of the sprite name last looked up, in the collection it was looked up in.
    const engine::SpriteCollection* m_idCollection = nullptr;
    std::string m_idName;
    int32_t m_idForName = -1;
};
