// A hand-made character look: names (or "[HUMAN]" / "[ALIEN]" to draw one), the appearance items
// and the gear to wear, by identifier name. Legendary crew and authored occupants are built from
// these.
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Asset.h"

// Holds texts and indexes only; nothing here checks that an item exists. VisitFields is the one
// way in, and the getters return references into the asset, so they are valid only as long as it
// lives.
class CrewMemberDataAsset : public engine::Asset {
public:
    // Name texts that ask for a drawn name instead.
    static constexpr const char* c_humanNameTag = "[HUMAN]";
    // A tag counts only when it is the whole text. This one draws an alien name for either part,
    // while the human tag draws a first name by model type or a surname.
    static constexpr const char* c_alienNameTag = "[ALIEN]";

    void VisitFields(engine::FieldVisitor& v) override;

    const std::string& GetFirstName() const { return m_firstName; }
    const std::string& GetSurname() const { return m_surname; }
    const std::string& GetModelType() const { return m_modelType; }
    const std::string& GetSkinColourItem() const { return m_skinColourItem; }
    const std::string& GetHairMeshItem() const { return m_hairMeshItem; }
    const std::string& GetHairColourItem() const { return m_hairColourItem; }
    const std::string& GetFacialHairMeshItem() const { return m_facialHairMeshItem; }
    const std::string& GetFacialHairColourItem() const { return m_facialHairColourItem; }
    const std::string& GetEyeVariantItem() const { return m_eyeVariantItem; }
    int32_t GetEyeColourIndex() const { return m_eyeColourIndex; }
    const std::string& GetMouthVariantItem() const { return m_mouthVariantItem; }
    const std::string& GetHeadGear() const { return m_headGear; }
    // Used together with the head gear name: when that name is empty, the index has no effect.
    int32_t GetHeadGearVariantIndex() const { return m_headGearVariantIndex; }
    // Gloves, boots and the holster have no variant index of their own and are put on with variant
    // 0.
    const std::string& GetGloves() const { return m_gloves; }
    const std::string& GetBoots() const { return m_boots; }
    const std::string& GetClothing() const { return m_clothing; }
    int32_t GetClothingVariantIndex() const { return m_clothingVariantIndex; }
    const std::string& GetHolster() const { return m_holster; }

private:
    // Texts start empty and indexes start at 0, so a field the authored data leaves out reads as
    // an empty name or the first index.
    std::string m_firstName;
    std::string m_surname;
    std::string m_modelType;
    std::string m_skinColourItem;
    std::string m_hairMeshItem;
    std::string m_hairColourItem;
    std::string m_facialHairMeshItem;
    std::string m_facialHairColourItem;
    std::string m_eyeVariantItem;
    int32_t m_eyeColourIndex = 0;
    std::string m_mouthVariantItem;
    std::string m_headGear;
    int32_t m_headGearVariantIndex = 0;
    std::string m_gloves;
    std::string m_boots;
    std::string m_clothing;
    int32_t m_clothingVariantIndex = 0;
    std::string m_holster;
};
