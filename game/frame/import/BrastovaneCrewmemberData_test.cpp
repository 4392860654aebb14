/*
 * Feeds small JSON records through the save reader into a crewman and checks what his getters, the
 * role table and the import check then answer. Most tests go through one helper, so parsing,
 * mending and lookup are exercised together, while the role and name tables also call the static
 * functions directly. Cases sit in tables of input and expected result, and a failing row prints
 * its input or the reason given. The log test depends on order: the capture has to exist before
 * the read, because mending is reported during it.
 */
#include "game/frame/import/BrastovaneCrewmemberData.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/frame/persistence/JsonSaveReader.h"

namespace {

using Skill = BrastovaneCrewmemberData::SpecialisationSkill;

// Each call starts from a new crewman, so a key left out of the JSON leaves that member at its
// default and a test needs to name only the keys it is about.
BrastovaneCrewmemberData Read(const std::string& json) {
    BrastovaneCrewmemberData crewman;
    JsonSaveReader(json).ReadRecord(crewman);
    return crewman;
}

TEST(BrastovaneCrewmemberDataTest, PrimarySkillsBecomeTheirRoles) {
    // Skills 2 and 3 share one role. An empty role marks a skill that must be refused: 6 and 7 are
    // real skills without a role, 42 and -1 are no enumerators at all.
    const std::pair<int32_t, const char*> table[] = {
        {0, "CrewRole_Captain"},
        {1, "CrewRole_Combat"},
        {2, "CrewRole_Comms"},
        {3, "CrewRole_Comms"},
        {4, "CrewRole_Engineer"},
        {5, "CrewRole_SecurityOfficer"},
        {6, ""},
        {7, ""},
        {42, ""},
        {-1, ""},
    };
    for (const auto& [skill, role] : table) {
        // The cast is well defined even for 42 and -1, because the enum has int32_t as its fixed
        // underlying type and can hold every value of it.
        EXPECT_EQ(BrastovaneCrewmemberData::GetImportRoleIdentifier(static_cast<Skill>(skill)), role) << skill;
        // Both names are filled in so that the skill alone decides the outcome; without them the
        // rows that expect success would fail on the name.
        auto crewman = Read(R"({"m_firstName":"A","m_secondName":"B","m_primarySkill":{"m_skillType":)" +
                            std::to_string(skill) + "}}");
        std::string reason;
        EXPECT_EQ(crewman.CanBeImported(&reason), *role != '\0') << skill;
        if (*role == '\0') {
            EXPECT_NE(reason.find("has no crew role"), std::string::npos) << reason;
        }
    }
}

TEST(BrastovaneCrewmemberDataTest, NamesLoseControlCharactersAndAreCappedAtTheEditorsLength) {
    // The limit counts UTF-16 units, not bytes or characters. In the rocket row the first letter
    // is one unit and "strand--" eight, which makes 9; each rocket is a surrogate pair of two, so
    // three give 15 and a fourth would need 17. It is dropped whole and the result stays one unit
    // short of the limit.
    const std::pair<const char*, const char*> table[] = {
        {"Ada\n", "Ada"},
        {"Ko\r\nle", "Kole"},
        {" Jo\tn\aas\xe2\x80\xa8 ", "Jonas"},          // tab, bell, line separator, outer blanks
        {"Kai\x1b[31m", "Kai[31m"},                    // the escape goes, its text stays
        {"Maximiliana-Theodora", "Maximiliana-Theo"},  // 20 -> 16
        {"Sixteen-Letters!", "Sixteen-Letters!"},      // exactly the limit
        {"Fifteen letters  x", "Fifteen letters"},     // cut, then the blank it ends on trimmed
        {"\xc3\x85strand--\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80",
         "\xc3\x85strand--\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80\xf0\x9f\x9a\x80"},  // no half character kept
        {"\x7f\xc2\x85", ""},                                                  // DEL and a C1 control only
        {"   ", ""},
    };
    for (const auto& [raw, clean] : table) EXPECT_EQ(BrastovaneCrewmemberData::CleanName(raw), clean) << raw;
}

TEST(BrastovaneCrewmemberDataTest, ReadingCleansTheNamesAndRefusesAnEmptyOne) {
    // The literal is raw, so the backslash sequences reach the JSON reader as escapes and it is
    // the reader that turns them into real line breaks.
    auto crewman = Read(R"({"m_firstName":"Ada\n","m_secondName":"Ko\r\nle"})");
    EXPECT_EQ(crewman.GetFullName(), "Ada Kole");
    EXPECT_EQ(crewman.GetInitialAndSurname(), "A.Kole");
    EXPECT_TRUE(crewman.CanBeImported()) << "no skill read is the earlier game's default, piloting";

    // Four ways to end up without a name: empty text, text that is empty once cleaned, null, and
    // no key at all. The skill stays at its default, which has a role, so only the name can be the
    // reason.
    for (const char* json :
         {R"({"m_firstName":"","m_secondName":"Kole"})", R"({"m_firstName":"Ada","m_secondName":" \n "})",
          R"({"m_firstName":null,"m_secondName":"Kole"})", "{}"}) {
        std::string reason;
        EXPECT_FALSE(Read(json).CanBeImported(&reason)) << json;
        EXPECT_EQ(reason, "it has no full name") << json;
    }
}

TEST(BrastovaneCrewmemberDataTest, TheInitialOfAnEmptyOrWideFirstNameIsSafe) {
    // The initial is a whole character, not a byte: the second name starts with a two-byte UTF-8
    // letter, the third with a surrogate pair in JSON that becomes four bytes in UTF-8.
    EXPECT_EQ(Read(R"({"m_firstName":"","m_secondName":"Kole"})").GetInitialAndSurname(), "Kole");
    EXPECT_EQ(Read(R"({"m_firstName":"\u00c5sa","m_secondName":"Kole"})").GetInitialAndSurname(), "\xc3\x85.Kole");
    EXPECT_EQ(Read(R"({"m_firstName":"\ud83d\ude80x","m_secondName":"Kole"})").GetInitialAndSurname(),
              "\xf0\x9f\x9a\x80.Kole");
}

TEST(BrastovaneCrewmemberDataTest, HairVariationsDependOnTheBody) {
    struct Case {
        int32_t model, hair, facial, hairVariation, facialVariation;
    };
    // Style 7 shows the two divisors: 7 % 5 is 2 for the male body, 7 % 4 is 3 for the female.
    // Style 4 is the last male variation but wraps to 0 for the female body. Facial hair gives 5 %
    // 4 = 1 for both.
    const Case table[] = {{0, 7, 5, 2, 1}, {1, 7, 5, 3, 1}, {0, 4, 3, 4, 3}, {1, 4, 3, 0, 3}, {1, 0, 0, 0, 0}};
    for (const Case& c : table) {
        auto crewman = Read(R"({"m_modelType":)" + std::to_string(c.model) + R"(,"m_hairStyle":)" +
                            std::to_string(c.hair) + R"(,"m_facialHairStyle":)" + std::to_string(c.facial) + "}");
        EXPECT_EQ(crewman.GetHairVariation(), c.hairVariation) << c.model << "/" << c.hair;
        EXPECT_EQ(crewman.GetFacialHairVariation(), c.facialVariation) << c.facial;
    }
}

TEST(BrastovaneCrewmemberDataTest, IndicesTheEarlierGameNeverWroteAreMendedAndLogged) {
    engine::LogCapture log;
    // The negative styles also show that mending comes before the modulo: in C++ -6 % 5 is -1, so
    // an unmended hair style would give a negative variation instead of 0.
    auto crewman = Read(R"({"m_firstName":"Fen","m_secondName":"Oda","m_modelType":7,"m_eyeColor":-3,"m_hairColor":-1,)"
                        R"("m_mouthType":-2,"m_skinTone":-9,"m_hairStyle":-6,"m_facialHairStyle":-1})");
    EXPECT_EQ(crewman.GetModelType(), BrastovaneCrewmemberData::ModelType::Male);
    EXPECT_EQ(crewman.GetEyeColor(), 0);
    EXPECT_EQ(crewman.GetHairColor(), 0);
    EXPECT_EQ(crewman.GetMouthType(), 0);
    EXPECT_EQ(crewman.GetSkinTone(), 0);
    EXPECT_EQ(crewman.GetHairVariation(), 0);
    EXPECT_EQ(crewman.GetFacialHairVariation(), 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "[IMPORT] Earlier-game crewman \"Fen Oda\": mended body, eye colour, hair colour, mouth, "
                             "skin tone, hair style, facial hair style"));

    // The first read's warning has to go, or the count below would include it. Eye colour 15
    // passes unchanged by any warning, since only negative indices are mended, not large ones.
    log.Clear();
    Read(R"({"m_firstName":"Ada\n","m_secondName":"Kole","m_modelType":1,"m_eyeColor":15,"m_hairStyle":3})");
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0u) << "good values and bare line breaks are not news";
}

TEST(BrastovaneCrewmemberDataTest, EveryMemberIsReadUnderItsKey) {
    // The two skills differ so that swapped keys would show. Hair style 6 reads back as 6 % 4 = 2
    // and facial hair 7 as 7 % 4 = 3. The unknown key holds an array, which the reader has to skip
    // as a whole.
    auto crewman = Read(
        R"({"m_firstName":"Bram","m_secondName":"Voss","m_homeTown":"Lowmere","m_isNew":true,)"
        R"("m_primarySkill":{"m_skillType":4},"m_secondarySkill":{"m_skillType":1},"m_modelType":1,"m_isDead":false,)"
        R"("m_civilianClothingIndex":2,"m_eyeColor":3,"m_hairColor":1,"m_mouthType":2,"m_skinTone":1,)"
        R"("m_hairStyle":6,"m_facialHairStyle":7,"m_age":31,"m_voiceCode":1,"m_unknownKey":[1,2]})");
    EXPECT_EQ(crewman.GetHomeTown(), "Lowmere");
    EXPECT_EQ(crewman.GetPrimarySkill().m_skillType, Skill::Engineer);
    EXPECT_EQ(crewman.GetSecondarySkill().m_skillType, Skill::Gunning);
    EXPECT_EQ(crewman.GetModelType(), BrastovaneCrewmemberData::ModelType::Female);
    EXPECT_EQ(crewman.GetCivilianClothing(), 2);
    EXPECT_EQ(crewman.GetEyeColor(), 3);
    EXPECT_EQ(crewman.GetHairColor(), 1);
    EXPECT_EQ(crewman.GetMouthType(), 2);
    EXPECT_EQ(crewman.GetSkinTone(), 1);
    EXPECT_EQ(crewman.GetHairVariation(), 2);
    EXPECT_EQ(crewman.GetFacialHairVariation(), 3);
    EXPECT_EQ(crewman.GetAge(), 31);
}

}  // namespace
