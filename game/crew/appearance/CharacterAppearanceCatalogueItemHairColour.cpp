/*
 * Loads a hair colour's fields and answers whether an earlier-game hair colour maps to it for a
 * given skin tone.
 */
#include "game/crew/appearance/CharacterAppearanceCatalogueItemHairColour.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/render/Texture.h"

VX_REGISTER_ASSET(CharacterAppearanceCatalogueItemHairColour);

void CharacterAppearanceCatalogueItemHairColour::VisitFields(engine::FieldVisitor& v) {
    CharacterAppearanceCatalogueItem::VisitFields(v);
    engine::Field(v, "m_hairColourTexture", m_hairColourTexture);
    engine::Field(v, "m_hairColourLookupIndex", m_hairColourLookupIndex);
    engine::Field(v, "m_possibleOtherFacialHairColours", m_possibleOtherFacialHairColours);
    engine::Field(v, "m_chanceOfOtherFacialHairColour", m_chanceOfOtherFacialHairColour);
    engine::Field(v, "m_brastovaneImportForSkin", m_brastovaneImportForSkin);
    engine::Field(v, "m_brastovaneImportForSkinAlt", m_brastovaneImportForSkinAlt);
}

// Each table holds one earlier-game colour per skin tone, so the second table lets an item stand
// for two colours. Tables {4, 2} and {7} accept 4 or 7 for tone 0, but only 2 for tone 1.
bool CharacterAppearanceCatalogueItemHairColour::IsValidForSkin(int32_t skin, int32_t importValue) const {
    // The skin tone comes from the earlier game's save file.
    auto holds = [skin, importValue](const std::vector<int32_t>& table) {
        // The tables may differ in length, so each is range-checked by itself before it is
        // indexed.
        return skin >= 0 && static_cast<size_t>(skin) < table.size() && table[static_cast<size_t>(skin)] == importValue;
    };
    return holds(m_brastovaneImportForSkin) || holds(m_brastovaneImportForSkinAlt);
}
