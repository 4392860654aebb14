// A hair colour: its texture and lookup index, the other colours a beard may take with it and how
// likely that is, and which earlier-game hair colours it stands for per earlier-game skin tone.
#pragma once

#include <cstdint>
#include <vector>

#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"

namespace engine {
class Texture;
}

class CharacterAppearanceCatalogueItemHairColour : public CharacterAppearanceCatalogueItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    CharacterAppearanceType GetAppearanceType() const override { return CharacterAppearanceType::HairColour; }

    engine::Texture* GetTexture() const { return m_hairColourTexture; }
    int32_t GetHairColourLookupIndex() const { return m_hairColourLookupIndex; }
    const std::vector<int32_t>& GetLinkedFacialHairColours() const { return m_possibleOtherFacialHairColours; }
    float GetChanceOfOtherFacialHairColour() const { return m_chanceOfOtherFacialHairColour; }
    // Whether the earlier game's hair colour `importValue` maps to this item for its skin tone
    // `skin`; a skin tone beyond the tables matches nothing.
    bool IsValidForSkin(int32_t skin, int32_t importValue) const;

private:
    engine::Texture* m_hairColourTexture = nullptr;
    int32_t m_hairColourLookupIndex = 0;
    std::vector<int32_t> m_possibleOtherFacialHairColours;
    float m_chanceOfOtherFacialHairColour = 0.0f;
    std::vector<int32_t> m_brastovaneImportForSkin;
    std::vector<int32_t> m_brastovaneImportForSkinAlt;
};
