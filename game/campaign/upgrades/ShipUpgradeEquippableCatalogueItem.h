// One ship upgrade the player can buy and fit: the weapons it carries, its mark, price and research
// threshold, the addressed models a fitted slot builds, its hull health, and the chance that a ship
// lost some jumps away is recovered with it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/content/AssetReference.h"
#include "game/frame/content/CatalogueAsset.h"

class ShipUpgradeEquippableCatalogueItem : public CatalogueAsset {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    std::string GetIdentifierName() const override { return GetName(); }
    void AddToCatalogue() override;

    const std::vector<AssetReference>& GetPrefabsSoftReference() const { return m_prefabs; }
    // 1 at 0 hops, the start chance at 1 hop, then that times the per-hop factor for each further hop.
    float GetRecoveryChanceAtHops(int32_t hops) const;

    std::vector<const WeaponDefinition*> m_weaponDefinitions;  // one per weapon pod
    int32_t m_markNumber = 1;
    std::string m_namedTextTitle;  // language key
    int32_t m_price = 0;
    int32_t m_researchUnlockThreshold = 0;
    float m_health = 0.0f;  // a hull upgrade's health
    float m_recoveryStartChance = 1.0f;
    float m_recoveryMultiplierPerHop = 1.0f;

private:
    std::vector<AssetReference> m_prefabs;
};
