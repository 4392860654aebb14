/*
 * Registers a news story as an asset type and names its fields for content: two screen pictures,
 * the ticker text, its substitution format and the middle picture's kind.
 */
#include "game/campaign/news/TVStudioCatalogueItem.h"

#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

VX_REGISTER_ASSET(TVStudioCatalogueItem);

void TVStudioCatalogueItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_screenTextureBack", m_screenTextureBack);
    engine::Field(v, "m_screenTextureFront", m_screenTextureFront);
    engine::Field(v, "m_tickerText", m_tickerText);
    engine::Field(v, "m_textFormatting", m_textFormatting);
    engine::Field(v, "m_middleTexture", m_middleTexture);
}
