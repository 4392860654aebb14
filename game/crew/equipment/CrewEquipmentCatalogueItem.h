// One piece of gear for one of the five equipment slots: what it adds to its wearer (armour,
// resistances, speed, repair, gunnery and on-board combat factors, gravity), how it looks, what it
// costs and needs researched, and for holster items their behaviour data. Its identifier is the
// asset's name; gear reaches the gear catalogue through its master list only. Meshes are named
// until the engine loads model files.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/content/FieldVisitor.h"
#include "game/frame/content/CatalogueAsset.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine
class CharacterAppearanceCatalogueItemModelType;
class CrewEquipmentHolsterItemDetails;

class CrewEquipmentCatalogueItem : public CatalogueAsset {
public:
    enum class CrewEquipmentType : int32_t { Clothing = 0, Headgear = 1, Boots = 2, Gloves = 3, HolsterItem = 4 };
    static constexpr int32_t c_equipmentTypeCount = 5;
    static bool IsEquipmentType(int32_t value) { return value >= 0 && value < c_equipmentTypeCount; }

    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return GetName(); }
    // Only makes sure the catalogue exists: the master list brings the gear.
    void AddToCatalogue() override;

    CrewEquipmentType GetCrewEquipmentType() const { return m_equipmentType; }
    bool IsNoneItem() const { return m_isNoneItem; }
    bool IsDefaultItem() const { return m_isDefaultItem; }
    const std::string& GetNamedTextTitle() const { return m_namedTextTitle; }
    const std::string& GetNamedTextDescription() const { return m_namedTextDescription; }
    int32_t GetMarkIndex() const { return m_markIndex; }
    int32_t GetSortHint() const { return m_sortHint; }
    int32_t GetArmorValue() const { return m_armorValue; }
    int32_t GetRadiationResistanceValue() const { return m_radiationResistanceValue; }
    int32_t GetVacuumResistanceValue() const { return m_vacuumResistanceValue; }
    float GetSpeedBoost() const { return m_speedBoostValue; }
    // The speed boost as a whole percentage (single precision, halves to even).
    int32_t GetSpeedBoostPercent() const;
    engine::Texture* GetIcon() const { return m_icon; }
    void SetIcon(engine::Texture* texture) { m_icon = texture; }
    void SetIconMultiple(const std::vector<engine::Texture*>& textures) { m_iconMultiple = textures; }
    int32_t GetPrice() const { return m_price; }
    engine::Texture* GetTexture() const { return m_texture; }
    const std::vector<engine::Texture*>& GetTextureMultiple() const { return m_textureMultiple; }
    bool GetHasMultipleTextures() const { return !m_textureMultiple.empty(); }
    int32_t GetNumberOfVariants() const { return static_cast<int32_t>(m_textureMultiple.size()); }
    // nullptr outside the variants.
    engine::Texture* GetTextureVariant(int32_t index) const;
    engine::Texture* GetIconVariant(int32_t index) const;
    bool OverrideBodyMesh() const { return m_swapBodyMesh; }
    // Empty when the item has no body mesh for that model index.
    const std::string& GetOverriddenMesh(int32_t modelTypeIndex) const;
    bool ShouldHideHairMesh() const { return m_hideHairMesh; }
    bool ShouldHideBigHairMesh() const { return m_hideBigHairMesh; }
    const std::string& GetMesh() const { return m_mesh; }
    bool ProvidesGravity() const { return m_providesGravity; }
    float GetRepairSpeedBoost() const { return m_repairSpeedBoost; }
    float GetOnBoardCombatBoost() const { return m_onboardCombatBoost; }
    float GetGunneryAccuracyBoost() const { return m_gunneryAccuracyBoost; }
    const std::vector<std::string>& GetPropertySprites() const { return m_propertySpriteNames; }
    int32_t GetResearchUnlock() const { return m_researchUnlockRequirement; }
    CrewEquipmentHolsterItemDetails* GetHolsterItemDetails() const { return m_holsterItemDetails; }
    bool GetCanStoreExtras() const { return !m_canNotStoreExtras; }
    engine::Material* GetSecondMaterialHeadGear() const { return m_secondMaterialHeadgear; }
    CharacterAppearanceCatalogueItemModelType* GetDisplayForModelTypeOnly() const { return m_onlyForModelType; }

private:
    CrewEquipmentType m_equipmentType = CrewEquipmentType::Clothing;
    bool m_isNoneItem = false;
    bool m_isDefaultItem = false;
    std::string m_namedTextTitle;
    std::string m_namedTextDescription;
    int32_t m_markIndex = 0;
    int32_t m_sortHint = 0;
    int32_t m_armorValue = 0;
    int32_t m_radiationResistanceValue = 0;
    int32_t m_vacuumResistanceValue = 0;
    float m_speedBoostValue = 0.0f;
    engine::Texture* m_icon = nullptr;
    std::vector<engine::Texture*> m_iconMultiple;
    int32_t m_price = 0;
    engine::Texture* m_texture = nullptr;
    std::vector<engine::Texture*> m_textureMultiple;
    bool m_swapBodyMesh = false;
    std::vector<std::string> m_swapBodyMeshes;
    bool m_hideHairMesh = false;
    bool m_hideBigHairMesh = false;
    std::string m_mesh;
    bool m_providesGravity = false;
    float m_repairSpeedBoost = 0.0f;
    float m_onboardCombatBoost = 0.0f;
    float m_gunneryAccuracyBoost = 0.0f;
    std::vector<std::string> m_propertySpriteNames;
    int32_t m_researchUnlockRequirement = 0;
    CrewEquipmentHolsterItemDetails* m_holsterItemDetails = nullptr;
    bool m_canNotStoreExtras = false;
    engine::Material* m_secondMaterialHeadgear = nullptr;
    CharacterAppearanceCatalogueItemModelType* m_onlyForModelType = nullptr;
};

// In the header: every unit that reads a field of this type must see the names, or the reader
// instantiated without them may be the one the linker keeps.
template <>
struct engine::EnumNames<CrewEquipmentCatalogueItem::CrewEquipmentType> {
    static constexpr std::array<const char*, 5> names{"Clothing", "Headgear", "Boots", "Gloves", "HolsterItem"};
};
