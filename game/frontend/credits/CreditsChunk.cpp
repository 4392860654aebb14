/*
 * Describes the credits data to field visitors. CreditsChunk is the registered asset; its items
 * are plain structs stored by value inside it and need no registration. Build flags exist at both
 * levels, so a single line can be restricted within a chunk.
 */
#include "game/frontend/credits/CreditsChunk.h"

#include "engine/content/FieldVisitor.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

VX_REGISTER_ASSET(CreditsChunk);

void CreditsItem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_itemType", m_itemType);
    engine::Field(v, "m_overrideTemplate", m_overrideTemplate);
    engine::Field(v, "m_title", m_title);
    engine::Field(v, "m_text", m_text);
    engine::Field(v, "m_smallText", m_smallText);
    engine::Field(v, "m_texture", m_texture);
    engine::Field(v, "m_textureScale", m_textureScale);
    engine::Field(v, "m_onlyWithBuildFlags", m_onlyWithBuildFlags);
}

void CreditsChunk::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_onlyWithBuildFlags", m_onlyWithBuildFlags);
    engine::Field(v, "m_allCredits", m_allCredits);
}
