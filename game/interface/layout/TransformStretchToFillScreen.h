// Scales any transform to the interface camera's visible extents plus a border, across the
// width, the height or both, every frame; the other axis can follow to keep it square.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector2.h"
#include "engine/sprites/SpriteCamera.h"
#include "game/interface/layout/StretchSpriteToFillScreen.h"

class TransformStretchToFillScreen : public engine::Component {
public:
    using Side = StretchSpriteToFillScreen::Side;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    void SetTransformToStretch(engine::Transform* transform) { m_transformToStretch = transform; }
    void SetCamera(engine::SpriteCamera* camera) { m_camera = camera; }
    void SetSide(Side side) { m_side = side; }
    void SetExtraBorder(const engine::Vector2& border) { m_extraBorder = border; }
    void SetMatchScaleBothAxis(bool match) { m_matchScaleBothAxis = match; }

private:
    engine::Handle<engine::Transform> m_transformToStretch;
    // Without one, the toolkit camera that draws this object's layer.
    engine::Handle<engine::SpriteCamera> m_camera;
    engine::Vector2 m_extraBorder{4.0f, 4.0f};
    Side m_side = Side::None;
    bool m_matchScaleBothAxis = false;
};
