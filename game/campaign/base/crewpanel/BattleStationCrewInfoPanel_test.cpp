/*
 * Checks the crew info panel from three sides: the static value functions that work out a member's
 * numbers, the objects the panel switches by rarity, and what it does with roles and experience.
 * The fixture builds a small world with four equipment items and two outfits, and makes crew
 * members by reading JSON records through the save reader. The value tests compare returned Values
 * directly; the others create a panel in the world's runtime, set just the handles they look at
 * and pass members to SetDisplayedCrewMemberDefault. Members belong to the test body, while the
 * panel keeps to the world's runtime.
 */
#include "game/campaign/base/crewpanel/BattleStationCrewInfoPanel.h"

#include <gtest/gtest.h>

#include <memory>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/crew/catalogues/CrewRoleCatalogue.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/equipment/CrewEquipmentCatalogue.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentMasterList.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/interface/localisation/TextSetter.h"

namespace {

using Panel = BattleStationCrewInfoPanel;
using Values = Panel::Values;

// The log capture is declared before the world, so it is constructed first and destroyed last. The
// constructor fills in the raw item and outfit pointers, which the tests then use without
// checking.
class CrewInfoPanel : public ::testing::Test {
protected:
    CrewInfoPanel() {
        // The fields arrive by value because the helper adds the slot to them before making the
        // item. Slot names decide which pieces replace each other: suit and plate share one, cap
        // and helmet the other.
        auto item = [&](const std::string& name, const char* slot, nlohmann::json extra) {
            extra["m_equipmentType"] = slot;
            return world.Make<CrewEquipmentCatalogueItem>(name, extra);
        };
        suit = item("Suit", "Clothing", {{"m_armorValue", 2}, {"m_speedBoostValue", 0.1}});
        // The numbers differ from the suit's in armour, radiation and the sign of the speed
        // change, so a wrong sum or a forgotten replacement shows up in the result.
        plate = item("Plate", "Clothing",
                     {{"m_armorValue", 9}, {"m_radiationResistanceValue", 3}, {"m_speedBoostValue", -0.2}});
        cap = item("Cap", "Headgear", {{"m_vacuumResistanceValue", 1}});
        helmet = item("Helmet", "Headgear",
                      {{"m_armorValue", 2}, {"m_vacuumResistanceValue", 4}, {"m_speedBoostValue", -0.05}});
        // The presets name their items by the asset names used above, so renaming an item means
        // changing it here and in the master list too.
        world.Make<CrewEquipmentCataloguePreset>("Trooper",
                                                 {{"m_presetItems", {{{"m_item", "Plate"}}, {{"m_item", "Helmet"}}}}});
        world.Make<CrewEquipmentCataloguePreset>("Casual",
                                                 {{"m_presetItems", {{{"m_item", "Suit"}}, {{"m_item", "Cap"}}}}});
        auto* list = world.Make<CrewEquipmentMasterList>("Gear", {{"m_clothingItems", {"Suit", "Plate"}},
                                                                  {"m_headgearItems", {"Cap", "Helmet"}},
                                                                  {"m_presets", {"Trooper", "Casual"}}});
        world.Gear().SetMasterList(list);
        // The indexes follow the order of m_presets in the master list, Trooper first. Reordering
        // that list would swap the two outfits under the tests.
        trooper = world.Gear().GetAllPresets()[0];
        casual = world.Gear().GetAllPresets()[1];
    }
    // Goes through JSON text and the save reader, so a test sets up a member by its saved field
    // names, just as a loaded game would. The caller owns the result, and the panel is handed a
    // plain pointer to it.
    static std::unique_ptr<CrewMemberData> Member(nlohmann::json record) {
        auto member = std::make_unique<CrewMemberData>();
        JsonSaveReader reader(record.dump());
        reader.ReadRecord(*member);
        return member;
    }
    // The starting point for the comparisons: base defence 1, base speed 1.25, suit and cap worn.
    // The suit brings armour 2 and speed +0.1, the cap vacuum resistance 1.
    std::unique_ptr<CrewMemberData> Dressed() {
        auto member = Member({{"m_hasBaseStats", true}, {"m_baseMovementSpeed", 1.25}, {"m_baseDefenseValue", 1}});
        auto& gear = *CrewEquipmentSetUp::From(member->GetEquipment());
        gear.SetItem(suit, 0);
        gear.SetItem(cap, 0);
        return member;
    }

    engine::LogCapture log;
    CrewTestWorld world;
    CrewEquipmentCatalogueItem *suit, *plate, *cap, *helmet;
    CrewEquipmentCataloguePreset *trooper, *casual;
};

// Values are defence, speed in percent, radiation and vacuum resistance, in that order. An item
// takes the place of the worn piece of its own type and the other piece still counts; an outfit
// replaces both.
TEST_F(CrewInfoPanel, AnItemOrOutfitIsComparedInPlaceOfWhatIsWornOfItsType) {
    auto member = Dressed();
    // Suit and cap over base defence 1 and base speed 1.25: 1.1 x 1.25 = 137.5, halves to even.
    EXPECT_EQ(Panel::PlainValues(*member), (Values{3, 138, 0, 1}));
    // The plate pushes out the suit but not the cap: defence 1 + 9 = 10, speed 0.8 x 1.25 = 100
    // percent, radiation 3, and vacuum 1 still from the cap.
    EXPECT_EQ(Panel::ValuesWith(*member, *plate), (Values{10, 100, 3, 1}));
    // The helmet pushes out the cap but not the suit: defence 1 + 2 + 2 = 5 and vacuum 4 rather
    // than 1 + 4.
    EXPECT_EQ(Panel::ValuesWith(*member, *helmet), (Values{5, 131, 0, 4}));   // 1.1 x 0.95 x 1.25 = 130.6
    // Both worn pieces give way: defence 1 + 9 + 2 = 12, with radiation from the plate and vacuum
    // from the helmet.
    EXPECT_EQ(Panel::ValuesWith(*member, *trooper), (Values{12, 95, 3, 4}));  // 0.8 x 0.95 x 1.25
    EXPECT_EQ(Panel::ValuesWith(*member, *casual), Panel::PlainValues(*member)) << "the outfit already worn";
}

TEST_F(CrewInfoPanel, RarityPicksTheNameLookAndWhetherTheLooksCanBeChanged) {
    // One row per saved rarity number, giving the active state expected of each object. Rarity 0
    // uses the standard name and the others the special one; customising is offered for 0 and 1
    // and not for 2 and 3.
    struct Case {
        int rarity;
        bool standard, special, rare, ultra, legendary, customise;
    };
    Panel* panel = world.runtime.CreateGameObject("Info")->AddComponent<Panel>();
    auto look = [&](const char* name) { return world.runtime.CreateGameObject(name); };
    engine::GameObject *standard = look("Standard"), *special = look("Special"), *rare = look("Rare"),
                       *ultra = look("Ultra"), *legendary = look("Legendary"), *customise = look("Customise");
    // Just these six handles are set. Others, such as m_primarySkillLevelText, stay empty, so the
    // panel has to cope with missing parts.
    panel->m_nameHierarchyStandard = standard;
    panel->m_nameHierarchySpecial = special;
    panel->m_rareHierarchy = rare;
    panel->m_ultraRareHierarchy = ultra;
    panel->m_legendaryHierarchy = legendary;
    panel->m_customiseHierarchy = customise;
    // One panel serves all the rows in turn, so an object left on by the row before would fail the
    // next one.
    for (const Case& k :
         {Case{0, true, false, false, false, false, true}, Case{1, false, true, true, false, false, true},
          Case{2, false, true, false, true, false, false}, Case{3, false, true, false, false, true, false}}) {
        // Adds the rarity to a failure message, since the same expectations run for each row.
        SCOPED_TRACE(k.rarity);
        auto member = Member({{"m_rarity", k.rarity}, {"m_firstName", "Ada"}, {"m_secondName", "Vance"}});
        panel->SetDisplayedCrewMemberDefault(member.get(), nullptr);
        EXPECT_EQ(standard->GetActiveSelf(), k.standard);
        EXPECT_EQ(special->GetActiveSelf(), k.special);
        EXPECT_EQ(rare->GetActiveSelf(), k.rare);
        EXPECT_EQ(ultra->GetActiveSelf(), k.ultra);
        EXPECT_EQ(legendary->GetActiveSelf(), k.legendary);
        EXPECT_EQ(customise->GetActiveSelf(), k.customise);
        // The member dies at the end of this pass while the panel lives on, so the panel is told
        // to show nobody first.
        panel->SetDisplayedCrewMemberDefault(nullptr, nullptr);
    }
}

TEST_F(CrewInfoPanel, ASavedRoleNothingKnowsShowsThePlaceholderAndIsLoggedOnce) {
    // Pilot is registered so that the secondary role is a known one and the primary role is the
    // only stranger.
    world.Make<CrewRoleTypeData>("Pilot", {{"m_roleIdentifier", "CrewRole_Pilot"}})->AddToCatalogue();
    Panel* panel = world.runtime.CreateGameObject("Info")->AddComponent<Panel>();
    auto member = Member({{"m_primaryRole", {{"m_roleType", "CrewRole_Retired"}, {"m_xpPoints", 0}}},
                          {"m_secondaryRole", {{"m_roleType", "CrewRole_Pilot"}, {"m_xpPoints", 0}}}});
    // Showing the same member three times would give three warnings if the panel, or what it asks,
    // did not remember having reported the role.
    for (int i = 0; i < 3; ++i) panel->SetDisplayedCrewMemberDefault(member.get(), nullptr);
    size_t mentions = 0;
    // Lines are picked by the role's identifier, so unrelated log output does not disturb the
    // count.
    for (const engine::LogLine& line : log.GetLines())
        if (line.message.find("CrewRole_Retired") != std::string::npos) {
            ++mentions;
            EXPECT_EQ(line.level, engine::LogLevel::Warning);
        }
    EXPECT_EQ(mentions, 1u);
}

// Keeps the last text it was given.
class ShownText : public TextSetter {
public:
    // A null text counts as empty, so a cleared label can be told from one that still holds an old
    // number.
    void SetText(ProcessedStringPtr text) override { shown = text ? text->GetString() : u""; }
    std::u16string shown;
};

TEST_F(CrewInfoPanel, ASkillsLevelShowsCountedFromOne) {
    world.Make<CrewRoleTypeData>("Pilot", {{"m_roleIdentifier", "CrewRole_Pilot"}})->AddToCatalogue();
    // Each level costs 100 points here, which makes the expected levels easy to work out: 450
    // points pay for four levels, and counting from one shows 5.
    CrewRoleCatalogue::Instance()->SetXPRequiredPerLevel({100, 100, 100, 100, 100, 100});
    Panel* panel = world.runtime.CreateGameObject("Info")->AddComponent<Panel>();
    auto* level = world.runtime.CreateGameObject("Level")->AddComponent<ShownText>();
    panel->m_primarySkillLevelText = level;
    // 0 and 99 points both lie below the first threshold and show 1, so the pair catches an
    // off-by-one at the start.
    for (const auto& [xp, shown] : {std::pair{0, u"1"}, std::pair{99, u"1"}, std::pair{450, u"5"}}) {
        SCOPED_TRACE(xp);
        auto member = Member({{"m_primaryRole", {{"m_roleType", "CrewRole_Pilot"}, {"m_xpPoints", xp}}}});
        panel->SetDisplayedCrewMemberDefault(member.get(), nullptr);
        EXPECT_EQ(level->shown, std::u16string(shown));
        panel->SetDisplayedCrewMemberDefault(nullptr, nullptr);
    }
}

}  // namespace
