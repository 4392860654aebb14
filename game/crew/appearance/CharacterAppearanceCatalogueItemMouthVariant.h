// A mouth variant: one texture per skin.
#pragma once

#include <cstdint>
#include <vector>

#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"

namespace engine {
class Texture;
}

class CharacterAppearanceCatalogueItemMouthVariant : public CharacterAppearanceCatalogueItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    CharacterAppearanceType GetAppearanceType() const override { return CharacterAppearanceType::MouthVariant; }

    // nullptr where the data has no texture for the skin.
    engine::Texture* GetTexture(int32_t skinColour) const;

private:
    std::vector<engine::Texture*> m_skinColourTextures;
};
