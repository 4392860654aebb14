/*
 * Exercises the ship record against an in-memory catalogue and a small slot layout: filling and
 * mending slots, fitting items, overlays, the reset after a loss, liveries, colours, names and the
 * saved form. The fixture puts the catalogue on a game object, where the record's code finds it
 * through the scene slot, and hands the layout to the main mode. Each test then builds a ship,
 * either fresh or read from JSON text, runs one operation and checks the slots, the extra settings
 * or the written text. Random draws are repeated over many seeds, so that a check can cover the
 * whole set of outcomes. The colour and name tests need no slot layout and run without the
 * fixture.
 */
#include "game/frame/persistence/ShipUpgradeData.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/ShipUpgradeDataCatalogue.h"
#include "game/frame/startup/ShipUpgradeLayout.h"
#include "game/frame/testing/SaveDataTestWorld.h"

namespace {

using save_test::Read;
using save_test::Write;
using Category = ShipUpgradeItemBase::ShipUpgradeCategoryType;

// An item whose category, price and flip are fixed at construction, so that the tests can reckon
// ship values by hand.
class TestUpgrade : public ShipUpgradeItemBase {
public:
    TestUpgrade(const std::string& name, Category category, int32_t price, int32_t flip = 0)
        : m_category(category), m_price(price), m_flip(flip) {
        // The identifier name is read back from the asset's own name, so the name has to be set
        // here for GetIdentifierName to match the key in TestCatalogue.
        SetName(name);
    }
    std::string GetIdentifierName() const override { return GetName(); }
    // Does nothing, because TestCatalogue::Add is what puts an item into the map.
    void AddToCatalogue() override {}
    Category GetCategoryType() const override { return m_category; }
    int32_t GetPrice() const override { return m_price; }
    int32_t GetFlipInFlipSlotNumber() const override { return m_flip; }

private:
    Category m_category;
    int32_t m_price;
    int32_t m_flip;
};

// It is a component so that it can sit on a game object and be switched off with it, and a
// ShipUpgradeDataCatalogue so that ShipUpgradeDataCatalogue::Find returns it while it is active.
class TestCatalogue : public engine::Component, public ShipUpgradeDataCatalogue {
public:
    // Owns the items; the pointers that Add and FindUpgrade hand out last as long as the entry
    // does.
    std::map<std::string, std::unique_ptr<TestUpgrade>> items;
    // One text colour per colour group, so the size of this list is also the group count.
    std::vector<engine::Color> textColours;

    // Adding a name a second time replaces the entry and destroys the earlier item, so a pointer
    // kept from the first call must not be used afterwards.
    TestUpgrade* Add(const std::string& name, Category category, int32_t price, int32_t flip = 0) {
        return (items[name] = std::make_unique<TestUpgrade>(name, category, price, flip)).get();
    }
    ShipUpgradeItemBase* FindUpgrade(const std::string& name) override {
        auto it = items.find(name);
        return it == items.end() ? nullptr : it->second.get();
    }
    int32_t GetColourGroupCount() override { return static_cast<int32_t>(textColours.size()); }
    engine::Color GetColourGroupDefaultTextColor(int32_t index) override {
        return textColours.at(static_cast<size_t>(index));
    }
};

// The main mode with a small ship: systems, racks, a base texture, flipping art and a text, and
// a catalogue that knows its items.
class ShipUpgradeDataTest : public ::testing::Test {
protected:
    // Builds the world in dependency order: the catalogue and its items first, then the layout
    // that names those items, and last the mode's reference to the layout. Apply returns an empty
    // text on success, so a mistyped field in the JSON shows up as a failed expectation.
    ShipUpgradeDataTest() {
        engine::Scene* scene = world.runtime.FindGameObject("SystemPrefab")->GetScene();
        // Created in the scene of SystemPrefab so that it counts among the loaded objects the
        // scene slot searches.
        catalogue = world.runtime.CreateGameObject("Catalogue", scene)->AddComponent<TestCatalogue>();
        catalogue->Add("Hull1", Category::HullPlating, 1000);
        catalogue->Add("Hull2", Category::HullPlating, 2500);
        catalogue->Add("Reactor1", Category::Reactor, 1000);
        catalogue->Add("RackEmpty", Category::EquipmentRackSlot, 0);
        catalogue->Add("RackArmoury", Category::EquipmentRackSlot, 1500);
        catalogue->Add("Base", Category::BaseTexture, 0);
        catalogue->Add("ArtNone", Category::Livery, 0);
        // The one item with a flip of its own. ArtNone keeps 0, so the two together tell an item's
        // flip from a slot's default.
        catalogue->Add("ArtStar", Category::Livery, 0, 2);
        catalogue->Add("TextPlain", Category::LiveryText, 0);
        catalogue->Add("TextBold", Category::LiveryText, 0);
        catalogue->textColours = {engine::Color(1, 0, 0), engine::Color(0, 1, 0), engine::Color(0, 0, 1)};
        // The slots cover the different kinds of default: plain systems, racks, a base texture
        // with a drawn colour selection, art that flips by default and a text. ArtStar is the
        // nose's default while the livery group offers ArtNone, which lets a test see whether a
        // new livery was drawn.
        EXPECT_EQ(world.fields.Apply(layout, nlohmann::json::parse(R"({
            "m_maxShipNames": 16,
            "m_shipUpgradeSlots": [
              {"m_slotReferenceName": "Hull", "m_category": "HullPlating", "m_defaultItemName": "Hull1"},
              {"m_slotReferenceName": "Reactor", "m_category": "Reactor", "m_defaultItemName": "Reactor1"},
              {"m_slotReferenceName": "Rack01", "m_category": "EquipmentRackSlot", "m_defaultItemName": "RackEmpty"},
              {"m_slotReferenceName": "Rack02", "m_category": "EquipmentRackSlot", "m_defaultItemName": "RackEmpty"},
              {"m_slotReferenceName": "BaseTexture", "m_category": "BaseTexture", "m_defaultItemName": "Base",
               "m_defaultAdditionalKeys": ["ColorSelection", "!pick_0_1", "ColorCustom", "false", "Color1", "#112233"]},
              {"m_slotReferenceName": "ArtNose", "m_category": "Livery", "m_defaultItemName": "ArtStar",
               "m_defaultFlipSlot": true},
              {"m_slotReferenceName": "MainText", "m_category": "LiveryText", "m_defaultItemName": "TextPlain",
               "m_defaultAdditionalKeys": ["CustomText", "false"]}
            ],
            "m_liverySetGroups": [{"m_slotReferences": ["ArtNose"], "m_randomItemsNonMatchingNames": ["ArtNone"]}],
            "m_liverySetGroupsText": [{"m_slotReferences": ["MainText"], "m_randomItemsMustMatchNames": ["TextBold"]}]
        })")),
                  "");
        // The name has to be registered before the next Apply, which refers to the layout by that
        // name.
        world.fields.Name("layout", &layout);
        EXPECT_EQ(world.fields.Apply(*world.mode, {{"m_shipUpgradeLayout", "layout"}}), "");
    }

    // An overlay asset of the given slots (JSON array of slot objects).
    std::unique_ptr<ShipUpgradeLayout> Overlay(const std::string& slots) {
        // The slots text is pasted into a larger object, so it must be a complete JSON array
        // including its brackets. The caller owns the overlay and must keep it alive while the raw
        // pointer from get() is in use.
        auto overlay = std::make_unique<ShipUpgradeLayout>();
        EXPECT_EQ(world.fields.Apply(*overlay, nlohmann::json::parse("{\"m_shipUpgradeSlots\": " + slots + "}")), "");
        return overlay;
    }

    save_test::CampaignWorld world;
    // Set from AddComponent in the constructor; the fixture never deletes it.
    TestCatalogue* catalogue = nullptr;
    ShipUpgradeLayout layout;
};

// Two hundred seeds are enough here for all sixteen names and both colour selections to turn up at
// least once. The sets collect what was drawn, and the slot checks inside the loop must hold for
// each seed.
TEST_F(ShipUpgradeDataTest, ANewShipGetsANameAndEverySlotItsDefaultItemFlipAndExtraSettings) {
    std::set<std::string> names, colours;
    for (int seed = 0; seed < 200; ++seed) {
        engine::SharedRandom::InitState(seed);
        ShipUpgradeData ship;
        ship.SetUpNewOrPatch();
        names.insert(ship.GetShipName());
        for (const auto& slot : layout.GetSlots())
            EXPECT_EQ(ship.GetUpgradeName(slot.m_slotReferenceName), slot.m_defaultItemName);
        // A missing setting enters the set as "none" and so fails the comparison after the loop.
        colours.insert(ship.GetExtraInfo("BaseTexture", "ColorSelection").value_or("none"));
        EXPECT_EQ(ship.GetExtraInfo("ArtNose", "Flip"), "2") << "art in a flip slot takes its own flip";
        // A hull is no livery art, so its slot gets no Flip heading at all, which differs from a
        // heading of "0".
        EXPECT_EQ(ship.GetExtraInfo("Hull", "Flip"), std::nullopt);
        EXPECT_TRUE(ship.RequiresLiveryRefresh() && ship.RequiresPhotoRefresh());
    }
    // Without the language layer the keys stand for the names: all sixteen are drawn.
    EXPECT_EQ(names.size(), 16u);
    // Names are numbered from 0, so with m_maxShipNames at 16 the last one is number 15.
    EXPECT_TRUE(names.count("playership_default_name_15"));
    // The default "!pick_0_1" splits into "!pick", "0" and "1"; the first piece is never drawn.
    EXPECT_EQ(colours, (std::set<std::string>{"0", "1"})) << "a \"!\" value draws one of the pieces after the first";
}

// What loading a saved ship makes of one slot.
struct PatchCase {
    const char* what;
    const char* saved;  // the saved record
    const char* slot;
    const char* item;
    const char* heading;
    const char* value;  // nullptr: the heading is missing
};

class ShipUpgradeDataPatchTest : public ShipUpgradeDataTest, public ::testing::WithParamInterface<PatchCase> {};

// Reads a saved record, patches it and looks at one slot and one heading of the result. The checks
// after that hold for all cases: the name survives, the layout's slots hold known items, and
// nothing is logged as an error even when an item had to be replaced.
TEST_P(ShipUpgradeDataPatchTest, LoadingASavedShipMendsOnlyWhatTheGameCannotUse) {
    const PatchCase& c = GetParam();
    engine::LogCapture log;
    ShipUpgradeData ship;
    Read(ship, c.saved);
    ship.SetUpNewOrPatch();
    EXPECT_EQ(ship.GetUpgradeName(c.slot), c.item);
    const std::optional<std::string> value = ship.GetExtraInfo(c.slot, c.heading);
    // The null test comes first because comparing a string with a null pointer is undefined; null
    // stands for a heading that must be absent.
    if (c.value)
        EXPECT_EQ(value, c.value);
    else
        EXPECT_EQ(value, std::nullopt);
    EXPECT_EQ(ship.GetShipName(), "Mine") << "a saved name is kept";
    for (const auto& slot : layout.GetSlots())
        EXPECT_NE(catalogue->FindUpgrade(ship.GetUpgradeName(slot.m_slotReferenceName)), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);

    // Patching must settle in one pass. The second pass runs on a copy, whose counters start at
    // zero; the written texts can still match because no saved record in the cases carries
    // statistics.
    ShipUpgradeData again(ship);
    again.SetUpNewOrPatch();
    EXPECT_EQ(Write(again), Write(ship)) << "a mended ship is left as it is";
}

// The cases separate three situations. A slot missing from the record takes its default item and
// settings. An unknown item is replaced, but saved settings of that slot are kept and not topped
// up: with just Color2 saved, Color1 stays missing. An unreadable colour is replaced on its own,
// by the slot's default or else by white, while a short form such as "#abc" is readable and stays
// as written. Tests are named by index because gtest allows no spaces or punctuation in parameter
// names.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShipUpgradeDataPatchTest,
    ::testing::Values(PatchCase{"missing slot: its default item",
                                R"({"m_shipName":"Mine","m_shipUpgradeSlots":{"Hull":"Hull2"}})", "Reactor", "Reactor1",
                                "Flip", nullptr},
                      PatchCase{"missing art slot: the default flip",
                                R"({"m_shipName":"Mine","m_shipUpgradeSlots":{}})", "ArtNose", "ArtStar", "Flip", "2"},
                      PatchCase{"missing slot: its default extra settings", R"({"m_shipName":"Mine"})", "BaseTexture",
                                "Base", "Color1", "#112233"},
                      PatchCase{"a known item stays", R"({"m_shipName":"Mine","m_shipUpgradeSlots":{"Hull":"Hull2"}})",
                                "Hull", "Hull2", "Flip", nullptr},
                      PatchCase{"an unknown item: the default, extra settings kept",
                                R"({"m_shipName":"Mine","m_shipUpgradeSlots":{"BaseTexture":"Dropped"},
                      "m_shipUpgradeExtraData":{"BaseTexture":{"ColorSelection":"4","Color2":"#ABCDEF"}}})",
                                "BaseTexture", "Base", "ColorSelection", "4"},
                      PatchCase{"an unknown item keeps headings the defaults lack",
                                R"({"m_shipName":"Mine","m_shipUpgradeSlots":{"BaseTexture":"Dropped"},
                      "m_shipUpgradeExtraData":{"BaseTexture":{"Color2":"#ABCDEF"}}})",
                                "BaseTexture", "Base", "Color1", nullptr},
                      PatchCase{"an extra setting of a slot the layout lacks is kept",
                                R"({"m_shipName":"Mine","m_shipUpgradeExtraData":{"Old":{"Text":"x"}}})", "Old", "",
                                "Text", "x"},
                      PatchCase{"an unreadable colour: the slot's default colour",
                                R"({"m_shipName":"Mine","m_shipUpgradeSlots":{"BaseTexture":"Base"},
                      "m_shipUpgradeExtraData":{"BaseTexture":{"Color1":"#12345G","Color2":"#ABCDEF"}}})",
                                "BaseTexture", "Base", "Color1", "#112233"},
                      PatchCase{"an unreadable colour without a default: white",
                                R"({"m_shipName":"Mine","m_shipUpgradeSlots":{"BaseTexture":"Base"},
                      "m_shipUpgradeExtraData":{"BaseTexture":{"Color2":"red"}}})",
                                "BaseTexture", "Base", "Color2", "#FFFFFF"},
                      PatchCase{"a readable colour stays",
                                R"({"m_shipName":"Mine","m_shipUpgradeSlots":{"BaseTexture":"Base"},
                      "m_shipUpgradeExtraData":{"BaseTexture":{"Color2":"#abc"}}})",
                                "BaseTexture", "Base", "Color2", "#abc"}),
    [](const ::testing::TestParamInfo<PatchCase>& info) { return "Case" + std::to_string(info.index); });

// Hull names an unknown item, Reactor a known one, and MainText has two bad colours. The expected
// counts are therefore 1, 0 and 1, as mending reports by slot and not by setting.
TEST_F(ShipUpgradeDataTest, EachMendedSlotIsLoggedOnceAndAShipWithoutNameGetsOne) {
    engine::LogCapture log;
    ShipUpgradeData ship;
    Read(ship, R"({"m_shipUpgradeSlots":{"Hull":"Gone","Reactor":"Reactor1"},
                   "m_shipUpgradeExtraData":{"MainText":{"Color1":"bad","Color2":"worse"}}})");
    ship.SetUpNewOrPatch();
    size_t hull = 0, text = 0, reactor = 0;
    for (const auto& line : log.GetLines()) {
        // The comparison adds 0 or 1, so a line counts once even if it names the slot twice.
        hull += line.message.find("Slot Hull") != std::string::npos;
        text += line.message.find("Slot MainText") != std::string::npos;
        reactor += line.message.find("Slot Reactor") != std::string::npos;
    }
    EXPECT_EQ(hull, 1u);
    EXPECT_EQ(text, 1u) << "two bad colours of one slot, one line";
    EXPECT_EQ(reactor, 0u);
    // A result of 0 from rfind with position 0 means that the name starts with this prefix; the
    // number after it is random.
    EXPECT_EQ(ship.GetShipName().rfind("playership_default_name_", 0), 0u);
}

// Slots, extra settings and name are carried over by a copy, while the mission counters and the
// two refresh requests are not. Copy construction and assignment are both checked, since each
// could go wrong alone.
TEST_F(ShipUpgradeDataTest, ACopySharesNoMapAndStartsWithZeroCounters) {
    ShipUpgradeData ship;
    ship.SetUpNewOrPatch();
    ship.SetShipName("Original");
    ship.GetShipStatistics().GetMissionsSuccessful().Set(4);
    ShipUpgradeData copy(ship);
    EXPECT_EQ(copy.GetSlots(), ship.GetSlots());
    EXPECT_EQ(copy.GetExtraData(), ship.GetExtraData());
    EXPECT_EQ(copy.GetShipName(), "Original");
    EXPECT_EQ(copy.GetShipStatistics().GetMissionsSuccessful().Get(), 0);
    EXPECT_FALSE(copy.RequiresLiveryRefresh() || copy.RequiresPhotoRefresh());
    // Changes one entry in each of the copy's maps; the original must still show the old values,
    // which it would not if a map were shared.
    copy.SetExtraInfo("ArtNose", "Flip", "3");
    copy.SetUpgrade("Hull", catalogue->FindUpgrade("Hull2"), false);
    EXPECT_EQ(ship.GetExtraInfo("ArtNose", "Flip"), "2");
    EXPECT_EQ(ship.GetUpgradeName("Hull"), "Hull1");
    ShipUpgradeData assigned;
    assigned = ship;
    EXPECT_EQ(assigned.GetShipStatistics().GetMissionsSuccessful().Get(), 0);
    // The zero belongs to the target alone: being copied and assigned from leaves the source's
    // count of 4 in place.
    EXPECT_EQ(ship.GetShipStatistics().GetMissionsSuccessful().Get(), 4);
}

// The flip written depends on both the item and the slot. ArtStar has flip 2 and gets "2" in a
// slot that flips by default but "0" elsewhere; ArtNone gets "0" even in a flipping slot. Items
// that are not livery art leave the heading unset. The slot name used here is in no layout, so
// SetUpgrade does not need the layout to know a slot.
TEST_F(ShipUpgradeDataTest, FittingLiveryArtWritesItsFlipAndOtherItemsLeaveItAlone) {
    struct Case {
        const char* item;
        bool defaultFlip;
        std::optional<std::string> flip;
    };
    for (const Case& c :
         {Case{"ArtStar", false, "0"}, Case{"ArtStar", true, "2"}, Case{"ArtNone", true, "0"},
          Case{"TextBold", true, std::nullopt}, Case{"Base", true, std::nullopt}, Case{"Hull2", true, std::nullopt}}) {
        ShipUpgradeData ship;
        ship.SetUpgrade("Slot", catalogue->FindUpgrade(c.item), c.defaultFlip);
        EXPECT_EQ(ship.GetUpgradeName("Slot"), c.item);
        EXPECT_EQ(ship.GetExtraInfo("Slot", "Flip"), c.flip) << c.item << " " << c.defaultFlip;
    }
    // Captures from here on, so that the error for the unknown slot is looked for among the
    // messages of the last calls.
    engine::LogCapture log;
    ShipUpgradeData ship;
    ship.SetUpgrade("Slot", nullptr, false);
    EXPECT_TRUE(ship.GetSlots().empty()) << "no item, nothing fitted";
    EXPECT_EQ(ship.GetUpgrade("Nothing"), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Slot reference Nothing is bad, or data is empty"));
}

// Hull2 at 2500 and Reactor1 at 1000 make 3500. The unknown rack item adds nothing, and its slot
// gives nullptr although the record still holds a name for it.
TEST_F(ShipUpgradeDataTest, TheValueCountsOnlyItemsTheCatalogueKnows) {
    ShipUpgradeData ship;
    Read(ship, R"({"m_shipUpgradeSlots":{"Hull":"Hull2","Reactor":"Reactor1","Rack01":"Gone"}})");
    EXPECT_EQ(ship.GetCurrentValue(), 3500);
    EXPECT_EQ(ship.GetUpgrade("Rack01"), nullptr);
}

// The value-bounded overlay: a ship worth 7000 (Hull 250 + Reactor 5750 + Engines 1000), an
// overlay of Engines at a price and the Reactor it has (worth 8000 with the 2250 engine), maximum
// value 10000 at 0.825, 55 % of the overlay's value less 6000 credits: the target is 8250, and
// only a gain that stays below it is taken.
struct OverlayCase {
    // Price of the engine the overlay offers; the gain is this less the 1000 of the engine already
    // fitted.
    int32_t enginePrice;
    // Total value before the overlay. It must be at least 6750, since the hull takes whatever the
    // reactor and the old engine leave over.
    int32_t startValue;
    bool enginesFitted;
};

class ShipUpgradeDataOverlayTest : public ShipUpgradeDataTest, public ::testing::WithParamInterface<OverlayCase> {};

// Fits three items whose prices add up to startValue, applies the overlay and checks whether the
// engine changed. The gain has to keep the ship strictly below the target: 7000 + 1250 = 8250 is
// refused and 7000 + 1249 = 8249 is taken.
TEST_P(ShipUpgradeDataOverlayTest, AValueBoundedOverlayStopsShortOfItsTarget) {
    const OverlayCase& c = GetParam();
    // The hull makes up the difference: 250 for a start of 7000 and 1500 for a start of 8250.
    catalogue->Add("HullCheap", Category::HullPlating, c.startValue - 5750 - 1000);
    catalogue->Add("ReactorBig", Category::Reactor, 5750);
    catalogue->Add("EngineOld", Category::Engine, 1000);  // so the gain is the new engine's price less 1000
    catalogue->Add("Engine", Category::Engine, c.enginePrice);
    ShipUpgradeData ship;
    ship.SetUpgrade("Hull", catalogue->FindUpgrade("HullCheap"), false);
    ship.SetUpgrade("Reactor", catalogue->FindUpgrade("ReactorBig"), false);
    ship.SetUpgrade("Engines", catalogue->FindUpgrade("EngineOld"), false);
    // An assertion and not an expectation, because the results below mean nothing if the start
    // value is off.
    ASSERT_EQ(ship.GetCurrentValue(), c.startValue);
    // The whole record as text, so that a refused engine can be shown to have left the other slots
    // and settings alone as well.
    const std::string before = Write(ship);
    // ReactorBig is already fitted, so this entry cannot change the record whether it is taken or
    // not. The Shields entry names an item that has no catalogue entry and so no price.
    auto overlay = Overlay(R"([{"m_slotReferenceName": "Engines", "m_defaultItemName": "Engine"},
                               {"m_slotReferenceName": "Reactor", "m_defaultItemName": "ReactorBig"},
                               {"m_slotReferenceName": "Shields", "m_defaultItemName": "NotInTheCatalogue"}])");
    // The first bound is 10000 × 0.825 = 8250. The overlay's share, 8000 × 0.55 = 4400 even before
    // credits count, lies below that, so the first bound sets the target.
    ship.ApplyOverlay(overlay.get(), 10000, 0.825f, 0.55f, 6000);
    EXPECT_EQ(ship.GetUpgradeName("Engines"), c.enginesFitted ? "Engine" : "EngineOld");
    EXPECT_EQ(ship.GetUpgradeName("Shields"), "") << "a default the catalogue lacks is no candidate";
    if (!c.enginesFitted) {
        EXPECT_EQ(Write(ship), before);
    }
}

// The first two cases sit on either side of the limit, one credit apart. The last lowers the
// ship's value by 500, which also stays below the target.
INSTANTIATE_TEST_SUITE_P(Cases, ShipUpgradeDataOverlayTest,
                         ::testing::Values(OverlayCase{2250, 7000, false},  // gain 1250 reaches 8250
                                           OverlayCase{2249, 7000, true},   // gain 1249 stays below
                                           OverlayCase{2000, 8250, false},  // already at the target
                                           OverlayCase{500, 7000, true}));  // a loss qualifies too

// With no bounds given, price plays no part and both defaults go in. The reactor shows that slots
// the overlay does not mention keep their item.
TEST_F(ShipUpgradeDataTest, ThePlainOverlayFitsEveryDefaultOfItsSlots) {
    ShipUpgradeData ship;
    ship.SetUpNewOrPatch();
    auto overlay = Overlay(R"([{"m_slotReferenceName": "Rack01", "m_defaultItemName": "RackArmoury"},
                               {"m_slotReferenceName": "Hull", "m_defaultItemName": "Hull2"}])");
    ship.ApplyOverlay(overlay.get());
    EXPECT_EQ(ship.GetUpgradeName("Rack01"), "RackArmoury");
    EXPECT_EQ(ship.GetUpgradeName("Hull"), "Hull2");
    EXPECT_EQ(ship.GetUpgradeName("Reactor"), "Reactor1");
}

// The lost ship holds a known rack item, an unknown one, a costly reactor and other art, so that
// each rule of the reset has something to act on: known rack items are kept, systems fall back to
// the layout's defaults, the default ship's overlay is applied within its value bound, and name,
// livery and counters start afresh.
TEST_F(ShipUpgradeDataTest, AfterALossKnownRackItemsStayAndTheRestStartsFromTheDefaults) {
    // Known to the catalogue but no rack item, so it raises the lost ship's value and must still
    // not be carried over.
    catalogue->Add("ReactorGold", Category::Reactor, 4000);
    SaveData save;
    save.ModifyCredits(100);
    ShipUpgradeData& lost = save.GetShipUpgradeData();
    Read(lost, R"({"m_shipName":"Lost","m_shipUpgradeSlots":{"Hull":"Hull2","Rack01":"RackArmoury","Rack02":"Gone",
                   "Reactor":"ReactorGold","ArtNose":"ArtNone"}})");
    lost.GetShipStatistics().GetMissionsFailed().Set(3);
    auto defaultShip = Overlay(R"([{"m_slotReferenceName": "Hull", "m_defaultItemName": "Hull2"}])");
    ShipUpgradeData::ResetAfterLoss(save, defaultShip.get());
    // Asked for again after the reset, so that the checks look at the record the save now holds.
    const ShipUpgradeData& ship = save.GetShipUpgradeData();
    // The lost ship's value is Hull2 2500 + RackArmoury 1500 + ReactorGold 4000 = 8000, and 0.825
    // of that is 6600. The new ship is worth 1000 + 1000 + 1500 = 3500, or 5000 with Hull2, which
    // stays below.
    EXPECT_EQ(ship.GetUpgradeName("Rack01"), "RackArmoury");
    EXPECT_EQ(ship.GetUpgradeName("Rack02"), "RackEmpty") << "an item the catalogue dropped is not carried over";
    // Lost value 8000, so the target is 6600: the new ship with its rack (3500) takes the default
    // ship's hull (gain 1500).
    EXPECT_EQ(ship.GetUpgradeName("Hull"), "Hull2");
    EXPECT_EQ(ship.GetUpgradeName("Reactor"), "Reactor1");
    EXPECT_NE(ship.GetShipName(), "Lost");
    // The layout gives MainText no default Color1, so its presence shows that a livery was drawn.
    EXPECT_EQ(ship.GetExtraInfo("MainText", "Color1").has_value(), true) << "a new livery";
    EXPECT_EQ(save.GetShipUpgradeData().GetShipStatistics().GetMissionsFailed().Get(), 0);
}

// Compares the two kinds of ship over thirty seeds each: a player's ship draws from all three
// colour groups, a non-player ship ends up with the last one, index 2.
TEST_F(ShipUpgradeDataTest, ANewLiveryDrawsGroupsAndAColourGroupWhoseTextColourTheTextsTake) {
    for (bool npc : {false, true}) {
        std::set<std::string> picked;
        for (int seed = 0; seed < 30; ++seed) {
            engine::SharedRandom::InitState(seed);
            ShipUpgradeData ship;
            ship.SetUpNewOrPatch();
            ship.SetNewLiverySettings(npc);
            // ArtNone is the one candidate of the group that holds this slot, so the draw has a
            // single possible outcome, and it differs from the default ArtStar.
            EXPECT_EQ(ship.GetUpgradeName("ArtNose"), "ArtNone");
            EXPECT_EQ(ship.GetExtraInfo("ArtNose", "Flip"), "0") << "drawn art in a flip slot takes the item's flip";
            // The argument is the number of colour groups, which matches the three text colours of
            // the fixture's catalogue.
            const int32_t index = ship.GetColourSelection(3);
            picked.insert(std::to_string(index));
            const std::string text = ShipUpgradeData::ColourToText(catalogue->textColours[static_cast<size_t>(index)]);
            // The three extra texts are not in the layout, yet they take the group's text colour
            // just as MainText does.
            for (const char* slot : {"MainText", "ExtraText01", "ExtraText02", "ExtraText03"})
                EXPECT_EQ(ship.GetExtraInfo(slot, "Color1"), text) << slot;
        }
        const std::set<std::string> expected = npc ? std::set<std::string>{"2"} : std::set<std::string>{"0", "1", "2"};
        EXPECT_EQ(picked, expected);
    }
}

// Whole numbers wrap round into the range 0 to groups - 1, negative ones included: -3 of 5 gives 2
// and 7 of 5 gives 2. Text that is no whole number, a missing setting and a group count of zero
// give 0. The value 99999999999 does not fit 32 bits and must still wrap exactly, to 4 of 7.
TEST(ShipUpgradeDataColours, TheColourSelectionIsAlwaysAnIndexIntoTheGroups) {
    struct Case {
        std::optional<std::string> saved;
        int32_t groups;
        int32_t index;
    };
    for (const Case& c : {Case{"-3", 5, 2}, Case{"7", 5, 2}, Case{"4", 5, 4}, Case{"-5", 5, 0}, Case{"x", 5, 0},
                          Case{"", 5, 0}, Case{"3.5", 5, 0}, Case{std::nullopt, 5, 0}, Case{"-1", 1, 0},
                          Case{"99999999999", 7, 99999999999 % 7}, Case{"2", 0, 0}}) {
        ShipUpgradeData ship;
        // Without a saved value the heading is left out altogether, which is a different case from
        // an empty text.
        if (c.saved) ship.SetExtraInfo("BaseTexture", "ColorSelection", *c.saved);
        EXPECT_EQ(ship.GetColourSelection(c.groups), c.index) << c.saved.value_or("none") << " of " << c.groups;
    }
}

TEST(ShipUpgradeDataColours, ColoursAreWrittenAsUpperCaseHexAndUnreadableOnesReadAsWhite) {
    EXPECT_EQ(ShipUpgradeData::ColourToText(engine::Color(1, 0.5f, 0)), "#FF8000");
    EXPECT_EQ(ShipUpgradeData::ColourToText(engine::Color(2, -1, 0.1f)), "#FF001A");
    ShipUpgradeData ship;
    struct Case {
        const char* text;
        engine::Color colour;
    };
    for (const Case& c :
         {Case{"#FF8000", engine::Color(1, 128 / 255.0f, 0)}, Case{"#f80", engine::Color(1, 136 / 255.0f, 0)},
          Case{"#00000080", engine::Color(0, 0, 0, 128 / 255.0f)}, Case{"FF8000", engine::Color::White},
          Case{"#FF80", engine::Color::White}, Case{"#GG0000", engine::Color::White}, Case{"", engine::Color::White}}) {
        ship.SetExtraInfo("BaseTexture", "Color1", c.text);
        EXPECT_TRUE(engine::Color::ApproximatelyEqual(ship.GetColour("BaseTexture", "Color1"), c.colour)) << c.text;
    }
    // A slot with no settings reads as white too, so callers need no check of their own.
    EXPECT_TRUE(engine::Color::ApproximatelyEqual(ship.GetColour("None", "Color1"), engine::Color::White));
}

// The suffix is the number of earlier uses, not the number of this ship: the first ship has none
// and the second is "I" or "1". It is written up to 1000 and left off from 1001 on, in both kinds
// of numerals.
TEST(ShipUpgradeDataNames, ANonPlayerShipNameCountsEarlierUsesInTheLanguagesNumerals) {
    struct Case {
        int earlierUses;
        bool roman;
        const char* name;
    };
    for (const Case& c : {Case{0, true, "Vanguard"}, Case{1, true, "Vanguard I"}, Case{2, true, "Vanguard II"},
                          Case{2, false, "Vanguard 2"}, Case{1000, true, "Vanguard M"}, Case{1001, true, "Vanguard"},
                          Case{1001, false, "Vanguard"}}) {
        // A new world for each case, so that the numeral setting of one does not carry over into
        // the next.
        save_test::CampaignWorld world;
        world.runtime.FindGameObject("SystemPrefab")->GetComponent<crew_test::KeyEchoText>()->allowRomanNumerals =
            c.roman;
        SaveData save;
        for (int i = 0; i < c.earlierUses; ++i) save.AddInitialShipName("Vanguard");
        ShipUpgradeData ship;
        ship.SetShipNameNew("Vanguard", save);
        EXPECT_EQ(ship.GetShipName(), c.name) << c.earlierUses << (c.roman ? " roman" : " digits");
        // Naming a ship also records the use, which is how the next ship of that name gets a
        // higher number.
        EXPECT_EQ(save.GetNumberOfTimesInitialShipNameUsed("Vanguard"), c.earlierUses + 1);
    }
    ShipUpgradeData ship;
    // An empty name falls back to the first default name, with no random draw.
    ship.SetShipName("");
    EXPECT_EQ(ship.GetShipName(), "playership_default_name_0");
}

// Writes a ship that has items, a livery and a counter, checks the form of the text, and then
// reads it back and writes it again. Equal texts show that nothing was lost or reordered.
TEST_F(ShipUpgradeDataTest, TheSavedFormIsObjectsBySlotInMapOrderAndReadsBackTheSame) {
    ShipUpgradeData ship;
    ship.SetUpNewOrPatch();
    ship.SetNewLiverySettings(false);
    // A count other than zero, because a lost counter would read back as zero and go unnoticed.
    ship.GetShipStatistics().GetMissionsSuccessful().Set(2);
    const std::string text = Write(ship);
    const nlohmann::json json = nlohmann::json::parse(text);
    EXPECT_EQ(json["m_shipUpgradeSlots"]["ArtNose"], "ArtNone");
    EXPECT_EQ(json["m_shipUpgradeExtraData"]["BaseTexture"]["ColorCustom"], "false");
    EXPECT_EQ(json["m_shipStatistics"]["m_MissionsSuccessful"]["m_stat"], 2);
    // Order is checked in the text itself, since the parsed json object sorts its keys and would
    // hide the order they were written in.
    EXPECT_LT(text.find("\"ArtNose\""), text.find("\"BaseTexture\"")) << "slots in map order";
    EXPECT_LT(text.find("\"BaseTexture\""), text.find("\"Hull\""));
    ShipUpgradeData read;
    Read(read, text);
    EXPECT_EQ(Write(read), text);
    ShipUpgradeData empty;
    // An empty record is valid input: both maps stay empty and the counters are zero.
    Read(empty, "{}");
    EXPECT_TRUE(empty.GetSlots().empty() && empty.GetExtraData().empty());
    EXPECT_EQ(empty.GetShipStatistics().GetMissionsFailed().Get(), 0);
}

// The record lacks most of the layout's slots and names an unknown hull. Neither is touched while
// no catalogue is found, so a ship loaded too early does not lose its items.
TEST_F(ShipUpgradeDataTest, WithoutACatalogueTheSlotsStayAsTheyAre) {
    ShipUpgradeData ship;
    Read(ship, R"({"m_shipName":"Kept","m_shipUpgradeSlots":{"Hull":"Whatever"}})");
    const std::string before = Write(ship);
    // Switching the object off takes the catalogue out of the scene slot's search while keeping
    // its items for later.
    catalogue->GetGameObject().SetActive(false);
    ship.SetUpNewOrPatch();
    EXPECT_EQ(Write(ship), before) << "without a catalogue no name can be told unknown";
    // Once the catalogue is back, the same call on the same ship does the mending it skipped
    // before.
    catalogue->GetGameObject().SetActive(true);
    ship.SetUpNewOrPatch();
    EXPECT_EQ(ship.GetUpgradeName("Hull"), "Hull1");
}

}  // namespace
