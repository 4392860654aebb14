// A sliced sprite of the 2D toolkit: the sprite drawn at chosen dimensions (in pixels, times the
// collection's pixel scale and the sprite's scale) with its borders kept at their size and only
// the middle stretched, as nine quads. The borders are the sprite's own unless overridden.
// Dimensions smaller than the two borders of an axis shrink those borders to fit.
#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/sprites/Sprite.h"

namespace engine {

class SlicedSprite final : public Sprite {
public:
    void VisitFields(FieldVisitor& v) override;

    const Vector2& GetDimensions() const { return m_dimensions; }
    void SetDimensions(const Vector2& dimensions);
    // (left, right, top, bottom) in pixels: the override when set, else the sprite's own.
    Vector4 GetBorder() const;
    void SetBorder(const Vector4& leftRightTopBottom);
    void ClearBorderOverride();

protected:
    Vector2 GetDrawnSize() const override;
    void BuildGeometry(const SpriteCollection::SpriteDefinition& sprite, std::vector<Vector3>& vertices,
                       std::vector<Vector2>& uvs, std::vector<int32_t>& triangles) const override;

private:
    Vector2 m_dimensions{100, 100};
    bool m_useBorderOverride = false;
    Vector4 m_borderOverride;
};

}  // namespace engine
