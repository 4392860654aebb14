// Every appearance item the game has, one list per kind in authored order: the order of every
// list the appearance catalogue answers.
#pragma once

#include <vector>

#include "engine/content/Asset.h"
#include "game/crew/appearance/CharacterAppearanceCatalogueItem.h"

class CharacterAppearanceCatalogueItemEyeVariant;
class CharacterAppearanceCatalogueItemHairColour;
class CharacterAppearanceCatalogueItemHairMesh;
class CharacterAppearanceCatalogueItemModelType;
class CharacterAppearanceCatalogueItemMouthVariant;
class CharacterAppearanceCatalogueItemSkin;

class CharacterAppearanceMasterList : public engine::Asset {
public:
    using Items = std::vector<CharacterAppearanceCatalogueItem*>;

    void VisitFields(engine::FieldVisitor& v) override;

    const std::vector<CharacterAppearanceCatalogueItemSkin*>& SkinColorItems() const { return m_skinColorItems; }
    const std::vector<CharacterAppearanceCatalogueItemEyeVariant*>& EyeVariantItems() const {
        return m_eyeVariantItems;
    }
    const std::vector<CharacterAppearanceCatalogueItemMouthVariant*>& MouthVariantItems() const {
        return m_mouthVariantItems;
    }
    const std::vector<CharacterAppearanceCatalogueItemHairColour*>& HairColorItems() const { return m_hairColorItems; }
    const std::vector<CharacterAppearanceCatalogueItemHairMesh*>& HairModelItems() const { return m_hairModelItems; }
    const std::vector<CharacterAppearanceCatalogueItemModelType*>& BaseModelItems() const { return m_baseModelItems; }
    const std::vector<CharacterAppearanceCatalogueItemHairMesh*>& FacialHairItems() const { return m_facialHairItems; }

    // The list of one kind as plain items, empty entries left out.
    const Items& GetItems(CharacterAppearanceCatalogueItem::CharacterAppearanceType type) const;

private:
    void BuildItemLists() const;

    std::vector<CharacterAppearanceCatalogueItemSkin*> m_skinColorItems;
    std::vector<CharacterAppearanceCatalogueItemEyeVariant*> m_eyeVariantItems;
    std::vector<CharacterAppearanceCatalogueItemMouthVariant*> m_mouthVariantItems;
    std::vector<CharacterAppearanceCatalogueItemHairColour*> m_hairColorItems;
    std::vector<CharacterAppearanceCatalogueItemHairMesh*> m_hairModelItems;
    std::vector<CharacterAppearanceCatalogueItemModelType*> m_baseModelItems;
    std::vector<CharacterAppearanceCatalogueItemHairMesh*> m_facialHairItems;

    // Built on first use: the lists do not change once loaded.
    mutable bool m_itemListsBuilt = false;
    mutable std::vector<Items> m_itemLists;
};
