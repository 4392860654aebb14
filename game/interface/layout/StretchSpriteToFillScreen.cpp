/*
 * Each frame, sets the sprite's dimensions from the camera's current extents, so changes of zoom
 * or screen size are followed without any notification. The camera and sprite are looked up when
 * not set, and the chosen side decides which axes are written.
 */
#include "game/interface/layout/StretchSpriteToFillScreen.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(StretchSpriteToFillScreen);

void StretchSpriteToFillScreen::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_slicedSprite", m_slicedSprite);
    engine::Field(v, "m_camera", m_camera);
    engine::Field(v, "m_extraBorder", m_extraBorder);
    engine::Field(v, "m_side", m_side);
}

void StretchSpriteToFillScreen::Update() {
    // An empty handle is looked up again on each frame until something is found; one set
    // beforehand is left as it is.
    if (!m_camera) m_camera = engine::SpriteCamera::CameraForLayer(GetGameObject().GetLayer());
    if (!m_slicedSprite) m_slicedSprite = GetComponent<engine::SlicedSprite>();
    const engine::SpriteCamera* camera = m_camera.Get();
    engine::SlicedSprite* sprite = m_slicedSprite.Get();
    if (!camera || !sprite || m_side == Side::None) return;
    const engine::Rect extents = camera->GetScreenExtents();
    // The border is added once to the whole length, not once per edge: 1920 with a border of 4
    // gives 1924.
    const float width = extents.width + m_extraBorder.x;
    const float height = extents.height + m_extraBorder.y;
    const engine::Vector2 current = sprite->GetDimensions();
    switch (m_side) {
        // The axis that is not stretched is written back with its current value.
        case Side::Width:
            sprite->SetDimensions({width, current.y});
            break;
        case Side::Height:
            sprite->SetDimensions({current.x, height});
            break;
        case Side::Both:
            sprite->SetDimensions({width, height});
            break;
        case Side::None:
            break;
    }
}
