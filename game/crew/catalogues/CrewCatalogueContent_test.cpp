/*
 * Checks the game's real crew content, loaded through CrewTestWorld, rather than made-up samples.
 * The first tests look at the data itself: roles, names, looks, gear and text keys. The later ones
 * generate members from it and check that they are complete, repeatable by seed and able to
 * survive a save and a load. The fixture supplies the completeness check and the text comparison
 * that those later tests share.
 */
#include "game/crew/catalogues/CrewCatalogueContent.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>

#include "engine/core/Log.h"
#include "engine/math/SharedRandom.h"
#include "game/crew/appearance/CharacterAppearanceSetUp.h"
#include "game/crew/equipment/CrewEquipmentCataloguePreset.h"
#include "game/crew/equipment/CrewEquipmentSetUp.h"
#include "game/crew/catalogues/CrewMemberBackstoryGroupType.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/catalogues/CrewSkillAbilityFloat.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace {

using Slot = CrewEquipmentCatalogueItem::CrewEquipmentType;
using Kind = CharacterAppearanceCatalogueItem::CharacterAppearanceType;

class CrewContentTest : public ::testing::Test {
protected:
    // Every look resolves, every worn item exists: what graphics and panels rely on.
    void ExpectComplete(CrewMemberData& member) {
        // An ASSERT in a helper leaves only the helper, so the calling test goes on with its next
        // statement after a failure here.
        CharacterAppearanceSetUp* looks = CharacterAppearanceSetUp::From(member.GetAppearance());
        ASSERT_NE(looks, nullptr);
        for (int trait = 0; trait < 8; ++trait)
            EXPECT_NE(looks->GetItem(static_cast<CharacterAppearanceSetUp::CharacterAppearanceTrait>(trait)), nullptr)
                << member.GetFullName() << " trait " << trait;
        EXPECT_FALSE(looks->GetJabberEvent().empty());
        CrewEquipmentSetUp* gear = CrewEquipmentSetUp::From(member.GetEquipment());
        ASSERT_NE(gear, nullptr);
        // Five is one item for each slot in the loop below. The count catches surplus items, the
        // loop catches a slot without one.
        EXPECT_EQ(gear->GetAllItems().size(), 5u) << member.GetFullName();
        for (Slot slot : {Slot::Clothing, Slot::Headgear, Slot::Boots, Slot::Gloves, Slot::HolsterItem})
            EXPECT_NE(gear->GetItem(slot), nullptr);
    }

    // The saved member less what the shared random source draws even for a seeded member: the
    // voice and the default items of slots the look leaves free.
    static std::string WithoutSharedDraws(CrewMemberData& member) {
        // Works on the written text, and the result is meant for comparing, not for parsing. The
        // first cut runs from the voice key to the next closing brace, so {"a":1,"m_voiceCode":3}
        // becomes {"a":1,}. The second runs from the equipment key up to "m_age" and so relies on
        // the age being written after the equipment. Without a voice key, erase throws
        // std::out_of_range and the test fails instead of comparing too much.
        std::string json = JsonSaveWriter::Write(member);
        size_t voice = json.find("\"m_voiceCode\":");
        json.erase(voice, json.find('}', voice) - voice);
        size_t gear = json.find("\"m_equipmentSetUp\":");
        return json.erase(gear, json.find("\"m_age\"") - gear);
    }

    // Members are built in the order of declaration, so the capture must stand before the world to
    // record what is logged while the content loads.
    engine::LogCapture log;
    CrewTestWorld world{CrewTestWorld::Content::Game};
};

TEST_F(CrewContentTest, TheGameCrewContentLoadsWithoutTheScene) {
    // Covers the loading done in the fixture, since nothing else has run yet. The first captured
    // message is shown as a hint.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u) << (log.Messages().empty() ? "" : log.Messages().front());
    std::set<std::string> roles;
    for (const auto& [id, role] : world.Roles().GetAllCrewRoles()) roles.insert(id);
    // An exact set, so adding or renaming a role in the content means changing this list too. The
    // name counts below are only lower bounds, and names may be added freely.
    EXPECT_EQ(roles, (std::set<std::string>{"CrewRole_Captain", "CrewRole_Combat", "CrewRole_Comms",
                                            "CrewRole_Engineer", "CrewRole_SecurityOfficer"}));
    EXPECT_GE(world.Names().GetFirstNamesMale().size(), 200u);
    EXPECT_GE(world.Names().GetFirstNamesFemale().size(), 200u);
    EXPECT_GE(world.Names().GetSurnames().size(), 300u);
    EXPECT_GE(world.Names().GetAlienNames().size(), 50u);
    for (const auto* list : {&world.Names().GetFirstNamesMale(), &world.Names().GetFirstNamesFemale(),
                             &world.Names().GetSurnames(), &world.Names().GetAlienNames()})
        for (const std::string& name : *list) EXPECT_FALSE(name.empty());
    // A member carries two trait groups, A and B, and they can only differ when the content has at
    // least two.
    EXPECT_GE(world.Backstories().GetAllGroupTypes().size(), 2u);
    EXPECT_FALSE(world.Looks().GetAllLegendaries(0).empty());
    // Each kind must offer something for both models, 0 and 1, or a look for one of them would
    // have nothing to choose from.
    for (Kind kind : {Kind::SkinColour, Kind::EyeVariant, Kind::MouthVariant, Kind::HairColour, Kind::HairModelType,
                      Kind::BaseModelType, Kind::FacialHair})
        for (int32_t model : {0, 1}) EXPECT_FALSE(world.Looks().GetItemsApplicableForModel(kind, model).empty());
    // The lookup is tested before IsNoneItem is called, so a missing item is reported by name
    // rather than dereferenced as null.
    for (const char* none : {"CrewEquipment_Boots_None", "CrewEquipment_Headgear_None", "CrewEquipment_Gloves_None",
                             "CrewEquipment_Holster_None"})
        EXPECT_TRUE(world.Gear().GetByName(none) && world.Gear().GetByName(none)->IsNoneItem()) << none;
}

TEST_F(CrewContentTest, EveryHandMadeLookNamesItemsThatExist) {
    for (int32_t batch : {0, 1}) {
        for (CrewMemberDataAsset* data : world.Looks().GetAllLegendaries(batch)) {
            // Adds the asset's name to any failure below, which would otherwise not tell which
            // look is broken.
            SCOPED_TRACE(data->GetName());
            auto found = [&](Kind kind, const std::string& name) {
                return world.Looks().GetItemByNameAndType(kind, name) != nullptr;
            };
            EXPECT_TRUE(found(Kind::BaseModelType, data->GetModelType()));
            EXPECT_TRUE(found(Kind::SkinColour, data->GetSkinColourItem()));
            EXPECT_TRUE(found(Kind::HairModelType, data->GetHairMeshItem()));
            EXPECT_TRUE(found(Kind::HairColour, data->GetHairColourItem()));
            EXPECT_TRUE(found(Kind::FacialHair, data->GetFacialHairMeshItem()));
            // Facial hair has no colour kind of its own here: its colour is looked up among the
            // hair colours.
            EXPECT_TRUE(found(Kind::HairColour, data->GetFacialHairColourItem()));
            EXPECT_TRUE(found(Kind::EyeVariant, data->GetEyeVariantItem()));
            EXPECT_TRUE(found(Kind::MouthVariant, data->GetMouthVariantItem()));
            for (const std::string& gear :
                 {data->GetHeadGear(), data->GetGloves(), data->GetBoots(), data->GetClothing(), data->GetHolster()}) {
                // An empty name is allowed and means that the look leaves the slot free. Only a
                // name that is given has to exist.
                if (!gear.empty()) {
                    EXPECT_NE(world.Gear().GetByName(gear), nullptr) << gear;
                }
            }
        }
    }
}

TEST_F(CrewContentTest, EveryLanguageKeyOfTheCrewContentHasAnEnglishText) {
    // Reads the text file straight from the content directory, so the check does not depend on a
    // language being loaded.
    std::ifstream in(std::filesystem::path(VELTRANIX_CONTENT_DIR) / "crew" / "CrewText.json");
    ASSERT_TRUE(in);
    const nlohmann::json chunk = nlohmann::json::parse(in);
    std::set<std::string> keys;
    // Only the first language entry is read, so its position in the file matters.
    for (const auto& text : chunk["fields"]["m_allLanguages"][0]["m_texts"]) {
        EXPECT_FALSE(text["m_text"].get<std::string>().empty());
        keys.insert(text["m_key"].get<std::string>());
    }
    // These keys are listed by hand. The loops below gather the rest from the roles, backstory
    // groups and gear, so new content of those types is covered without a change here.
    std::vector<std::string> needed = {"backstory_legendary_01", "backstory_legendary_02", "backstory_format_trait",
                                       "stat_heading_fighters_destroyed"};
    for (const auto& [id, role] : world.Roles().GetAllCrewRoles()) {
        needed.push_back(role->GetNamedTextTitle());
        needed.push_back(role->GetNamedTextDescription());
        for (const CrewSkillAbilityBool* skill : role->GetSkillAbilities())
            needed.push_back(skill->GetPanelTitleNamedText());
        for (const CrewSkillAbilityFloat* skill : role->GetSkillAbilityImprovements())
            needed.push_back(skill->GetTitleNamedText());
    }
    for (const CrewMemberBackstoryGroupType* group : world.Backstories().GetAllGroupTypes()) {
        needed.push_back(group->GetNamedText());
        // A group's entries are themselves text keys: the backstory catalogue passes them to
        // NamedTextSource as they are.
        for (const std::string& trait : group->GetAllItems()) needed.push_back(trait);
    }
    for (Slot slot : {Slot::Clothing, Slot::Headgear, Slot::Boots, Slot::Gloves, Slot::HolsterItem})
        for (const CrewEquipmentCatalogueItem* item : world.Gear().GetAllOfType(slot))
            needed.push_back(item->GetNamedTextTitle());
    for (const std::string& key : needed) EXPECT_TRUE(keys.count(key)) << key;
}

TEST_F(CrewContentTest, GeneratedMembersAreComplete) {
    // Fixes the state of the shared source so that the crew drawn below is the same on each run.
    engine::SharedRandom::InitState(5);
    std::set<std::string> hashNames;
    for (int i = 0; i < 150; ++i) {
        for (const auto& [id, role] : world.Roles().GetAllCrewRoles()) {
            // The second argument is true in rounds 0, 10, 20 and so on up to 140. That makes 15
            // of the 150 rounds, so both settings are exercised for each role.
            auto member = CrewMemberData::NormalToUltraRare(*role, i % 10 == 0);
            ExpectComplete(*member);
            EXPECT_TRUE(world.Backstories().IsValid(*member->GetTraitGroupA(), *member->GetTraitA()));
            EXPECT_TRUE(world.Backstories().IsValid(*member->GetTraitGroupB(), *member->GetTraitB()));
            EXPECT_NE(member->GetTraitGroupA(), member->GetTraitGroupB());
            // The lower bound is inclusive and the upper one exclusive, so 49 is the highest age
            // accepted.
            EXPECT_GE(member->GetAge(), 21);
            EXPECT_LT(member->GetAge(), 50);
            hashNames.insert(member->GetHashName());
        }
    }
    // With five roles, 150 rounds make 750 members. More than 700 different hash names are wanted,
    // so up to 49 repeats pass.
    EXPECT_GT(hashNames.size(), 700u) << "a crew looks like a crew, not like clones";
    ExpectComplete(*CrewMemberData::SeededNPC(3));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
    // Replacing unknown gear logs a warning, so a count of zero also shows that no member here
    // needed such a repair.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u);
}

TEST_F(CrewContentTest, TheSameSeedGivesTheSameMember) {
    CrewRoleTypeData* gunner = world.Roles().GetCrewRole("CrewRole_Combat");
    ASSERT_NE(gunner, nullptr);
    CrewMemberRoleData role(*gunner);
    // Zero and a negative number are included because they must work as seeds like any other.
    for (int32_t seed : {0, 42, 99999, -8}) {
        auto a = CrewMemberData::Legendary(role, 0, seed);
        auto b = CrewMemberData::Legendary(role, 0, seed);
        ExpectComplete(*a);
        // The seed does not govern the voice or the default gear, so those are cut out before the
        // two members are compared.
        EXPECT_EQ(WithoutSharedDraws(*a), WithoutSharedDraws(*b)) << "looks, names, age, backstory and stats";
        EXPECT_EQ(a->GetRarity(), CrewMemberData::Rarity::Legendary);
        auto npcA = CrewMemberData::SeededNPC(seed);
        auto npcB = CrewMemberData::SeededNPC(seed);
        auto traits = [](CrewMemberData& m) {
            return *m.GetTraitGroupA() + *m.GetTraitA() + *m.GetTraitGroupB() + *m.GetTraitB();
        };
        EXPECT_EQ(traits(*npcA), traits(*npcB));
        std::string looksA = JsonSaveWriter::Write(npcA->GetAppearance()),
                    looksB = JsonSaveWriter::Write(npcB->GetAppearance());
        // Compares the appearance only up to the voice code; whatever is written after that key is
        // left out.
        EXPECT_EQ(looksA.substr(0, looksA.find("\"m_voiceCode\"")), looksB.substr(0, looksB.find("\"m_voiceCode\"")));
    }
    // Resetting the shared source to the same state before each draw makes even the voice and
    // default gear repeat, so here the whole text is compared with nothing cut.
    engine::SharedRandom::InitState(9);
    auto first = CrewMemberData::NormalToUltraRare(*gunner, false);
    engine::SharedRandom::InitState(9);
    auto again = CrewMemberData::NormalToUltraRare(*gunner, false);
    EXPECT_EQ(JsonSaveWriter::Write(*first), JsonSaveWriter::Write(*again)) << "the shared source, seeded alike";
}

TEST_F(CrewContentTest, ASavedMemberComesBackTheSameAndRepairsWhatTheContentLost) {
    auto member = CrewMemberData::NormalToUltraRare(*world.Roles().GetCrewRole("CrewRole_Engineer"), false);
    const std::string saved = JsonSaveWriter::Write(*member);
    auto read = std::make_unique<CrewMemberData>();
    JsonSaveReader(saved).ReadRecord(*read);
    // Writing the loaded member again and comparing the text covers every written field without
    // naming them one by one.
    EXPECT_EQ(JsonSaveWriter::Write(*read), saved);
    ExpectComplete(*read);

    std::string edited = saved;
    // The boots were drawn at random, so their name is taken from the member before it is swapped
    // in the saved text for one that the catalogue does not know.
    const std::string boots =
        CrewEquipmentSetUp::From(member->GetEquipment())->GetItem(Slot::Boots)->GetIdentifierName();
    edited.replace(edited.find(boots), boots.size(), "CrewEquipment_Boots_Rocket");
    auto repaired = std::make_unique<CrewMemberData>();
    JsonSaveReader(edited).ReadRecord(*repaired);
    ExpectComplete(*repaired);
    // Unknown gear does not stop the load: it is logged as a warning, and the slot gets a default
    // item, which the last check confirms.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown gear \"CrewEquipment_Boots_Rocket\" replaced by"));
    EXPECT_TRUE(CrewEquipmentSetUp::From(repaired->GetEquipment())->GetItem(Slot::Boots)->IsDefaultItem());
}

}  // namespace
