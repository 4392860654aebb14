/*
 * Loads an eye variant's nested lists, colour variants that each hold textures per skin, and looks
 * up a texture by colour first and skin second. The colour index wraps while the skin index is
 * range-checked, so callers must allow for a null result.
 */
#include "game/crew/appearance/CharacterAppearanceCatalogueItemEyeVariant.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

VX_REGISTER_ASSET(CharacterAppearanceCatalogueItemEyeVariant);

void CharacterAppearanceCatalogueItemEyeVariant::VariantColour::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_skinColourTextures", m_skinColourTextures);
}

void CharacterAppearanceCatalogueItemEyeVariant::VisitFields(engine::FieldVisitor& v) {
    CharacterAppearanceCatalogueItem::VisitFields(v);
    engine::Field(v, "m_colourVariants", m_colourVariants);
}

engine::Texture* CharacterAppearanceCatalogueItemEyeVariant::GetTexture(int32_t eyeColour, int32_t skinColour) const {
    const int32_t count = GetNumColourVariants();
    // Leaves before the modulo below could divide by zero. With three colours, index 5 wraps to 2
    // and -1 to (-1 + 3) % 3 = 2.
    if (count == 0) return nullptr;
    // Saved colour indices can be anything: wrap them into the list.
    const auto& textures =
        m_colourVariants[static_cast<size_t>(((eyeColour % count) + count) % count)].m_skinColourTextures;
    if (skinColour < 0 || static_cast<size_t>(skinColour) >= textures.size()) return nullptr;
    return textures[static_cast<size_t>(skinColour)];
}
