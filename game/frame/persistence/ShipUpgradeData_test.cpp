#include "game/frame/persistence/ShipUpgradeData.h"

#include <gtest/gtest.h>

#include <set>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/frame/testing/SaveDataTestWorld.h"

namespace {

using save_test::Read;
using save_test::Write;

// The main game mode with the ship layout it ships with.
class ShipUpgradeDataTest : public ::testing::Test {
protected:
    ShipUpgradeDataTest() {
        world.runtime.SetContent(&content);
        layout = content.Load<ShipUpgradeLayout>("ships/ShipUpgrades_Main.json");
        extra = content.Load<ShipUpgradeLayout>("ships/ShipUpgrades_MainStartingExtra.json");
        EXPECT_NE(layout, nullptr);
        EXPECT_NE(extra, nullptr);
        world.fields.Name("layout", layout);
        EXPECT_EQ(world.fields.Apply(*world.mode, {{"m_shipUpgradeLayout", "layout"}}), "");
    }

    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    save_test::CampaignWorld world;
    ShipUpgradeLayout* layout = nullptr;
    ShipUpgradeLayout* extra = nullptr;
};

TEST_F(ShipUpgradeDataTest, ANewShipGetsANameTheDefaultItemsAndTheirExtraSettings) {
    std::set<std::string> names, colours;
    for (int seed = 0; seed < 40; ++seed) {
        engine::SharedRandom::InitState(seed);
        ShipUpgradeData ship;
        ship.SetUpNewOrPatch();
        ASSERT_TRUE(ship.GetShipName());
        names.insert(*ship.GetShipName());
        for (const auto& slot : layout->GetSlots())
            EXPECT_EQ(ship.GetUpgrade(slot.m_slotReferenceName), slot.m_defaultItemName) << slot.m_slotReferenceName;
        EXPECT_EQ(ship.GetSlots().size(), layout->GetSlots().size());
        colours.insert(ship.GetExtraInfo("BaseTexture", "ColorSelection").value_or("none"));
        EXPECT_EQ(ship.GetExtraInfo("BaseTexture", "ColorCustom"), "false");
        EXPECT_EQ(ship.GetExtraInfo("MainText", "CustomText"), "false");
        EXPECT_EQ(ship.GetExtraInfo("Hull", "Flip"), std::nullopt);
    }
    // Without the language layer the keys stand for the names; four of them.
    EXPECT_EQ(names, (std::set<std::string>{"playership_default_name_0", "playership_default_name_1",
                                            "playership_default_name_2", "playership_default_name_3"}));
    EXPECT_EQ(colours, (std::set<std::string>{"0", "1", "2"})) << "a \"!\" value draws one of its pieces";
}

TEST_F(ShipUpgradeDataTest, PatchingKeepsWhatIsSetAndFillsOnlyEmptySlots) {
    ShipUpgradeData ship;
    Read(
        ship,
        R"({"m_shipUpgradeSlots":{"Hull":"ShipUpgrade_Hull_Mk3"},"m_shipUpgradeExtraData":{"BaseTexture":{"ColorSelection":"7"}},"m_shipName":"Mine"})");
    ship.SetUpNewOrPatch();
    EXPECT_EQ(*ship.GetShipName(), "Mine");
    EXPECT_EQ(ship.GetUpgrade("Hull"), "ShipUpgrade_Hull_Mk3");
    EXPECT_EQ(ship.GetUpgrade("Reactor"), "ShipUpgrade_Reactor_Mk1");
    EXPECT_NE(ship.GetExtraInfo("BaseTexture", "ColorSelection"), "7") << "an empty slot gets its defaults";
    ShipUpgradeData again(ship);
    again.SetUpNewOrPatch();
    EXPECT_EQ(Write(again), Write(ship)) << "a valid ship is left as it is";
}

TEST_F(ShipUpgradeDataTest, AnOverlayEquipsItsSlotsAndTheSavedFormIsObjectsBySlot) {
    ShipUpgradeData ship;
    ship.SetUpNewOrPatch();
    ship.SetUpgrade("Hull", "ShipUpgrade_Hull_Mk3", false);
    ship.ApplyOverlay(extra);
    ship.ApplyOverlay(layout);
    EXPECT_EQ(ship.GetUpgrade("Rack01"), "ShipUpgrade_Rack_FireSuppression");
    EXPECT_EQ(ship.GetUpgrade("Hull"), "ShipUpgrade_Hull_Mk1") << "an overlay replaces what is there";
    ship.ApplyOverlay(nullptr);

    const nlohmann::json json = nlohmann::json::parse(Write(ship));
    EXPECT_EQ(json["m_shipUpgradeSlots"]["Rack01"], "ShipUpgrade_Rack_FireSuppression");
    EXPECT_TRUE(json["m_shipUpgradeExtraData"]["MainText"].is_object());
    ShipUpgradeData copy;
    Read(copy, json.dump());
    EXPECT_EQ(Write(copy), Write(ship));
}

TEST_F(ShipUpgradeDataTest, ANewLiveryDrawsArtAndTextGroupsFromTheModesShipLayout) {
    std::set<std::string> nose, flank, mainText;
    for (int seed = 0; seed < 60; ++seed) {
        engine::SharedRandom::InitState(seed);
        ShipUpgradeData ship;
        ship.SetUpNewOrPatch();
        ship.SetNewLiverySettings(false);
        nose.insert(ship.GetUpgrade("ArtNose"));
        flank.insert(ship.GetUpgrade("ArtFlank"));
        mainText.insert(ship.GetUpgrade("MainText"));
        EXPECT_TRUE(ship.GetUpgrade("ArtNose") != "Livery_Art_None" || ship.GetUpgrade("ArtFlank") != "Livery_Art_None")
            << "at least one art group, seed " << seed;
        EXPECT_EQ(ship.GetSlots().size(), layout->GetSlots().size()) << "groups fill the layout's slots";
    }
    EXPECT_EQ(nose,
              (std::set<std::string>{"Livery_Art_None", "Livery_Art_Stripe", "Livery_Art_Star", "Livery_Art_Chevron"}));
    EXPECT_TRUE(flank.count("Livery_Art_Comet") && flank.count("Livery_Art_Chevron"));
    EXPECT_EQ(mainText, (std::set<std::string>{"Livery_Text_Plain", "Livery_Text_Stencil", "Livery_Text_Script"}));
}

TEST(ShipUpgradeLayoutTest, LiveryGroupsNeverShareASlotOrExceedTheSlotLimit) {
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    auto* layout = content.Load<ShipUpgradeLayout>("ships/ShipUpgrades_Main.json");
    ASSERT_NE(layout, nullptr);
    for (int seed = 0; seed < 200; ++seed) {
        engine::SharedRandom::InitState(seed);
        auto groups = layout->GetLiverySetGroups(1, 2, 3, false);
        ASSERT_FALSE(groups.empty());
        EXPECT_LE(groups.size(), 2u);
        std::multiset<std::string> slots;
        for (const auto* group : groups) slots.insert(group->m_slotReferences.begin(), group->m_slotReferences.end());
        EXPECT_LE(slots.size(), 3u);
        for (const std::string& slot : slots) EXPECT_EQ(slots.count(slot), 1u) << "seed " << seed;
    }
    EXPECT_TRUE(layout->IsFlipSlot("ArtNose"));
    EXPECT_FALSE(layout->IsFlipSlot("ArtFlank"));
    EXPECT_FALSE(layout->IsFlipSlot("NoSuchSlot"));
}

}  // namespace
