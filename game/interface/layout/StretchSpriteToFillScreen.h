// Stretches a sliced sprite to the interface camera's visible extents plus a border, across the
// width, the height or both, every frame (backdrops and screen-wide bars).
#pragma once

#include <array>
#include <cstdint>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Component.h"
#include "engine/math/Vector2.h"
#include "engine/sprites/SlicedSprite.h"
#include "engine/sprites/SpriteCamera.h"

class StretchSpriteToFillScreen : public engine::Component {
public:
    enum class Side : int32_t { Width = 0, Height = 1, Both = 2, None = 3 };

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetSprite(engine::SlicedSprite* sprite) { m_slicedSprite = sprite; }
    void SetCamera(engine::SpriteCamera* camera) { m_camera = camera; }
    void SetSide(Side side) { m_side = side; }
    void SetExtraBorder(const engine::Vector2& border) { m_extraBorder = border; }

private:
    engine::Handle<engine::SlicedSprite> m_slicedSprite;
    // Without one, the toolkit camera that draws this object's layer.
    engine::Handle<engine::SpriteCamera> m_camera;
    engine::Vector2 m_extraBorder{4.0f, 4.0f};
    Side m_side = Side::None;
};

template <>
struct engine::EnumNames<StretchSpriteToFillScreen::Side> {
    static constexpr std::array<const char*, 4> names{"Width", "Height", "Both", "None"};
};
