/*
 * Registers the logo component and visits its renderer and its two textures as named fields; the
 * remembered language token is not among the visited fields.
 */
#include "game/interface/widgets/SwitchToChineseLogo.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"

VX_REGISTER_COMPONENT(SwitchToChineseLogo);

void SwitchToChineseLogo::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_logoRenderer", m_logoRenderer);
    engine::Field(v, "m_logoTextureStandard", m_logoTextureStandard);
    engine::Field(v, "m_logoTextureChinese", m_logoTextureChinese);
}
