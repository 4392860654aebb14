/*
 * Tests the gear record against a small catalogue built afresh for each fixture test: default
 * choice, setting items, repair of saved gear, copying and summed-up item values. Most checks
 * compare either the list of worn names or the exact JSON text, so entry order and field order
 * matter as much as content. Catalogue lookups and the rounding of speed percentages are tested at
 * the end.
 */
#include "game/crew/equipment/CrewEquipmentSetUp.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Log.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace {

using Slot = CrewEquipmentCatalogueItem::CrewEquipmentType;

// The log is declared before the world, so it exists while the world is built and is destroyed
// after it.
class CrewEquipmentTest : public ::testing::Test {
protected:
    CrewEquipmentTest() {
        // Takes extra by value, so the slot and default flag are added to a private copy of the
        // item's other fields.
        auto item = [&](const std::string& name, const char* slot, bool isDefault,
                        nlohmann::json extra = nlohmann::json::object()) {
            extra["m_equipmentType"] = slot;
            extra["m_isDefaultItem"] = isDefault;
            world.Make<CrewEquipmentCatalogueItem>(name, extra);
        };
        // Clothing has two default items while every other slot has exactly one, so clothing is
        // the only random choice in these tests.
        item("Suit", "Clothing", true);
        item("Overalls", "Clothing", true);
        item("Plate", "Clothing", false,
             {{"m_armorValue", 9}, {"m_speedBoostValue", -0.1}, {"m_researchUnlockRequirement", 300}});
        item("NoHat", "Headgear", true, {{"m_isNoneItem", true}});
        item("Helmet", "Headgear", false,
             {{"m_armorValue", 2}, {"m_vacuumResistanceValue", 1}, {"m_researchUnlockRequirement", 150}});
        item("DeckBoots", "Boots", true);
        item("FastBoots", "Boots", false, {{"m_speedBoostValue", 0.05}});
        item("NoGloves", "Gloves", true, {{"m_isNoneItem", true}});
        item("Empty", "HolsterItem", true, {{"m_isNoneItem", true}});
        item("Pistol", "HolsterItem", false, {{"m_radiationResistanceValue", 1}});
        // Names two clothing items and a helmet; their research needs are unset, 300 and 150,
        // which the lookup test relies on.
        world.Make<CrewEquipmentCataloguePreset>(
            "Trooper",
            {{"m_presetItems",
              {{{"m_item", "Suit"}}, {{"m_item", "Plate"}}, {{"m_item", "Helmet"}, {"m_variantIndex", 2}}}}});
        auto* list = world.Make<CrewEquipmentMasterList>("Gear", {{"m_clothingItems", {"Suit", "Overalls", "Plate"}},
                                                                  {"m_headgearItems", {"NoHat", "Helmet"}},
                                                                  {"m_bootsItems", {"DeckBoots", "FastBoots"}},
                                                                  {"m_glovesItems", {"NoGloves"}},
                                                                  {"m_holsterItems", {"Empty", "Pistol"}},
                                                                  {"m_presets", {"Trooper"}}});
        // Must come before any gear is used, since names are resolved through this list.
        world.Gear().SetMasterList(list);
    }

    // Lists names in entry order. GetAllItems resolves the gear if that hasn't happened yet, so
    // calling this can also repair entries.
    static std::vector<std::string> Worn(CrewEquipmentSetUp& gear) {
        std::vector<std::string> names;
        for (const CrewEquipmentCatalogueItem* item : gear.GetAllItems()) names.push_back(item->GetIdentifierName());
        return names;
    }

    engine::LogCapture log;
    CrewTestWorld world;
};

TEST_F(CrewEquipmentTest, DefaultGearIsSavedSlotBySlotInItsFixedOrder) {
    std::set<std::string> clothes;
    // With two equally likely suits, 40 rounds miss one of them with a chance of 2 in 2^40, about
    // one in 550 billion.
    for (int i = 0; i < 40; ++i) {
        CrewEquipmentSetUp gear;
        gear.SetDefault();
        const std::string json = JsonSaveWriter::Write(gear);
        clothes.insert(gear.GetItem(Slot::Clothing)->GetIdentifierName());
        const std::string clothing = gear.GetItem(Slot::Clothing)->GetIdentifierName();
        // The slots read 2, 0, 3, 1, 4: the order SetDefault fills them, not their numeric order.
        // Only the clothing name varies, so it is spliced in.
        EXPECT_EQ(json, R"({"m_allItems":[{"m_equipmentType":2,"m_identifier":"DeckBoots","m_variantIndex":0},)"
                        R"({"m_equipmentType":0,"m_identifier":")" +
                            clothing +
                            R"(","m_variantIndex":0},)"
                            R"({"m_equipmentType":3,"m_identifier":"NoGloves","m_variantIndex":0},)"
                            R"({"m_equipmentType":1,"m_identifier":"NoHat","m_variantIndex":0},)"
                            R"({"m_equipmentType":4,"m_identifier":"Empty","m_variantIndex":0}]})");
    }
    // Plate is clothing too, but isn't a default item, so it must not turn up.
    EXPECT_EQ(clothes, (std::set<std::string>{"Suit", "Overalls"})) << "only default items, each of them";
}

TEST_F(CrewEquipmentTest, SetItemChangesTheSlotInPlaceOrAppendsIt) {
    CrewEquipmentSetUp gear;
    EXPECT_TRUE(gear.SetItem("Pistol", 0));
    EXPECT_TRUE(gear.SetItem("Suit", 1));
    // Plate takes over the entry Suit made, so the list stays at two names and clothing stays
    // second.
    EXPECT_TRUE(gear.SetItem("Plate", 3));
    EXPECT_EQ(Worn(gear), (std::vector<std::string>{"Pistol", "Plate"}));
    EXPECT_EQ(gear.GetVariantIndex(Slot::Clothing), 3);
    // Boots has no entry, so the variant falls back to 0 and the item to null.
    EXPECT_EQ(gear.GetVariantIndex(Slot::Boots), 0);
    EXPECT_EQ(gear.GetItem(Slot::Boots), nullptr);
    EXPECT_FALSE(gear.SetItem("Jetpack", 0));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No gear item is called \"Jetpack\""));
    // The failed Jetpack call added no entry: only the pistol and the plate remain.
    EXPECT_EQ(gear.GetAllPairs().size(), 2u);
}

TEST_F(CrewEquipmentTest, SavedGearThatNoLongerExistsIsRepairedToDefaults) {
    CrewEquipmentSetUp gear;
    // Four entries, one per case: a name that doesn't exist, a good one, a slot that doesn't
    // exist, and a real item saved under the wrong slot.
    JsonSaveReader(R"({"m_allItems":[{"m_equipmentType":0,"m_identifier":"Kilt","m_variantIndex":4},)"
                   R"({"m_equipmentType":4,"m_identifier":"Pistol","m_variantIndex":1},)"
                   R"({"m_equipmentType":9,"m_identifier":"Cape","m_variantIndex":0},)"
                   R"({"m_equipmentType":2,"m_identifier":"Suit","m_variantIndex":2}]})")
        .ReadRecord(gear);
    // Resolves the gear, which does the repairs; the variant checks below depend on this having
    // run.
    const std::vector<std::string> worn = Worn(gear);
    ASSERT_EQ(worn.size(), 3u) << "one item per entry of a slot that exists";
    // Kilt may become either default suit, while the boots entry has a single default and can be
    // checked by name.
    EXPECT_TRUE(worn[0] == "Suit" || worn[0] == "Overalls");
    EXPECT_EQ(worn[1], "Pistol");
    EXPECT_EQ(worn[2], "DeckBoots") << "a name of another slot is no item of this one";
    // The saved variant 4 belonged to Kilt, so the replacement starts at 0; the valid pistol keeps
    // its 1.
    EXPECT_EQ(gear.GetVariantIndex(Slot::Clothing), 0);
    EXPECT_EQ(gear.GetVariantIndex(Slot::HolsterItem), 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown gear \"Kilt\" replaced by"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Dropped gear \"Cape\" of unknown slot 9"));
    EXPECT_EQ(JsonSaveWriter::Write(gear),
              R"({"m_allItems":[{"m_equipmentType":0,"m_identifier":")" + worn[0] +
                  R"(","m_variantIndex":0},)"
                  R"({"m_equipmentType":4,"m_identifier":"Pistol","m_variantIndex":1},)"
                  R"({"m_equipmentType":2,"m_identifier":"DeckBoots","m_variantIndex":0}]})")
        << "the next save writes the repaired gear";
}

TEST_F(CrewEquipmentTest, CopiesAndClonesKeepEveryEntry) {
    CrewEquipmentSetUp gear;
    gear.SetDefault();
    // Replaces the default NoHat and gives one entry a variant other than 0, so a lost variant
    // would show.
    gear.SetItem("Helmet", 2);
    auto clone = gear.Clone();
    // Clothing was drawn at random, so equal text shows that the clone copied the choice and
    // didn't draw again.
    EXPECT_EQ(JsonSaveWriter::Write(*clone), JsonSaveWriter::Write(gear));
    ASSERT_NE(CrewEquipmentSetUp::From(*clone), nullptr);
    // The clone starts with an empty cache, so this also checks that it resolves to the same items
    // by itself.
    EXPECT_EQ(Worn(*CrewEquipmentSetUp::From(*clone)), Worn(gear));
}

TEST_F(CrewEquipmentTest, WornValuesAreWhatTheItemsAdd) {
    CrewEquipmentSetUp gear;
    gear.SetItem("Plate", 0);
    gear.SetItem("Helmet", 0);
    gear.SetItem("FastBoots", 0);
    // One set of values per worn item, in the order the items were set: Plate, Helmet, FastBoots.
    // Nothing is added up here.
    auto values = gear.GetWornGearValues();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_EQ(values[0].armorValue, 9);
    EXPECT_EQ(values[1].vacuumResistanceValue, 1);
    EXPECT_FLOAT_EQ(values[2].speedBoostValue, 0.05f);
}

TEST_F(CrewEquipmentTest, CatalogueLookups) {
    EXPECT_EQ(world.Gear().GetByName("Helmet")->GetCrewEquipmentType(), Slot::Headgear);
    // Helmet exists, but as headgear, so asking for it among boots finds nothing.
    EXPECT_EQ(world.Gear().GetByNameAndType(Slot::Boots, "Helmet"), nullptr);
    // Slot 5 is one past the holster slot, 4, and yields an empty list.
    EXPECT_TRUE(world.Gear().GetAllOfType(static_cast<Slot>(5)).empty());
    // Counts Suit, Overalls and Plate, so items that aren't defaults are included.
    EXPECT_EQ(world.Gear().GetAllOfType(Slot::Clothing, true).size(), 3u);
    ASSERT_NE(world.Gear().GetPresetByName("Trooper"), nullptr);
    // The highest need wins: 300 from Plate over 150 from Helmet, not their sum.
    EXPECT_EQ(world.Gear().GetPresetByName("Trooper")->GetResearchUnlock(), 300);
    EXPECT_EQ(world.Gear().GetPresetByName("Nobody"), nullptr);
}

TEST(CrewEquipmentCatalogueItem, SpeedBoostPercentRoundsHalvesToEvenInSinglePrecision) {
    CrewTestWorld world;
    struct Case {
        double boost;
        int32_t percent;
    };
    // 12.5 goes down to 12 and 37.5 up to 38, both to the even neighbour. Rounding halves away
    // from zero would give 13 for the first and 11 for 0.105.
    for (const Case& c :
         {Case{0.125, 12}, Case{0.375, 38}, Case{0.105, 10}, Case{0.115, 12}, Case{-0.05, -5}, Case{0.0, 0}}) {
        auto* item = world.Make<CrewEquipmentCatalogueItem>("Item", {{"m_speedBoostValue", c.boost}});
        EXPECT_EQ(item->GetSpeedBoostPercent(), c.percent) << c.boost;
    }
}

}  // namespace
