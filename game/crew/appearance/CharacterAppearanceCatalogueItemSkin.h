// A skin colour: its textures (plain and with a hairline), its index into every per-skin texture
// array, and the hair colours that go with it.
#pragma once

#include <cstdint>
#include <vector>

#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"

namespace engine {
class Texture;
}

class CharacterAppearanceCatalogueItemSkin : public CharacterAppearanceCatalogueItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    CharacterAppearanceType GetAppearanceType() const override { return CharacterAppearanceType::SkinColour; }

    engine::Texture* GetTexture(bool withHairline) const { return withHairline ? m_hairlineTexture : m_texture; }
    int32_t GetSkinColourLookUp() const { return m_skinColourLookUp; }
    // Hair-colour lookup indices allowed with this skin.
    const std::vector<int32_t>& GetPotentialHairColoursLookup() const { return m_potentialHairColours; }

private:
    engine::Texture* m_texture = nullptr;
    engine::Texture* m_hairlineTexture = nullptr;
    int32_t m_skinColourLookUp = 0;
    std::vector<int32_t> m_potentialHairColours;
};
