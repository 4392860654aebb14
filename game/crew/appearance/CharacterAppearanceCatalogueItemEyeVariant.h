// An eye variant: its colour variants, each with one texture per skin.
#pragma once

#include <cstdint>
#include <vector>

#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"

namespace engine {
class Texture;
}

class CharacterAppearanceCatalogueItemEyeVariant : public CharacterAppearanceCatalogueItem {
public:
    struct VariantColour {
        std::vector<engine::Texture*> m_skinColourTextures;  // by skin lookup index
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    CharacterAppearanceType GetAppearanceType() const override { return CharacterAppearanceType::EyeVariant; }

    int32_t GetNumColourVariants() const { return static_cast<int32_t>(m_colourVariants.size()); }
    // Colour variant (eyeColour modulo their number), its texture for the skin; nullptr where the
    // data has none.
    engine::Texture* GetTexture(int32_t eyeColour, int32_t skinColour) const;

private:
    std::vector<VariantColour> m_colourVariants;
};
