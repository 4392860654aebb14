/*
 * Builds crew member records from JSON save text, then checks what they write back, which values
 * are filled in or repaired, and what a copy carries over. Read and Write wrap the save reader and
 * writer, so a test can state its input as a save holds it and compare the output as plain text. A
 * CrewServicesWorld gives the record test catalogues of the crew subsystem for as long as it
 * lives; tests without one show how the record behaves alone. Where both exist, the world is
 * declared before the records and so outlives them.
 */
#include "game/frame/crewdata/CrewMemberData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/frame/testing/CrewMemberTestServices.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace {

using crew_test::CrewServicesWorld;
using Rarity = CrewMemberData::Rarity;

// Keys absent from the text keep the constructor's values, so a test needs to list only the fields
// it is about. The record stays behind a pointer because copying it is not neutral: a copy drops
// rarity, statistics and base stats.
std::unique_ptr<CrewMemberData> Read(const std::string& text) {
    auto member = std::make_unique<CrewMemberData>();
    JsonSaveReader(text).ReadRecord(*member);
    return member;
}

std::string Write(CrewMemberData& member) { return JsonSaveWriter::Write(member); }

// The looks of a record that was given none. The texts are compared as strings, so the order of
// the keys matters as much as the values.
const char* const c_emptyLooks =
    R"({"m_modelTypeItem":null,"m_skinColourItem":null,"m_eyeVariantItem":null,"m_eyeVariantColourIndex":0,)"
    R"("m_mouthVariantItem":null,"m_hairColourVariantItem":null,"m_facialHairColourVariantItem":null,)"
    R"("m_hairMeshVariantItem":null,"m_facialHairMeshVariantItem":null,"m_voiceCode":0})";
// Counters that nothing has touched are written as null, not as a zero count.
const char* const c_zeroStats =
    R"({"m_FiresExtinguished":null,"m_EnemyShipsDestroyed":null,"m_EnemyBoardersKilled":null,)"
    R"("m_MissionsSuccessful":null,"m_MissionsFailed":null})";

// A member as a campaign save holds it: every field set, no secondary role.
const char* const c_savedMember =
    R"({"m_firstName":"Ada","m_secondName":"Kole","m_primaryRole":{"m_roleType":"CrewRole_Comms","m_xpPoints":250},)"
    R"("m_secondaryRole":null,"m_appearanceSetUp":{"m_modelTypeItem":"CharacterModel_Female","m_skinColourItem":"Skin_Olive",)"
    R"("m_eyeVariantItem":"Eyes_Almond","m_eyeVariantColourIndex":2,"m_mouthVariantItem":"Mouth_Smile",)"
    R"("m_hairColourVariantItem":"HairColour_Auburn","m_facialHairColourVariantItem":"HairColour_Auburn",)"
    R"("m_hairMeshVariantItem":"Hair_Bob","m_facialHairMeshVariantItem":"FacialHair_None","m_voiceCode":3},)"
    R"("m_equipmentSetUp":{"m_allItems":[{"m_equipmentType":2,"m_identifier":"CrewEquipment_Boots_Standard","m_variantIndex":0},)"
    R"({"m_equipmentType":0,"m_identifier":"CrewEquipment_Clothing_Jumpsuit","m_variantIndex":1}]},)"
    R"("m_age":34,"m_traitGroupA":"Backstory_Homeworld","m_traitA":"backstory_homeworld_03",)"
    R"("m_traitGroupB":"Backstory_Trade","m_traitB":"backstory_trade_11",)"
    R"("m_stats":{"m_FiresExtinguished":{"m_stat":4},"m_EnemyShipsDestroyed":{"m_stat":12},"m_EnemyBoardersKilled":null,)"
    R"("m_MissionsSuccessful":{"m_stat":3},"m_MissionsFailed":null},"m_hasBaseStats":true,"m_baseMovementSpeed":1.1722223,)"
    R"("m_baseDefenseValue":12,"m_baseOxygenValue":0,"m_baseRadiationResist":0,"m_rarity":1,"m_characterUniqueAppearanceName":null})";

// No catalogues exist here, yet looks, gear and statistics are written as objects while names,
// roles and traits are null. Moving or renaming a saved field breaks this exact comparison.
TEST(CrewMemberData, AnEmptyRecordWritesEveryKeyInOrderWithItsNulls) {
    CrewMemberData member;
    EXPECT_EQ(
        Write(member),
        std::string(R"({"m_firstName":null,"m_secondName":null,"m_primaryRole":null,"m_secondaryRole":null,)") +
            R"("m_appearanceSetUp":)" + c_emptyLooks + R"(,"m_equipmentSetUp":{"m_allItems":[]},"m_age":0,)" +
            R"("m_traitGroupA":null,"m_traitA":null,"m_traitGroupB":null,"m_traitB":null,"m_stats":)" + c_zeroStats +
            R"(,"m_hasBaseStats":false,"m_baseMovementSpeed":0,"m_baseDefenseValue":0,)" +
            R"("m_baseOxygenValue":0,"m_baseRadiationResist":0,"m_rarity":0,"m_characterUniqueAppearanceName":null})");
}

TEST(CrewMemberData, ASavedMemberReadsAndWritesBackByteForByte) {
    // The second pass adds the catalogues. Both must give the same text, so a record can be loaded
    // and saved unchanged whether or not the crew subsystem is there.
    for (bool withCatalogues : {false, true}) {
        std::optional<CrewServicesWorld> world;
        if (withCatalogues) world.emplace();
        auto member = Read(c_savedMember);
        // Written before the getters below run, so the text is that of the record as read, not of
        // one in which a getter has already filled a null counter.
        EXPECT_EQ(Write(*member), c_savedMember) << (withCatalogues ? "with" : "without") << " crew catalogues";
        EXPECT_EQ(member->GetRarity(), Rarity::Rare);
        EXPECT_EQ(member->GetRolePrimary()->GetXP(), 250);
        EXPECT_EQ(member->GetRoleSecondary(), nullptr);
        EXPECT_EQ(member->GetStats().GetEnemyShipsDestroyed().Get(), 12);
        EXPECT_EQ(member->GetAppearance().GetVoiceCode(), 3);
        EXPECT_EQ(member->GetEquipment().GetAllPairs().size(), 2u);
    }
}

// The saved text has a null secondary role, so the record found here can only come from the
// setter. It must appear directly after the primary role's place, with 120 - 20 = 100 points.
TEST(CrewMemberData, ASecondaryRoleIsSavedAsItsOwnRecord) {
    auto member = Read(c_savedMember);
    CrewMemberRoleData role(crew_test::TestRole("CrewRole_Engineer"));
    role.ModifyXP(120);
    role.ModifyXP(-20);
    member->SetRoleSecondary(std::make_unique<CrewMemberRoleData>(role));
    EXPECT_NE(Write(*member).find(R"("m_secondaryRole":{"m_roleType":"CrewRole_Engineer","m_xpPoints":100},)"),
              std::string::npos);
    // One past the largest 32-bit value wraps to the smallest. That value is spelled as a
    // subtraction because 2147483648 does not fit an int before the minus sign is applied.
    CrewMemberRoleData wrapping;
    wrapping.SetXP(2147483647);
    wrapping.ModifyXP(1);
    EXPECT_EQ(wrapping.GetXP(), -2147483647 - 1);
}

// One text covers four cases: a key left out, keys set to null, a key the record does not know
// (m_shoeSize), and a value outside the enumeration (rarity 9). None of them may stop the other
// fields from being read.
TEST(CrewMemberData, MissingNullAndUnknownKeysAreRead) {
    CrewServicesWorld world;
    auto member = Read(R"({"m_firstName":"Jon","m_stats":null,"m_appearanceSetUp":null,"m_shoeSize":44,"m_rarity":9})");
    EXPECT_EQ(member->GetFirstNameText(), "Jon");
    EXPECT_EQ(member->GetSecondNameText(), std::nullopt) << "a missing member keeps the constructor's value";
    EXPECT_EQ(member->GetStats().GetFiresExtinguished().Get(), 0) << "null counters are made on first use";
    // The cast succeeds only for the test world's own appearance type, which proves that the looks
    // were made through the crew services and not as some built-in default.
    EXPECT_NE(dynamic_cast<crew_test::TestAppearance*>(&member->GetAppearance()), nullptr)
        << "null looks become new looks of the crew subsystem";
    EXPECT_EQ(member->GetRarity(), Rarity::Normal) << "a rarity that does not exist";
}

// How a save holds its crew: lists of records, entries of which may be null.
struct CrewList {
    // A null entry stays in the list as an empty pointer, so the entries after it keep their
    // positions.
    std::vector<std::unique_ptr<CrewMemberData>> m_crew;
    std::optional<CrewMemberData> m_champion;
    // The visiting order is the order of the keys in the written text, which the test below
    // compares whole.
    void VisitSaveFields(SaveFieldVisitor& v) {
        SaveField(v, "m_crew", m_crew);
        SaveField(v, "m_champion", m_champion);
    }
};

TEST(CrewMemberData, SavesHoldListsOfRecords) {
    const std::string text =
        std::string(R"({"m_crew":[)") + c_savedMember + R"(,null],"m_champion":)" + c_savedMember + "}";
    CrewList list;
    JsonSaveReader(text).ReadRecord(list);
    // An assertion that stops the test, since the lines below index both entries.
    ASSERT_EQ(list.m_crew.size(), 2u);
    EXPECT_EQ(list.m_crew[1], nullptr);
    EXPECT_EQ(list.m_crew[0]->GetFullName(), "Ada Kole");
    EXPECT_EQ(JsonSaveWriter::Write(list), text);
}

// "Ad" + "aKole" and "Ada" + "Kole" join to the same text, so two different members can share a
// hash name and it must not be taken as a unique key. Null names and a null role add nothing,
// which leaves an empty string.
TEST(CrewMemberData, HashNamesJoinNamesAndRoleWithoutSeparators) {
    auto a = Read(R"({"m_firstName":"Ad","m_secondName":"aKole","m_primaryRole":{"m_roleType":"CrewRole_Comms"}})");
    auto b = Read(R"({"m_firstName":"Ada","m_secondName":"Kole","m_primaryRole":{"m_roleType":"CrewRole_Comms"}})");
    EXPECT_EQ(a->GetHashName(), "AdaKoleCrewRole_Comms");
    EXPECT_EQ(a->GetHashName(), b->GetHashName());
    EXPECT_EQ(CrewMemberData().GetHashName(), "");
}

// Rename trims both names first and then accepts or refuses them as a pair. SetName does neither
// step.
TEST(CrewMemberData, RenameTrimsAndRefusesEmptyNames) {
    engine::LogCapture log;
    auto member = Read(c_savedMember);
    EXPECT_EQ(member->GetFullName(), "Ada Kole");
    member->Rename("  Mira\t", "Osei ");
    EXPECT_EQ(member->GetFirstName(), "Mira");
    EXPECT_EQ(member->GetSecondName(), "Osei");
    EXPECT_EQ(member->GetFullName(), "Mira Osei");
    // The second name is blank once trimmed, so the whole call is refused: the valid "Tove" is not
    // stored either. The logged message shows the trimmed names.
    member->Rename(" Tove ", "   ");
    EXPECT_EQ(member->GetFullName(), "Mira Osei");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Invalid Name for CrewMember. First Name: \"Tove\" Second Name: \"\""));
    member->SetName(" x ", "");
    EXPECT_EQ(member->GetFirstName(), " x ") << "SetName stores names unchanged";
}

// Movement is a multiplier shown in percent, so its neutral value is 100 (1.0), while the additive
// values start at 0.
TEST(CrewMemberData, ValuesWithoutGearOrBaseStatsAreNeutral) {
    CrewMemberData member;
    EXPECT_EQ(member.CalculateMovementValue(), 100);
    EXPECT_EQ(member.CalculateArmourValue(), 0);
    EXPECT_EQ(member.CalculateRadiationResistanceValue(), 0);
    EXPECT_EQ(member.CalculateVacuumResistanceValue(), 0);
    EXPECT_EQ(member.GetBaseMovementSpeed(), 1.0f);
    EXPECT_EQ(member.GetBaseDefenseValue(), 0);
}

TEST(CrewMemberData, ShownValuesAddGearToBaseStats) {
    CrewServicesWorld world;
    // Each row is one worn item: armour, radiation resistance, vacuum resistance, and a movement
    // change as a fraction. The saved member adds base defence 12 and base speed 1.1722223; its
    // other two base values are 0.
    world.services->worn = {{3, 1, 0, 0.1f}, {2, 0, 4, -0.05f}};
    auto member = Read(c_savedMember);
    EXPECT_EQ(member->CalculateArmourValue(), 3 + 2 + 12);
    EXPECT_EQ(member->CalculateRadiationResistanceValue(), 1);
    EXPECT_EQ(member->CalculateVacuumResistanceValue(), 4);
    // 1.1 x 0.95 x 1.1722223 = 1.22497.
    EXPECT_EQ(member->CalculateMovementValue(), 122);
}

// The source has base stats, is Rare and has 12 ships destroyed, so each reset value checked first
// differs from the source. Names, age, traits, roles with their experience, looks and gear are
// carried over.
TEST(CrewMemberData, TheSnapshotCopiesWhoTheMemberIsButNotWhatItEarned) {
    CrewServicesWorld world;
    auto member = Read(c_savedMember);
    CrewMemberData copy(*member);
    EXPECT_FALSE(copy.HasBaseStats());
    EXPECT_EQ(copy.GetRarity(), Rarity::Normal);
    EXPECT_EQ(copy.GetStats().GetEnemyShipsDestroyed().Get(), 0);
    EXPECT_EQ(copy.GetFullName(), "Ada Kole");
    EXPECT_EQ(copy.GetAge(), 34);
    EXPECT_EQ(copy.GetTraitB(), "backstory_trade_11");
    // The role must be a separate object; with a shared one, the equal experience checked next
    // would prove nothing.
    ASSERT_NE(copy.GetRolePrimary(), member->GetRolePrimary());
    EXPECT_EQ(copy.GetRolePrimary()->GetXP(), 250);
    EXPECT_EQ(JsonSaveWriter::Write(copy.GetAppearance()), JsonSaveWriter::Write(member->GetAppearance()));
    EXPECT_EQ(JsonSaveWriter::Write(copy.GetEquipment()), JsonSaveWriter::Write(member->GetEquipment()));
    member->GetRolePrimary()->ModifyXP(5);
    EXPECT_EQ(copy.GetRolePrimary()->GetXP(), 250) << "a deep copy";
}

// An odd age picks the second text and an even one the first: 33 gives 02, 32 gives 01. Age 0
// counts as even and stays 0, whereas an ordinary member has a zero age replaced.
TEST(CrewMemberData, ALegendaryBiographyFollowsTheParityOfTheAge) {
    CrewServicesWorld world;
    struct Case {
        int32_t age;
        const char* key;
    };
    for (const Case& c :
         {Case{33, "backstory_legendary_02"}, Case{32, "backstory_legendary_01"}, Case{0, "backstory_legendary_01"}}) {
        auto member = Read(R"({"m_primaryRole":{"m_roleType":"CrewRole_Captain"},"m_rarity":3,"m_age":)" +
                           std::to_string(c.age) + "}");
        EXPECT_EQ(member->GetBioText(), std::string(c.key) + "(title_CrewRole_Captain)");
        EXPECT_EQ(member->GetAge(), c.age) << "a legendary member draws no age";
    }
}

// Asking for the text changes the record: age 0 becomes the drawn 30 and the unknown group "Gone"
// is replaced. Both traits are drawn anew, so "GroupA:kept" gives way to "GroupA:shared" as well.
TEST(CrewMemberData, AnOrdinaryBiographyRepairsItsAgeAndTraitsOnce) {
    CrewServicesWorld world;
    auto member =
        Read(R"({"m_age":0,"m_traitGroupA":"GroupA","m_traitA":"GroupA:kept","m_traitGroupB":"Gone","m_traitB":"x"})");
    EXPECT_EQ(member->GetBioText(), "bio(GroupA:shared,GroupB:shared,30)");
    EXPECT_EQ(member->GetAge(), 30);
    EXPECT_EQ(member->GetTraitGroupB(), "GroupB");
    member->Rename("A", "B");
    // A new name does not discard the finished text, so no second draw of groups takes place.
    EXPECT_EQ(member->GetBioText(), "bio(GroupA:shared,GroupB:shared,30)");
    EXPECT_EQ(world.services->groupSeeds.size(), 1u) << "built once and kept";

    auto valid = Read(
        R"({"m_age":41,"m_traitGroupA":"GroupA","m_traitA":"GroupA:1","m_traitGroupB":"GroupB","m_traitB":"GroupB:2"})");
    EXPECT_EQ(valid->GetBioText(), "bio(GroupA:1,GroupB:2,41)");
    // The list of seeds belongs to the world and covers both members, so a size still at 1 means
    // the second one drew no groups.
    EXPECT_EQ(world.services->groupSeeds.size(), 1u) << "valid traits are kept";
}

// The heading's key speaks of fighters, but the number is the enemy ships counter, 12 in the saved
// text.
TEST(CrewMemberData, TheStatisticsLineCountsEnemyShips) {
    CrewServicesWorld world;
    auto member = Read(c_savedMember);
    EXPECT_EQ(member->GetStatsText(), "backstory_format_trait(stat_heading_fighters_destroyed|12)");
}

}  // namespace
