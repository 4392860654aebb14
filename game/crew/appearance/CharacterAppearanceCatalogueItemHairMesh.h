// A hair style or a facial-hair style: the mesh it shows (none for bald or clean-shaven), whether
// it needs the skin's hairline texture, and whether it is big hair that some headgear hides.
// Meshes are named until the engine loads model files.
#pragma once

#include <string>

#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"

class CharacterAppearanceCatalogueItemHairMesh : public CharacterAppearanceCatalogueItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    CharacterAppearanceType GetAppearanceType() const override {
        return m_isFacialHair ? CharacterAppearanceType::FacialHair : CharacterAppearanceType::HairModelType;
    }

    // Empty for no mesh.
    const std::string& GetMesh() const { return m_hairMesh; }
    bool HasMesh() const { return !m_hairMesh.empty(); }
    bool GetRequiresHairline() const { return m_requiresHairline; }
    bool IsFacialHair() const { return m_isFacialHair; }
    bool IsBigHair() const { return m_isBigHair; }

private:
    std::string m_hairMesh;
    bool m_requiresHairline = false;
    bool m_isFacialHair = false;
    bool m_isBigHair = false;
};
