/*
 * Loads a skin's fields. Its potential hair colours are compared with each hair colour's lookup
 * index when random looks are generated, so they are not positions in the catalogue's list.
 */
#include "game/crew/appearance/CharacterAppearanceCatalogueItemSkin.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

VX_REGISTER_ASSET(CharacterAppearanceCatalogueItemSkin);

void CharacterAppearanceCatalogueItemSkin::VisitFields(engine::FieldVisitor& v) {
    CharacterAppearanceCatalogueItem::VisitFields(v);
    engine::Field(v, "m_texture", m_texture);
    engine::Field(v, "m_hairlineTexture", m_hairlineTexture);
    engine::Field(v, "m_skinColourLookUp", m_skinColourLookUp);
    engine::Field(v, "m_potentialHairColours", m_potentialHairColours);
}
