/*
 * Checks how dressing the crew moves stock and credits, and what the item and outfit lists
 * contain. The fixture builds a small catalogue and a save with 10000 credits; tests recruit
 * members who start with the cap on, equip them, and compare Spent and the stock with sums written
 * out from the prices. Changing a price or sort hint in the fixture therefore changes the expected
 * numbers below.
 */
#include "game/campaign/gear/CrewGearEquipping.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"

namespace {

using Slot = CrewEquipmentCatalogueItem::CrewEquipmentType;

class CrewGearEquipping : public ::testing::Test {
protected:
    CrewGearEquipping() {
        // Fields not named in extra are left at the item's defaults.
        auto item = [&](const std::string& name, const char* slot, nlohmann::json extra = nlohmann::json::object()) {
            extra["m_equipmentType"] = slot;
            return world.Make<CrewEquipmentCatalogueItem>(name, extra);
        };
        cap = item("Cap", "Headgear", {{"m_isDefaultItem", true}, {"m_price", 10}});
        helmet = item("Helmet", "Headgear", {{"m_price", 100}, {"m_sortHint", 2}});
        visor = item("Visor", "Headgear", {{"m_price", 40}, {"m_sortHint", 1}, {"m_canNotStoreExtras", true}});
        // Locked0, Locked1 and Locked2 need 300, 200 and 100 research and have hints 0, -1 and -2.
        // Their order of creation runs against the research order, so a listing that kept the
        // input order would fail.
        for (int i = 0; i < 3; ++i)
            locked.push_back(item("Locked" + std::to_string(i), "Headgear",
                                  {{"m_researchUnlockRequirement", 300 - 100 * i}, {"m_sortHint", -i}}));
        boots = item("Boots", "Boots", {{"m_price", 60}});
        gloves = item("Gloves", "Gloves", {{"m_price", 30}});
        auto preset = [&](const std::string& name, nlohmann::json items, int hint = 0) {
            return world.Make<CrewEquipmentCataloguePreset>(name, {{"m_presetItems", items}, {"m_sortHint", hint}});
        };
        outfit = preset("Outfit",
                        {{{"m_item", "Helmet"}, {"m_variantIndex", 1}}, {{"m_item", "Boots"}}, {{"m_item", "Gloves"}}});
        // The outfits are given no research need of their own. The last test expects them to be
        // locked through the item they hold, Locked2 with 100 and Locked0 with 300.
        lockedLow = preset("LockedLow", {{{"m_item", "Locked2"}}});
        lockedHigh = preset("LockedHigh", {{{"m_item", "Locked0"}}}, -5);
        plain = preset("Plain", {{{"m_item", "Cap"}}}, 3);
        auto* list = world.Make<CrewEquipmentMasterList>(
            "Gear", {{"m_headgearItems", {"Cap", "Helmet", "Visor", "Locked0", "Locked1", "Locked2"}},
                     {"m_bootsItems", {"Boots"}},
                     {"m_glovesItems", {"Gloves"}},
                     {"m_presets", {"Outfit", "LockedLow", "LockedHigh", "Plain"}}});
        world.Gear().SetMasterList(list);
        save.ModifyCredits(10000);
    }

    // The cap is set directly on the gear, so it costs nothing and leaves the stock alone. Members
    // are held by pointer, so the returned reference stays valid when more are recruited.
    CrewMemberData& Recruit() {
        save.GetAllCrew().push_back(std::make_unique<CrewMemberData>());
        CrewMemberData& member = *save.GetAllCrew().back();
        Gear(member).SetItem(cap, 0);
        return member;
    }
    static CrewEquipmentSetUp& Gear(CrewMemberData& member) { return *CrewEquipmentSetUp::From(member.GetEquipment()); }
    // Right only while the constructor's 10000 is the only credit a test receives.
    int32_t Spent() const { return 10000 - save.GetCredits(); }

    CrewTestWorld world;
    SaveData save;
    CrewEquipmentCatalogueItem* cap = nullptr;
    CrewEquipmentCatalogueItem* helmet = nullptr;
    CrewEquipmentCatalogueItem* visor = nullptr;
    std::vector<CrewEquipmentCatalogueItem*> locked;
    CrewEquipmentCatalogueItem* boots = nullptr;
    CrewEquipmentCatalogueItem* gloves = nullptr;
    CrewEquipmentCataloguePreset *outfit = nullptr, *lockedLow = nullptr, *lockedHigh = nullptr, *plain = nullptr;
};

// The first call buys the helmet for 100 and hands back the cap. The second finds the same helmet
// worn, so Swap answers false and only the variant moves, from 0 to 2.
TEST_F(CrewGearEquipping, ANewColourOfTheWornItemIsFreeAndChangesOnlyTheColour) {
    CrewMemberData& member = Recruit();
    crew_gear::EquipOn(save, member, *helmet, 0);
    EXPECT_EQ(Spent(), 100);
    EXPECT_EQ(save.GetNumberInStock("Cap"), 1) << "the item taken off is kept";
    crew_gear::EquipOn(save, member, *helmet, 2);
    EXPECT_EQ(Spent(), 100);
    EXPECT_EQ(Gear(member).GetItem(Slot::Headgear), helmet);
    EXPECT_EQ(Gear(member).GetVariantIndex(Slot::Headgear), 2);
    EXPECT_EQ(save.GetNumberInStock("Helmet"), 0);
    EXPECT_EQ(save.GetNumberInStock("Cap"), 1);
}

TEST_F(CrewGearEquipping, TheWholeCrewIsDressedFromStockFirstThenForCredits) {
    for (int i = 0; i < 6; ++i) Recruit();
    // The third member buys a helmet beforehand, so there is a wearer in the middle of the crew
    // and one cap in stock already. The balance is read after that purchase. Of the five still in
    // need, three use the stock and two pay 100 each, and their five caps bring the stock to 6.
    crew_gear::EquipOn(save, *save.GetAllCrew()[2], *helmet, 0);
    save.ModifyStock("Helmet", 3);
    const int32_t before = save.GetCredits();
    EXPECT_EQ(crew_gear::EquipAllPrice(save, *helmet), 2 * 100);
    crew_gear::EquipOnAll(save, *helmet, 0);
    EXPECT_EQ(before - save.GetCredits(), 2 * 100);
    EXPECT_EQ(save.GetNumberInStock("Helmet"), 0);
    EXPECT_EQ(save.GetNumberInStock("Cap"), 6) << "every old item, the first wearer's included";
    for (const auto& member : save.GetAllCrew()) EXPECT_EQ(Gear(*member).GetItem(Slot::Headgear), helmet);
    EXPECT_EQ(crew_gear::EquipAllPrice(save, *helmet), 0);
}

// Swap hands the visor back like any other item, so it is the save's stock that must refuse it.
// The five added at the start are refused as well, which is why the first visor costs 40. The
// total is 40 + 100 + 40 = 180.
TEST_F(CrewGearEquipping, GearThatCannotBeKeptNeverEntersTheStockAndAlwaysCostsItsPrice) {
    CrewMemberData& member = Recruit();
    save.ModifyStock("Visor", 5);
    crew_gear::EquipOn(save, member, *visor, 0);
    EXPECT_EQ(Spent(), 40);
    crew_gear::EquipOn(save, member, *helmet, 0);
    EXPECT_EQ(save.GetNumberInStock("Visor"), 0) << "taken off and lost";
    crew_gear::EquipOn(save, member, *visor, 0);
    EXPECT_EQ(Spent(), 40 + 100 + 40);
}

// With no members and 2 helmets in stock, EquipAllPrice works out 0 - 0 - 2; without its floor at
// zero the price would be -200.
TEST_F(CrewGearEquipping, AnEmptyCrewChangesNothing) {
    save.ModifyStock("Helmet", 2);
    crew_gear::EquipOnAll(save, *helmet, 1);
    EXPECT_EQ(Spent(), 0);
    EXPECT_EQ(save.GetNumberInStock("Helmet"), 2);
    EXPECT_EQ(crew_gear::EquipAllPrice(save, *helmet), 0);
}

TEST_F(CrewGearEquipping, ACategoryListsUnlockedItemsBySortHintThenTheTwoCheapestLockedOnes) {
    Recruit();
    // 50 research is below all three locked needs. Locked2 and Locked1 have negative hints and
    // would lead the list if hints counted for locked items; Locked0 is the third locked one and
    // is dropped.
    save.ModifyResearch(50);
    const auto listed = crew_gear::ListForCategory(save, world.Gear().GetAllOfType(Slot::Headgear));
    std::vector<std::string> names;
    std::vector<bool> lockedFlags;
    for (const auto& entry : listed) {
        names.push_back(entry.item->GetIdentifierName());
        lockedFlags.push_back(entry.locked);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Cap", "Visor", "Helmet", "Locked2", "Locked1"}));
    EXPECT_EQ(lockedFlags, (std::vector<bool>{false, false, false, true, true}));
}

// Setting gear directly changes what is worn without touching stock or credits. The full price is
// 190; wearing the helmet and boots takes off 160, and the gloves in stock cover the last 30.
TEST_F(CrewGearEquipping, AnOutfitWornInFullIsEquippedAndFreeAndOneUnwornItemInStockCostsNothing) {
    CrewMemberData& member = Recruit();
    EXPECT_FALSE(crew_gear::IsFullyEquipped(*outfit, member));
    EXPECT_EQ(crew_gear::CalculateCost(save, *outfit, member), 100 + 60 + 30);
    Gear(member).SetItem(helmet, 4);  // another colour than the outfit's still counts as worn
    Gear(member).SetItem(boots, 0);
    save.ModifyStock("Gloves", 1);
    EXPECT_EQ(crew_gear::CalculateCost(save, *outfit, member), 0);
    Gear(member).SetItem(gloves, 0);
    EXPECT_TRUE(crew_gear::IsFullyEquipped(*outfit, member));
    EXPECT_EQ(crew_gear::CalculateCost(save, *outfit, member), 0);
}

TEST_F(CrewGearEquipping, AnOutfitsStockIsItsScarcestItemAndTheCrewsCostCountsEachItemsStockOnce) {
    save.ModifyStock("Helmet", 2);
    save.ModifyStock("Gloves", 5);
    EXPECT_EQ(crew_gear::GetNumInStock(save, *outfit), 0) << "stocks 2, 0 and 5";
    for (int i = 0; i < 6; ++i) Recruit();
    // Helmets: 2 from stock, 4 bought; boots: 6 bought; gloves: all 5 in stock, 1 bought.
    EXPECT_EQ(crew_gear::CalculateCost(save, *outfit), 4 * 100 + 6 * 60 + 1 * 30);
}

// The helmet is worn from the start, so only boots and gloves are bought, for 90. For the crew of
// four, the three newcomers need everything: 300 for helmets, 120 for boots because one pair is in
// stock, and 90 for gloves. The stock gets only their three caps, since the first member's was
// replaced directly.
TEST_F(CrewGearEquipping, AnOutfitPutOnTwiceChangesNothingTheSecondTime) {
    CrewMemberData& member = Recruit();
    Gear(member).SetItem(helmet, 3);
    ASSERT_TRUE(crew_gear::EquipPresetOn(save, member, *outfit));
    EXPECT_EQ(Spent(), 60 + 30);
    EXPECT_EQ(Gear(member).GetVariantIndex(Slot::Headgear), 3) << "an item already worn keeps its colour";
    EXPECT_FALSE(crew_gear::EquipPresetOn(save, member, *outfit));
    EXPECT_EQ(Spent(), 60 + 30);

    for (int i = 0; i < 3; ++i) Recruit();
    save.ModifyStock("Boots", 1);
    ASSERT_TRUE(crew_gear::EquipPresetOnAll(save, *outfit));
    EXPECT_EQ(Spent(), 60 + 30 + 3 * 100 + 2 * 60 + 3 * 30);
    EXPECT_EQ(save.GetNumberInStock("Cap"), 3);
    EXPECT_FALSE(crew_gear::EquipPresetOnAll(save, *outfit));
    EXPECT_EQ(Spent(), 60 + 30 + 3 * 100 + 2 * 60 + 3 * 30);
}

TEST_F(CrewGearEquipping, OfTheLockedOutfitsOnlyTheOneNeedingTheLeastResearchIsListed) {
    Recruit();
    // LockedHigh is passed first and has the lowest hint, -5, so neither input order nor hint may
    // decide for locked outfits. Outfit comes before Plain by hint, 0 against 3.
    const auto listed = crew_gear::ListPresets(save, {lockedHigh, plain, lockedLow, outfit});
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].preset, outfit);
    EXPECT_EQ(listed[1].preset, plain);
    EXPECT_EQ(listed[2].preset, lockedLow);
    EXPECT_TRUE(listed[2].locked);
    EXPECT_FALSE(listed[0].locked || listed[1].locked);
}

}  // namespace
