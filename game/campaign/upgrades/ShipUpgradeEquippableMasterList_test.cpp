// The shipped catalogue and the campaign's ship built from it.
#include "game/campaign/upgrades/ShipUpgradeEquippableMasterList.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/math/SharedRandom.h"
#include "engine/platform/Application.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogue.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeEquippableLiveryCatalogueItem.h"
#include "game/campaign/upgrades/ShipUpgradeLiveryBaseTextureColourGroup.h"
#include "game/combat/weapons/WeaponDefinition.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/testing/SaveDataTestWorld.h"

namespace {

using Category = ShipUpgradeItemBase::ShipUpgradeCategoryType;
using save_test::Read;
using save_test::Write;

// Binary mode keeps the bytes as stored. A file that cannot be opened gives an empty string, which
// the JSON parser then rejects with an exception.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The main mode with the shipped ship layouts and catalogue.
class ShippedShipUpgrades : public ::testing::Test {
protected:
    ShippedShipUpgrades() {
        world.runtime.SetContent(&content);
        list = content.Load<ShipUpgradeEquippableMasterList>("ships/ShipUpgradeEquippableMasterList.json");
        layout = content.Load<ShipUpgradeLayout>("ships/ShipUpgrades_Main.json");
        extra = content.Load<ShipUpgradeLayout>("ships/ShipUpgrades_MainStartingExtra.json");
        npc = content.Load<ShipUpgradeLayout>("ships/ShipUpgrades_NPCCruiser.json");
        defaultShip = content.Load<ShipUpgradeLayout>("ships/ShipUpgrades_DefaultShip.json");
        // Fatal assertions cannot be used in a constructor, so a failed load is recorded here and
        // construction carries on.
        EXPECT_TRUE(list && layout && extra && npc && defaultShip);
        catalogue =
            world.runtime.CreateGameObject("Catalogue", world.runtime.FindGameObject("SystemPrefab")->GetScene())
                ->AddComponent<ShipUpgradeEquippableCatalogue>();
        // Item() looks names up in this catalogue, so its list has to be in place before a test
        // body runs.
        catalogue->SetMasterList(list);
        // The two names registered here are what the strings "layout" and "extra" in the next call
        // refer to. An empty result from Apply is expected, and other text would show up in the
        // failure message.
        world.fields.Name("layout", layout).Name("extra", extra);
        EXPECT_EQ(world.fields.Apply(*world.mode,
                                     {{"m_shipUpgradeLayout", "layout"}, {"m_startingShipUpgradeExtra", "extra"}}),
                  "");
    }

    ShipUpgradeEquippableCatalogueItem* Item(const std::string& name) { return catalogue->GetUpgradeByName(name); }

    // Declared before the world, whose runtime is given a pointer to it. Members are destroyed in
    // reverse order, so the library outlives the world.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    save_test::CampaignWorld world;
    ShipUpgradeEquippableMasterList* list = nullptr;
    ShipUpgradeLayout *layout = nullptr, *extra = nullptr, *npc = nullptr, *defaultShip = nullptr;
    ShipUpgradeEquippableCatalogue* catalogue = nullptr;
};

TEST_F(ShippedShipUpgrades, EverySlotDefaultsToAnItemOfItsOwnCategory) {
    for (const ShipUpgradeLayout* shape : {layout, extra, npc, defaultShip})
        for (const auto& slot : shape->GetSlots()) {
            // A copy, so that the default can be appended and checked with the random choices
            // without changing the layout.
            std::vector<std::string> names = slot.m_randomItemNames;
            names.push_back(slot.m_defaultItemName);
            for (const std::string& name : names) {
                ShipUpgradeEquippableCatalogueItem* item = Item(name);
                // Fatal, because the next line dereferences the item.
                ASSERT_NE(item, nullptr) << slot.m_slotReferenceName << ": " << name;
                EXPECT_EQ(item->GetCategoryType(), slot.m_category) << slot.m_slotReferenceName << ": " << name;
            }
        }
    // A group's names may land in each slot it refers to, so every name is paired with every slot:
    // two names and three slots make six checks. Only the main layout's groups are covered.
    for (const auto* groups : {&layout->GetArtGroups(), &layout->GetTextGroups()})
        for (const auto& group : *groups)
            for (const auto* names : {&group.m_randomItemsMustMatchNames, &group.m_randomItemsNonMatchingNames})
                for (const std::string& name : *names)
                    for (const std::string& slot : group.m_slotReferences) {
                        const auto& slots = layout->GetSlots();
                        auto it = std::find_if(slots.begin(), slots.end(),
                                               [&](const auto& s) { return s.m_slotReferenceName == slot; });
                        // Reaching the end means the group refers to a slot the layout does not
                        // have; stopping here keeps the iterator from being dereferenced below.
                        ASSERT_NE(it, slots.end()) << slot;
                        ASSERT_NE(Item(name), nullptr) << name;
                        EXPECT_EQ(Item(name)->GetCategoryType(), it->m_category) << name << " in " << slot;
                    }
}

TEST_F(ShippedShipUpgrades, EveryCategoryIsOnSaleAndPodsNameTheShipsWeapons) {
    std::set<int> categories;
    std::set<std::string> weapons;
    size_t twoWeaponPods = 0;
    for (ShipUpgradeEquippableCatalogueItem* item : list->UpgradeItems()) {
        categories.insert(static_cast<int>(item->GetCategoryType()));
        // A painted image comes from the player's own livery store.
        auto* livery = dynamic_cast<ShipUpgradeEquippableLiveryCatalogueItem*>(item);
        // Custom liveries are left out because their picture depends on a store that may hold
        // nothing, in which case GetIcon returns null.
        if (!livery || !livery->IsCustomLivery()) {
            EXPECT_NE(item->GetIcon(), nullptr) << item->GetIdentifierName();
        }
        if (item->GetCategoryType() != Category::WeaponStationPod) continue;
        // One or two weapons is the range the stat methods can show in full.
        EXPECT_GE(item->GetWeaponDefinitions().size(), 1u);
        EXPECT_LE(item->GetWeaponDefinitions().size(), 2u);
        // The comparison adds 1 for a pair and 0 otherwise.
        twoWeaponPods += item->GetWeaponDefinitions().size() == 2;
        for (const WeaponDefinition* weapon : item->GetWeaponDefinitions()) {
            ASSERT_NE(weapon, nullptr) << item->GetIdentifierName();
            weapons.insert(weapon->GetIdentifierName());
        }
        // One icon per weapon holds only within the range checked above.
        EXPECT_EQ(item->GetStatSprites().size(), item->GetWeaponDefinitions().size());
    }
    // An exact count, so putting a new category on sale, or dropping the last item of one, means
    // changing this number.
    EXPECT_EQ(categories.size(), 14u);
    // Being a set, it ignores how many pods share a weapon, but a pod with a new weapon fails here
    // until its name is added.
    EXPECT_EQ(weapons, (std::set<std::string>{"PlayerStartingCannon", "EnemyFighterGun"}));
    EXPECT_GE(twoWeaponPods, 1u);
    ASSERT_FALSE(list->ColourGroupItems().empty());
    // Three hops apply the per-hop factor twice: a start of 0.8 and a factor of 0.75 give 0.8 *
    // 0.5625 = 0.45.
    EXPECT_FLOAT_EQ(Item("ShipUpgrade_EscapePods_Mk1")->GetRecoveryChanceAtHops(3), 0.45f);
}

TEST_F(ShippedShipUpgrades, ItemAndSlotNamesHaveTextsInEveryLanguage) {
    const nlohmann::json texts = nlohmann::json::parse(
        ReadAll(std::filesystem::path(VELTRANIX_CONTENT_DIR) / "languages/CommonText.json"))["fields"];
    // Items and slots may share keys; the set leaves each to be looked up once per language.
    std::set<std::string> keys;
    for (const auto* item : list->UpgradeItems()) {
        keys.insert(item->GetNamedTextTitle());
        keys.insert(item->GetDescriptionNamedText());
    }
    for (const ShipUpgradeLayout* shape : {layout, extra, npc, defaultShip})
        for (const auto& slot : shape->GetSlots()) {
            keys.insert(slot.m_namedText);
            // Substitutions are language keys themselves, so they need texts as much as the slot's
            // own name does.
            keys.insert(slot.m_substitutions.begin(), slot.m_substitutions.end());
        }
    // Default ship names are numbered from zero, so a maximum of 16 asks for suffixes 0 to 15.
    for (int i = 0; i < layout->GetMaxShipNames(); ++i) keys.insert("playership_default_name_" + std::to_string(i));
    EXPECT_EQ(layout->GetMaxShipNames(), 16);
    for (const auto& language : texts["m_allLanguages"]) {
        // Collected afresh for each language, so a text present in one cannot hide its absence
        // from another.
        std::set<std::string> held;
        for (const auto& text : language["m_texts"]) held.insert(text["m_key"].get<std::string>());
        for (const std::string& key : keys)
            EXPECT_TRUE(held.count(key)) << key << " in " << language["m_languageToken"];
    }
}

TEST_F(ShippedShipUpgrades, ANewShipIsMadeOnlyOfCatalogueItems) {
    std::set<std::string> art;
    for (int seed = 0; seed < 40; ++seed) {
        // Each pass starts from its own fixed seed, so the random choices vary between passes
        // while a failure can be repeated.
        engine::SharedRandom::InitState(seed);
        SaveData save;
        save.SetUpNew();
        ShipUpgradeData& ship = save.GetShipUpgradeData();
        // The overlay goes on after the new ship is set up, and the checks below look at the
        // combined result.
        ship.ApplyOverlay(extra);
        // This loop starts from the layout and finds slots left empty; the next starts from the
        // ship and finds names the catalogue lacks, including those in slots outside the layout.
        for (const auto& slot : layout->GetSlots()) EXPECT_FALSE(ship.GetUpgradeName(slot.m_slotReferenceName).empty());
        for (const auto& [slot, name] : ship.GetSlots()) EXPECT_NE(Item(name), nullptr) << slot << ": " << name;
        EXPECT_EQ(ship.GetUpgradeName("Rack01"), "ShipUpgrade_Rack_FireSuppression");
        const std::optional<std::string> colour = ship.GetExtraInfo("BaseTexture", "ColorSelection");
        ASSERT_TRUE(colour);
        // The selection is saved as text, hence the conversion. It indexes the colour groups, so
        // it has to stay below their count.
        EXPECT_LT(std::stoi(*colour), static_cast<int>(list->ColourGroupItems().size()));
        for (const char* slot : {"ArtNose", "ArtFlank", "ArtTail"}) art.insert(ship.GetUpgradeName(slot));
        EXPECT_GT(ship.GetCurrentValue(), 0);
    }
    // One ship has three art slots and can add at most three names, so a fourth proves that at
    // least two seeds gave different art.
    EXPECT_GT(art.size(), 3u) << "liveries differ";
}

TEST_F(ShippedShipUpgrades, ASaveFromBeforeTheCatalogueLoadsWithDefaultsForWhatItDropped) {
    // A new campaign's ship as the game wrote it before its items had a catalogue.
    const std::string saved = R"({"m_shipUpgradeData":{
        "m_shipUpgradeSlots":{"ArtFlank":"Livery_Art_None","ArtNose":"Livery_Art_Star","BaseTexture":"Livery_Base_Standard",
          "Engines":"ShipUpgrade_Engines_Mk1","ExtraText01":"Livery_Text_None","Hull":"ShipUpgrade_Hull_Mk3",
          "MainText":"Livery_Text_Plain","MedBay":"ShipUpgrade_MedBay_Mk1","Rack01":"ShipUpgrade_Rack_FireSuppression",
          "Reactor":"ShipUpgrade_Reactor_Mk1","Shields":"ShipUpgrade_Shields_Mk1","Weapon01":"ShipUpgrade_Laser_Mk1",
          "Weapon02":"ShipUpgrade_Missile_Mk1"},
        "m_shipUpgradeExtraData":{"ArtNose":{"Flip":"1"},"BaseTexture":{"ColorCustom":"false","ColorSelection":"-7"},
          "MainText":{"CustomText":"false"},"Weapon01":{"Note":"kept"}},
        "m_shipName":"Old Faithful","m_shipStatistics":{"m_MissionsSuccessful":{"m_stat":5},"m_MissionsFailed":null}}})";
    SaveData save;
    // The text leaves out slots such as Oxygen, holds a null statistic and names weapons that are
    // expected to be replaced, so one load exercises all of these.
    Read(save, saved);
    save.Upgrade(13100, 13200);
    ShipUpgradeData& ship = save.GetShipUpgradeData();
    EXPECT_EQ(ship.GetShipName(), "Old Faithful");
    EXPECT_EQ(ship.GetShipStatistics().GetMissionsSuccessful().Get(), 5);
    // The saved laser and missile are both expected to give way to the basic cannon, while the
    // hull further down, still in the catalogue, keeps its mark.
    EXPECT_EQ(ship.GetUpgradeName("Weapon01"), "ShipUpgrade_Cannon_Mk1");
    EXPECT_EQ(ship.GetUpgradeName("Weapon02"), "ShipUpgrade_Cannon_Mk1");
    // Extra data belongs to the slot, not the item, so it has to survive the weapon's replacement.
    EXPECT_EQ(ship.GetExtraInfo("Weapon01", "Note"), "kept");
    EXPECT_EQ(ship.GetUpgradeName("Hull"), "ShipUpgrade_Hull_Mk3");
    EXPECT_EQ(ship.GetUpgradeName("ArtNose"), "Livery_Art_Star");
    EXPECT_EQ(ship.GetExtraInfo("ArtNose", "Flip"), "1");
    EXPECT_EQ(ship.GetUpgradeName("Oxygen"), "ShipUpgrade_Oxygen_Mk1") << "a slot the old ship lacked";
    EXPECT_EQ(ship.GetExtraInfo("ExtraText03", "CustomText"), "true");
    // The saved selection is -7, which is no index; given the number of colour groups, the ship
    // must answer with 5.
    EXPECT_EQ(ship.GetColourSelection(static_cast<int32_t>(list->ColourGroupItems().size())), 5);
    for (const auto& [slot, name] : ship.GetSlots()) EXPECT_NE(Item(name), nullptr) << slot << ": " << name;
}

TEST_F(ShippedShipUpgrades, ALostShipKeepsItsRackAndGetsTheDefaultShipWithinItsValue) {
    SaveData save;
    save.SetUpNew();
    ShipUpgradeData& lost = save.GetShipUpgradeData();
    // Changes a rack along with the hull and reactor, so the test can tell the slot that survives
    // a loss from those that are reset.
    lost.SetUpgrade("Rack02", Item("ShipUpgrade_Rack_Armoury"), false);
    lost.SetUpgrade("Hull", Item("ShipUpgrade_Hull_Mk3"), false);
    lost.SetUpgrade("Reactor", Item("ShipUpgrade_Reactor_Mk3"), false);
    // Has to be read before the reset: lost refers into the same save, so afterwards it would no
    // longer give the old value.
    const int32_t lostValue = lost.GetCurrentValue();
    ShipUpgradeData::ResetAfterLoss(save, defaultShip);
    const ShipUpgradeData& ship = save.GetShipUpgradeData();
    EXPECT_EQ(ship.GetUpgradeName("Rack02"), "ShipUpgrade_Rack_Armoury");
    EXPECT_EQ(ship.GetUpgradeName("Hull"), "ShipUpgrade_Hull_Mk1");
    EXPECT_EQ(ship.GetUpgradeName("Reactor"), "ShipUpgrade_Reactor_Mk1");
    // With the rack kept, putting the Mk1 hull and reactor in place of the Mk3 ones must leave the
    // ship worth strictly less.
    EXPECT_LT(ship.GetCurrentValue(), lostValue);
}

TEST(ShipUpgradeNewCampaign, TheNewCampaignsShipIsMadeOfCatalogueItemsAndFillsEverySlot) {
    // Runs without the fixture: the command writes a real save into an empty folder, and the test
    // compares that file with the shipped JSON directly, not through the game's own loaders.
    const std::filesystem::path dir = PersistenceTestWorld::MakeEmptyFolder();
    const std::filesystem::path previous = engine::Application::GetPersistentDataPath();
    std::ostringstream out;
    const int result = StartNewCampaign(VELTRANIX_CONTENT_DIR, dir.string(), 0, out);
    // The persistent path is shared by the whole process. It is put back before the assertion, so
    // a failed command does not redirect later tests.
    engine::Application::SetPersistentDataPath(previous);
    ASSERT_EQ(result, 0) << out.str();
    // Parsed into memory first, because the next statement deletes the folder that holds the file.
    const nlohmann::json ship = nlohmann::json::parse(ReadAll(dir / "Veltranix_Main_0.dat"))["m_shipUpgradeData"];
    std::filesystem::remove_all(dir);

    const std::filesystem::path content(VELTRANIX_CONTENT_DIR);
    const nlohmann::json list = nlohmann::json::parse(ReadAll(content / "ships/ShipUpgradeEquippableMasterList.json"));
    std::set<std::string> items;
    // An item's name is taken from its file name without folder or extension: a path ending in
    // "ShipUpgrade_Hull_Mk1.json" gives "ShipUpgrade_Hull_Mk1".
    for (const auto& path : list["fields"]["m_allUpgradeItems"])
        items.insert(std::filesystem::path(path.get<std::string>()).stem().string());
    const nlohmann::json main = nlohmann::json::parse(ReadAll(content / "ships/ShipUpgrades_Main.json"));
    std::set<std::string> slots;
    for (const auto& slot : main["fields"]["m_shipUpgradeSlots"])
        slots.insert(slot["m_slotReferenceName"].get<std::string>());
    std::set<std::string> written;
    for (const auto& [slot, name] : ship["m_shipUpgradeSlots"].items()) {
        written.insert(slot);
        EXPECT_TRUE(items.count(name.get<std::string>())) << slot << ": " << name;
    }
    // Comparing whole sets catches both a layout slot missing from the save and a saved slot the
    // layout does not know.
    EXPECT_EQ(written, slots);
    EXPECT_EQ(ship["m_shipUpgradeSlots"]["Rack01"], "ShipUpgrade_Rack_FireSuppression") << "the starting extra";
    // Matching at position 0 checks that the saved colour begins with "#"; the digits after it are
    // not examined.
    EXPECT_TRUE(ship["m_shipUpgradeExtraData"]["MainText"]["Color1"].get<std::string>().rfind("#", 0) == 0);
}

}  // namespace
