/*
 * Loads a mouth variant's textures and returns the one at a skin's lookup index.
 */
#include "game/crew/appearance/CharacterAppearanceCatalogueItemMouthVariant.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

VX_REGISTER_ASSET(CharacterAppearanceCatalogueItemMouthVariant);

void CharacterAppearanceCatalogueItemMouthVariant::VisitFields(engine::FieldVisitor& v) {
    CharacterAppearanceCatalogueItem::VisitFields(v);
    engine::Field(v, "m_skinColourTextures", m_skinColourTextures);
}

engine::Texture* CharacterAppearanceCatalogueItemMouthVariant::GetTexture(int32_t skinColour) const {
    // The index is not wrapped as an eye colour is: with four textures, both 4 and -1 give null
    // rather than another skin's mouth.
    if (skinColour < 0 || static_cast<size_t>(skinColour) >= m_skinColourTextures.size()) return nullptr;
    return m_skinColourTextures[static_cast<size_t>(skinColour)];
}
