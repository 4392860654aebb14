#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/render/Texture.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"
#include "game/combat/weapons/WeaponDefinition.h"

namespace {

using Category = ShipUpgradeItemBase::ShipUpgradeCategoryType;
using Livery = ShipUpgradeEquippableLiveryCatalogueItem;

TEST(ShipUpgradeEquippableCatalogueItem, TheRecoveryChanceFallsWithEveryHopBeyondTheFirst) {
    struct Case {
        float start, perHop;
        int hops;
        float chance;
    };
    // A new item's factors first: 1, 0.8, 0.6 and 0.45 for 0 to 3 jumps.
    for (const Case& c : {Case{0.8f, 0.75f, 0, 1.0f}, Case{0.8f, 0.75f, 1, 0.8f}, Case{0.8f, 0.75f, 2, 0.6f},
                          Case{0.8f, 0.75f, 3, 0.45f}, Case{0.8f, 0.5f, -1, 1.0f}, Case{0.8f, 0.5f, 2, 0.4f},
                          Case{0.8f, 0.5f, 4, 0.1f}}) {
        ShipUpgradeEquippableCatalogueItem item;
        if (c.perHop != 0.75f) item.m_recoveryMultiplierPerHop = c.perHop;
        item.m_recoveryStartChance = c.start;
        EXPECT_FLOAT_EQ(item.GetRecoveryChanceAtHops(c.hops), c.chance) << c.hops << " at " << c.perHop;
    }
    ShipUpgradeEquippableCatalogueItem fresh;
    EXPECT_FLOAT_EQ(fresh.GetRecoveryChanceAtHops(3), 0.45f) << "the defaults of a new item";
}

struct CatalogueWorld {
    CatalogueWorld() {
        catalogue = runtime.CreateGameObject("Catalogue", runtime.CreateScene("Test"))
                        ->AddComponent<ShipUpgradeEquippableCatalogue>();
        catalogue->SetMasterList(&list);
    }
    ShipUpgradeEquippableCatalogueItem* Item(const std::string& name) {
        items.push_back(std::make_unique<ShipUpgradeEquippableCatalogueItem>());
        items.back()->SetName(name);
        list.m_allUpgradeItems.push_back(items.back().get());
        return items.back().get();
    }

    engine::Runtime runtime;
    ShipUpgradeEquippableMasterList list;
    std::vector<std::unique_ptr<ShipUpgradeEquippableCatalogueItem>> items;
    ShipUpgradeEquippableCatalogue* catalogue = nullptr;
};

TEST(ShipUpgradeEquippableCatalogue, ItemsAreFoundByNameAndANameIsTakenOnce) {
    engine::LogCapture log;
    CatalogueWorld world;
    auto* laser = world.Item("LaserMk2");
    WeaponDefinition cannon, beam;
    beam.m_weaponFireMethod = WeaponDefinition::WeaponFireMethod::Beam;
    laser->m_weaponDefinitions = {&cannon, &beam};
    auto* shield = world.Item("ShieldMk1");
    world.Item("LaserMk2");  // a second item of that name
    ShipUpgradeLiveryBaseTextureColourGroup navy, raider;
    raider.m_defaultTextColor = engine::Color::Red;
    world.list.m_colourGroupItems = {&navy, &raider};

    EXPECT_EQ(world.catalogue->GetUpgradeByName("LaserMk2"), laser) << "the first of a name wins";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "LaserMk2"));
    EXPECT_EQ(world.catalogue->GetUpgradeByName("LaserMk2")->GetWeaponDefinitions().size(), 2u);
    EXPECT_EQ(world.catalogue->GetUpgradeByName("ShieldMk1"), shield);
    EXPECT_EQ(world.catalogue->GetUpgradeByName("HullMk9"), nullptr);
    EXPECT_EQ(world.catalogue->GetUpgradeByName(""), nullptr);
    EXPECT_EQ(world.catalogue->GetAllItems().size(), 3u);
    EXPECT_EQ(world.catalogue->GetAllColours().size(), 2u);

    // What the ship record asks, among the loaded objects.
    ShipUpgradeDataCatalogue* asked = ShipUpgradeDataCatalogue::Find();
    ASSERT_EQ(asked, world.catalogue);
    EXPECT_EQ(asked->FindUpgrade("ShieldMk1"), shield);
    EXPECT_EQ(asked->GetColourGroupCount(), 2);
    EXPECT_EQ(asked->GetColourGroupDefaultTextColor(1), engine::Color::Red);
    EXPECT_EQ(asked->GetColourGroupDefaultTextColor(2), engine::Color::White);
    shield->AddToCatalogue();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u) << "an item asks only that the catalogue exists";
}

TEST(ShipUpgradeEquippableCatalogue, WithoutAMasterListNothingIsKnown) {
    engine::Runtime runtime;
    auto* catalogue = runtime.CreateGameObject("Catalogue", runtime.CreateScene("Test"))
                          ->AddComponent<ShipUpgradeEquippableCatalogue>();
    EXPECT_EQ(catalogue->GetUpgradeByName("Anything"), nullptr);
    EXPECT_TRUE(catalogue->GetAllItems().empty());
    EXPECT_EQ(catalogue->GetColourGroupCount(), 0);
}

TEST(ShipUpgradeEquippableLiveryCatalogueItem, ThePictureComesFromTheTextureItsNameOrThePainter) {
    engine::Runtime runtime;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    runtime.SetContent(&content);
    engine::Texture direct;
    engine::Texture icon;
    struct Case {
        const char* resource;
        Category category;
        bool empty, useDirect;
        bool custom;
        const char* ref;
        int32_t index;
        enum { None, Direct, Loaded, Icon } texture, shownIcon;
    };
    const Case cases[] = {
        {"CUSTOM_B3", Category::Livery, false, false, true, "B", 3, Case::None, Case::None},
        {"CUSTOM_A12", Category::Livery, false, false, true, "A", 12, Case::None, Case::None},
        {"CUSTOM_", Category::Livery, false, false, true, "", 0, Case::None, Case::None},
        {"CUSTOM_Bx", Category::Livery, false, false, true, "B", 0, Case::None, Case::None},
        {"PROFILE", Category::Livery, false, false, false, "", 0, Case::None, Case::None},
        {"PROFILE", Category::Livery, true, false, false, "", 0, Case::None, Case::Icon},
        {"PROFILE", Category::LiveryText, false, false, false, "", 0, Case::None, Case::Icon},
        {"textures/livery/Art_Star.png", Category::Livery, false, false, false, "", 0, Case::Loaded, Case::Loaded},
        {"textures/livery/Art_Star.png", Category::Livery, true, false, false, "", 0, Case::Loaded, Case::Icon},
        {"textures/livery/Base_Panels.png", Category::BaseTexture, false, false, false, "", 0, Case::Loaded,
         Case::Icon},
        {"textures/livery/Art_Star.png", Category::Livery, false, true, false, "", 0, Case::Direct, Case::Direct},
        {"PROFILE", Category::Livery, false, true, false, "", 0, Case::Direct, Case::Direct},
    };
    engine::Texture* loaded = content.Load<engine::Texture>("textures/livery/Art_Star.png");
    ASSERT_NE(loaded, nullptr);
    engine::Texture* loadedBase = content.Load<engine::Texture>("textures/livery/Base_Panels.png");
    for (const Case& c : cases) {
        Livery item;
        item.m_textureResourcesName = c.resource;
        item.m_category = c.category;
        item.m_isEmptyItem = c.empty;
        item.m_icon = &icon;
        if (c.useDirect) item.m_texture = &direct;
        const std::string what = std::string(c.resource) + (c.empty ? " empty" : "") + (c.useDirect ? " direct" : "");
        EXPECT_EQ(item.IsCustomLivery(), c.custom) << what;
        EXPECT_EQ(item.GetCustomRef(), c.ref) << what;
        EXPECT_EQ(item.GetCustomIndex(), c.index) << what;
        auto expected = [&](int kind) -> engine::Texture* {
            switch (kind) {
                case Case::Direct:
                    return &direct;
                case Case::Loaded:
                    return c.category == Category::BaseTexture ? loadedBase : loaded;
                case Case::Icon:
                    return &icon;
                default:
                    return nullptr;
            }
        };
        EXPECT_EQ(item.GetTexture(), expected(c.texture)) << what;
        EXPECT_EQ(item.GetIcon(), expected(c.shownIcon)) << what;
    }
}

TEST(ShipUpgradeEquippableCatalogueItem, EachCategoryShowsItsOwnStats) {
    ShipUpgradeEquippableCatalogueItem item;
    item.m_health = 120;
    item.m_shieldHealth = 300;
    item.m_shieldRechargeEfficiency = 1.245f;
    item.m_reliability = 0.905f;
    item.m_reactorPowerUnits = 9;
    item.m_evasionRateMax = 0.259f;
    item.m_radiationEmissionAmount = 0.8f;
    item.m_recoveryStartChance = 0.9f;
    item.m_recoveryMultiplierPerHop = 0.85f;
    item.m_medBayCapacity = 2.5f;
    item.m_medBaySpeed = 7.5f;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    const WeaponDefinition* cannon = content.Load<WeaponDefinition>("weapons/PlayerStartingCannon.json");
    const WeaponDefinition* gun = content.Load<WeaponDefinition>("weapons/EnemyFighterGun.json");
    ASSERT_TRUE(cannon && gun);
    const int32_t cannonDps = static_cast<int32_t>(std::nearbyint(cannon->GetDPS(true)));
    const int32_t gunDps = static_cast<int32_t>(std::nearbyint(gun->GetDPS(true)));
    EXPECT_GT(cannonDps, 0);
    struct Case {
        Category category;
        std::vector<const WeaponDefinition*> weapons;
        std::vector<std::string> sprites;
        std::vector<int32_t> values;
    };
    const std::string hull = "Icon_ArmourHull_Med";
    const Case cases[] = {
        {Category::HullPlating, {}, {hull}, {120}},
        {Category::ShieldGenerator, {}, {hull, "Icon_Shields_Med", "Icon_Replay_Med"}, {120, 300, 124}},
        {Category::GravityGenerator, {}, {hull, "UI_StatusOverlay_InProgress_IconRepair"}, {120, 90}},
        {Category::OxygenGenerator, {}, {hull, "UI_StatusOverlay_InProgress_IconRepair"}, {120, 90}},
        {Category::Reactor, {}, {hull, "Icon_Reactor_Med"}, {120, 9}},
        {Category::WeaponStationPod, {cannon}, {"Icon_Turrets_Med"}, {cannonDps}},
        {Category::WeaponStationPod, {cannon, gun}, {"Icon_Turrets_Med", "Icon_Turrets_Med"}, {cannonDps, gunDps}},
        {Category::WeaponStationPod, {}, {}, {}},
        {Category::Engine, {}, {hull, "Icon_MovementSpeed_Med", "Icon_RadiationResist_Med"}, {120, 25, 20}},
        {Category::EscapePods, {}, {"Icon_EscapePod_Med"}, {76}},
        {Category::MedicalBay, {}, {hull, "Icon_Medbay_Med", "Icon_MedbayRestoreRate_Med"}, {120, 2, 8}},
        {Category::Livery, {}, {}, {}},
        {Category::EquipmentRackSlot, {}, {}, {}},
        {Category::BaseTexture, {}, {}, {}},
        {Category::LiveryText, {}, {}, {}},
        {Category::GearPackMuleItems, {}, {}, {}},
    };
    for (const Case& c : cases) {
        item.m_category = c.category;
        item.m_weaponDefinitions = c.weapons;
        EXPECT_EQ(item.GetStatSprites(), c.sprites) << static_cast<int>(c.category) << " " << c.weapons.size();
        EXPECT_EQ(item.GetStatValues(), c.values) << static_cast<int>(c.category) << " " << c.weapons.size();
    }
    item.m_category = Category::WeaponStationPod;
    item.m_weaponDefinitions = {nullptr};
    EXPECT_EQ(item.GetStatValues(), std::vector<int32_t>{0}) << "a reference that did not load";
}

TEST(ShipUpgradeEquippableCatalogueItem, TheTitleShowsTheMarkAsARomanNumeralOrAnIndex) {
    engine::Runtime runtime;
    ShipUpgradeEquippableCatalogueItem item;
    item.m_namedTextTitle = "shipupgrade_hull_title";
    item.m_markNumber = 3;
    EXPECT_EQ(item.GetFullTextTitle(), "shipupgrade_hull_title") << "without the language layer, the key";
    EXPECT_EQ(item.GetMarkIndex(), 3);
}

}  // namespace
