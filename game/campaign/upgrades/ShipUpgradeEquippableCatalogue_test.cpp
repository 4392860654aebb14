/*
 * Checks an item's recovery chance against its hop count, and the lookup of upgrades by name.
 */
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"

namespace {

TEST(ShipUpgradeEquippableCatalogueItem, TheRecoveryChanceFallsWithEveryHopBeyondTheFirst) {
    ShipUpgradeEquippableCatalogueItem item;
    item.m_recoveryStartChance = 0.8f;
    // Differs from the member's default of 0.75, so the expected numbers depend on the value set
    // here.
    item.m_recoveryMultiplierPerHop = 0.5f;
    struct Case {
        int hops;
        float chance;
    };
    // Covers the branches of the formula: zero and below give certainty, one gives the start
    // chance untouched, and four gives 0.8 * 0.5 * 0.5 * 0.5 = 0.1. The comparison allows for
    // float rounding in the power.
    for (const Case& c : {Case{-1, 1.0f}, Case{0, 1.0f}, Case{1, 0.8f}, Case{2, 0.4f}, Case{4, 0.1f}})
        EXPECT_FLOAT_EQ(item.GetRecoveryChanceAtHops(c.hops), c.chance) << c.hops;
}

TEST(ShipUpgradeEquippableCatalogue, ItemsAreFoundByNameAndANameIsTakenOnce) {
    // Declared before the runtime, so it is destroyed after it and outlives everything the runtime
    // owns.
    engine::LogCapture log;
    engine::Runtime runtime;
    auto* catalogue = runtime.CreateGameObject("Catalogue")->AddComponent<ShipUpgradeEquippableCatalogue>();
    ShipUpgradeEquippableCatalogueItem laser, laserCopy, shield;
    laser.SetName("LaserMk2");
    WeaponDefinition cannon, beam;
    beam.m_weaponFireMethod = WeaponDefinition::WeaponFireMethod::Beam;
    laser.m_weaponDefinitions = {&cannon, &beam};
    laserCopy.SetName("LaserMk2");
    shield.SetName("ShieldMk1");

    laser.AddToCatalogue();
    shield.AddToCatalogue();
    laser.AddToCatalogue();  // the loaders may meet an item twice
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    laserCopy.AddToCatalogue();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LaserMk2"));

    EXPECT_EQ(catalogue->GetUpgradeByName("LaserMk2"), &laser);
    EXPECT_EQ(catalogue->GetUpgradeByName("LaserMk2")->m_weaponDefinitions.size(), 2u);
    EXPECT_EQ(catalogue->GetUpgradeByName("ShieldMk1"), &shield);
    // An unknown name has to answer null, not some other item.
    EXPECT_EQ(catalogue->GetUpgradeByName("HullMk9"), nullptr);
    EXPECT_EQ(catalogue->GetCount(), 2u);
}

}  // namespace
