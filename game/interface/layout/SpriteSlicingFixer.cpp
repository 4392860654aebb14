/*
 * Writes one border value to all four sides of the linked sliced sprite and rebuilds it, from
 * Start and on any direct call to SetCircular.
 */
#include "game/interface/layout/SpriteSlicingFixer.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Vector4.h"
#include "engine/sprites/SlicedSprite.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(SpriteSlicingFixer);

void SpriteSlicingFixer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "slicedSprite", slicedSprite);
    engine::Field(v, "m_uniformBorder", m_uniformBorder);
    engine::Field(v, "m_bshouldSetCircularOnValidate", m_bshouldSetCircularOnValidate);
}

void SpriteSlicingFixer::SetCircular() {
    engine::SlicedSprite* sprite = slicedSprite.Get();
    // The sprite is not searched for on this object: it has to come from the scene's fields or
    // from SetUp before Start runs.
    if (!sprite) {
        DebugLogWrapper::LogError("SpriteSlicingFixer: the SlicedSprite component (slicedSprite) is missing", this);
        return;
    }
    sprite->SetBorder({m_uniformBorder, m_uniformBorder, m_uniformBorder, m_uniformBorder});
    // Comes after SetBorder so that the build works from the new border.
    sprite->Build();
}
