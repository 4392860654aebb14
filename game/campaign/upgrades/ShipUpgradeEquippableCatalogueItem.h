// One ship upgrade the player can buy and fit in a slot of its category: the statistics the ship's
// systems read (health, shields, power, engines, med bay, escape-pod recovery), the weapons a pod
// carries, its mark, price and research threshold, the
// addressed templates and meshes a fitted slot builds, and what the upgrade screen shows of it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/content/AssetReference.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/ship/systems/ShipUpgradeFittedItem.h"

namespace engine {
class Texture;
}
class WeaponDefinition;

class ShipUpgradeEquippableCatalogueItem : public ShipUpgradeItemBase, public ShipUpgradeFittedItem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    std::string GetIdentifierName() const override { return GetName(); }
    // Items enter the catalogue through its master list: this only asks that the catalogue exists.
    void AddToCatalogue() override;
    virtual engine::Texture* GetIcon() const { return m_icon; }

    ShipUpgradeCategoryType GetCategoryType() const override { return m_category; }
    int32_t GetPrice() const override { return m_price; }
    int32_t GetResearchUnlockThreshold() const { return m_researchUnlockThreshold; }
    int32_t GetMarkIndex() const { return m_markNumber; }
    bool IsMarkIndex() const { return m_markIsIndex; }
    const std::string& GetNamedTextTitle() const { return m_namedTextTitle; }
    const std::string& GetDescriptionNamedText() const { return m_namedTextDescription; }
    int32_t GetHealth() const { return m_health; }
    int32_t GetShieldHealth() const { return m_shieldHealth; }
    float GetShieldRechargeEfficiency() const { return m_shieldRechargeEfficiency; }
    float GetShieldRechargeDelayModifier() const { return m_shieldRechargeDelayModifier; }
    int32_t GetReactorPowerUnits() const { return m_reactorPowerUnits; }
    float GetReliability() const { return m_reliability; }
    float GetMaxSpeed() const { return m_engineMaxSpeed; }
    float GetRotateAcceleration() const { return m_rotateAcceleration; }
    float GetEvasivenessMax() const { return m_evasionRateMax; }
    float GetDamagedEffectiveness() const { return m_effectivenessWhenDamagedMultiplier; }
    float GetRadiationEmissionAmount() const { return m_radiationEmissionAmount; }
    float GetMedBayCapacity() const { return m_medBayCapacity; }
    float GetMedBaySpeed() const { return m_medBaySpeed; }
    const std::vector<const WeaponDefinition*>& GetWeaponDefinitions() const { return m_weaponDefinitions; }
    const std::vector<const WeaponDefinition*>& GetWeaponDefinitionsCharged() const {
        return m_weaponDefinitionsCharged;
    }
    const std::vector<std::string>& GetMeshes() const override { return m_meshesToUse; }
    size_t GetWeaponCount() const override { return m_weaponDefinitions.size(); }
    const WeaponDefinition* GetWeaponDefinition(size_t index) const override {
        return index < m_weaponDefinitions.size() ? m_weaponDefinitions[index] : nullptr;
    }
    int32_t GetMarkNumber() const override { return m_markNumber; }
    int32_t GetForceSortIndex() const { return m_forceSortIndex; }
    const std::vector<std::string>& GetPropertySprites() const { return m_propertySpriteNames; }
    const std::vector<AssetReference>& GetTemplatesSoftReference() const override {
        return m_templatesToCreateSoftReference;
    }

    // The title's text with the mark in its "{0}": decimal when the mark is an index, else Roman.
    std::string GetFullTextTitle() const;
    // 1 at 0 hops, the start chance at 1 hop, then that times the per-hop factor for each further hop.
    float GetRecoveryChanceAtHops(int32_t hops) const;
    // The item's stats for display, sprite names and values in the same order; none for the
    // categories that have no stats. A pod's values are its weapons' display damage per second.
    std::vector<std::string> GetStatSprites() const;
    std::vector<int32_t> GetStatValues() const;

    // Editor values, with the defaults of a new item.
    ShipUpgradeCategoryType m_category = ShipUpgradeCategoryType::HullPlating;
    std::string m_namedTextTitle;  // language key; "{0}" takes the mark
    std::string m_namedTextDescription;
    int32_t m_markNumber = 0;
    int32_t m_health = 0;
    int32_t m_reactorPowerUnits = 0;
    float m_recoveryStartChance = 0.8f;
    float m_recoveryMultiplierPerHop = 0.75f;
    std::vector<AssetReference> m_templatesToCreateSoftReference;
    std::vector<std::string> m_meshesToUse;
    int32_t m_shieldHealth = 0;
    float m_shieldRechargeEfficiency = 0.0f;
    float m_shieldRechargeDelayModifier = 1.0f;
    float m_reliability = 0.8f;
    engine::Texture* m_icon = nullptr;
    int32_t m_price = 0;
    int32_t m_researchUnlockThreshold = 0;
    std::vector<const WeaponDefinition*> m_weaponDefinitions;  // one or two
    std::vector<const WeaponDefinition*> m_weaponDefinitionsCharged;
    float m_engineMaxSpeed = 30.0f;
    float m_rotateAcceleration = 120.0f;
    float m_evasionRateMax = 0.2f;
    float m_effectivenessWhenDamagedMultiplier = 0.5f;
    float m_radiationEmissionAmount = 1.0f;
    float m_medBayCapacity = 0.0f;
    float m_medBaySpeed = 0.0f;
    int32_t m_forceSortIndex = 0;
    std::vector<std::string> m_propertySpriteNames;
    bool m_markIsIndex = false;
};
