/*
 * Exercises the looks of one character end to end: the saved form, cloning, generation from a
 * seed, voice choice, the import of earlier-game crewmen, repair of unknown names and hand-made
 * templates. Most expectations name items such as Male, EyeThree or NoBeard, so they hold only for
 * the catalogue that the shared fixture supplies. Two layers are checked separately: the saved
 * identifiers, read through getters ending in Item and through Names, and the resolved catalogue
 * items, which are looked up on first request. Tests that look at IsCached or at the log therefore
 * depend on which getter runs first.
 */
#include "game/crew/appearance/CharacterAppearanceSetUp.h"

#include <gtest/gtest.h>

#include <set>

#include "game/crew/testing/CrewTestAppearance.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"
#include "game/frame/import/BrastovaneCrewmemberData.h"
#include "game/frame/persistence/JsonSaveReader.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace {

using crew_test::AppearanceTest;
using crew_test::Imported;
using Trait = CharacterAppearanceSetUp::CharacterAppearanceTrait;

// The whole string is compared, so key order, null for an unset name and 0 for both numbers are
// all part of the save format. Adding, renaming or moving a saved field fails here before it can
// affect existing saves.
TEST_F(AppearanceTest, TheSavedFormHasTenKeysInOrderWithNullsForUnsetNames) {
    CharacterAppearanceSetUp looks;
    EXPECT_EQ(Json(looks),
              R"({"m_modelTypeItem":null,"m_skinColourItem":null,"m_eyeVariantItem":null,"m_eyeVariantColourIndex":0,)"
              R"("m_mouthVariantItem":null,"m_hairColourVariantItem":null,"m_facialHairColourVariantItem":null,)"
              R"("m_hairMeshVariantItem":null,"m_facialHairMeshVariantItem":null,"m_voiceCode":0})");
}

// Follows seed 77 through save, read and clone. The eight names, the eye colour and the voice code
// must survive each step, while the resolved items must not count as carried over.
TEST_F(AppearanceTest, ReadingAndCloningKeepTheSavedFieldsAndStartUnresolved) {
    CharacterAppearanceSetUp generated;
    generated.GenerateRandom(77);
    const std::string saved = Json(generated);

    // Nothing may ask this object for an item before the clone is made, because such a getter
    // resolves the names and would set the cached flag.
    CharacterAppearanceSetUp read;
    JsonSaveReader(saved).ReadRecord(read);
    EXPECT_FALSE(read.IsCached());
    EXPECT_EQ(Json(read), saved);
    auto clone = read.Clone();
    auto* typedClone = CharacterAppearanceSetUp::From(*clone);
    ASSERT_NE(typedClone, nullptr);
    EXPECT_FALSE(typedClone->IsCached());
    EXPECT_EQ(Names(*clone), Names(generated));
    EXPECT_EQ(clone->GetEyeColour(), generated.GetEyeColour());
    EXPECT_EQ(clone->GetVoiceCode(), generated.GetVoiceCode());
    // This getter is the first to resolve the clone. The pointers compare equal because both
    // characters refer to the same catalogue item instead of holding copies of it.
    EXPECT_EQ(typedClone->GetModelType(), generated.GetModelType());
    EXPECT_TRUE(typedClone->IsCached());
}

// The seeds cover zero, a negative number and the largest int32_t, so no part of the range may be
// treated as "no seed".
TEST_F(AppearanceTest, TheSameSeedGivesTheSameLooks) {
    std::set<std::vector<std::optional<std::string>>> distinct;
    for (int32_t seed : {0, 1, 42, -7, 99999, 2147483647}) {
        CharacterAppearanceSetUp a, b;
        a.GenerateRandom(seed);
        b.GenerateRandom(seed);
        EXPECT_EQ(Names(a), Names(b)) << seed;
        EXPECT_EQ(a.GetEyeColour(), b.GetEyeColour()) << seed;
        // Generation names every trait. A bare chin is the item NoBeard, not an unset name.
        for (const auto& name : Names(a)) EXPECT_TRUE(name.has_value()) << seed;
        distinct.insert(Names(a));
    }
    // At least two of the six seeds must differ, otherwise a generator that ignored its seed would
    // pass the comparisons above.
    EXPECT_GT(distinct.size(), 1u);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

// Generated traits depend on each other: eyes and beard must suit the body, hair colour must suit
// the skin, and beard colour follows hair colour. Two hundred fixed seeds cover many combinations
// and still repeat exactly from run to run.
TEST_F(AppearanceTest, GeneratedLooksFitTheirBodyAndSkin) {
    for (int32_t seed = 0; seed < 200; ++seed) {
        CharacterAppearanceSetUp looks;
        looks.GenerateRandom(seed);
        const int32_t model = looks.GetModelTypeIndex();
        EXPECT_TRUE(looks.GetEyeVariant()->MatchesModel(model));
        EXPECT_NE(looks.GetEyeVariant()->GetName(), "EyeHidden");
        EXPECT_TRUE(looks.GetFacialHairMesh()->MatchesModel(model));
        // The skin lists lookup indices, not items, so the hair colour is matched by its own
        // lookup index.
        const auto& allowed = looks.GetSkinColour()->GetPotentialHairColoursLookup();
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), looks.GetHairColour()->GetHairColourLookupIndex()),
                  allowed.end());
        // An eye item with 0 colour variants still needs a valid index: max(1, 0) gives 1, which
        // leaves 0 as the only index accepted. With 3 variants, 2 is the highest.
        EXPECT_LT(looks.GetEyeColour(), std::max(1, looks.GetEyeVariant()->GetNumColourVariants()));
        // Black never takes another beard colour (chance 0); Red always does (chance 1), and its
        // only linked colour is Black.
        EXPECT_EQ(looks.GetFacialHairColour()->GetName(),
                  looks.GetHairColour()->GetName() == "Brown" ? "Brown" : "Black");
    }
}

// The voice is drawn at random, so the loop repeats the draw. If the four codes are equally
// likely, the chance that 64 draws miss one is about 4 * 0.75^64, or 4 in 100 million.
TEST_F(AppearanceTest, SettingTheBaseModelChoosesAVoiceOfThatModel) {
    CharacterAppearanceSetUp looks;
    std::set<int32_t> codes;
    for (int i = 0; i < 64; ++i) {
        looks.SetItem(Trait::ModelType, Item<CharacterAppearanceCatalogueItemModelType>("Female"));
        ASSERT_GE(looks.GetVoiceCode(), 0);
        ASSERT_LT(looks.GetVoiceCode(), 4);
        // Both events must come from the same code: code 2 gives F2 and FY2.
        EXPECT_EQ(looks.GetJabberEvent(), "F" + std::to_string(looks.GetVoiceCode()));
        EXPECT_EQ(looks.GetYelpEvent(), "FY" + std::to_string(looks.GetVoiceCode()));
        codes.insert(looks.GetVoiceCode());
    }
    EXPECT_EQ(codes.size(), 4u);
    // The skin item is valid in itself but of the wrong kind for this trait, so the call must
    // leave Female in place.
    looks.SetItem(Trait::ModelType, Item<CharacterAppearanceCatalogueItemSkin>("SkinA"));
    EXPECT_EQ(looks.GetModelTypeItem(), "Female") << "an item of another kind changes nothing";
}

// One crewman of the earlier game and the identifiers expected after import. The name becomes part
// of the test's name, so it must be unique and made of letters, digits or underscores.
struct ImportCase {
    const char* name;
    CharacterAppearanceSetUp::ImportedLooks crewman;
    const char* model;
    const char* eyes;
    int32_t eyeColour;
    const char* hairColour;
    const char* beardColour;
    const char* beard;
};

class AppearanceImportTest : public AppearanceTest, public ::testing::WithParamInterface<ImportCase> {};

TEST_P(AppearanceImportTest, EarlierGameLooksMapOntoTheirMarkedItems) {
    const ImportCase& c = GetParam();
    CharacterAppearanceSetUp looks(c.crewman);
    EXPECT_EQ(looks.GetModelTypeItem(), c.model);
    EXPECT_EQ(looks.GetEyeVariantItem(), c.eyes);
    EXPECT_EQ(looks.GetEyeColour(), c.eyeColour);
    EXPECT_EQ(looks.GetHairColourVariantItem(), c.hairColour);
    EXPECT_EQ(looks.GetFacialHairColourVariantItem(), c.beardColour);
    EXPECT_EQ(looks.GetFacialHairMeshVariantItem(), c.beard);
}

// Fields: model, skin, mouth, eye colour, hair colour, hair variation, facial-hair variation.
INSTANTIATE_TEST_SUITE_P(
    Cases, AppearanceImportTest,
    ::testing::Values(
        // Eye colour 20 is 4 in the table: male (3, 0).
        ImportCase{"MaleEye20", {0, 1, 0, 20, 1, 0, 1}, "Male", "EyeThree", 0, "Red", "Red", "Beard"},
        // Female: eye 4 is (1, 1 -> colour 0); the beard is always style 0.
        ImportCase{"FemaleEye4", {1, 0, 0, 4, 0, 0, 1}, "Female", "EyeFemale", 0, "Black", "Black", "NoBeard"},
        // Hair colour 0 on a style with a mesh is looked up as 3; the beard keeps colour 0.
        ImportCase{"HairColourZeroWithMesh", {0, 0, 0, 16, 0, 1, 0}, "Male", "EyeAll", 0, "Brown", "Black", "NoBeard"},
        // The alternative table: skin 1 maps value 3 to Brown as well.
        ImportCase{"AltSkinTable", {0, 1, 0, 0, 3, 0, 0}, "Male", "EyeAll", 0, "Brown", "Brown", "NoBeard"},
        // A negative eye colour gives eye value 0 and colour 0.
        ImportCase{"NegativeEye", {0, 0, 0, -3, 0, 0, 0}, "Male", "EyeAll", 0, "Black", "Black", "NoBeard"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppearanceTest, ImportValuesOutsideTheTablesFallBackToRandomItems) {
    // Skin tone 9 is past every per-skin table; model 5 is no body of the earlier game.
    CharacterAppearanceSetUp looks(CharacterAppearanceSetUp::ImportedLooks{5, 9, -4, 7, 99, -2, -1});
    // The substitutes are random, so only their presence can be checked, not which item was
    // picked.
    EXPECT_NE(looks.GetModelType(), nullptr);
    EXPECT_NE(looks.GetSkinColour(), nullptr);
    EXPECT_NE(looks.GetHairColour(), nullptr);
    EXPECT_EQ(looks.GetEyeColour(), 0);
    // Value 3 matches Brown for skin 1 only; a skin of -1 or 2 must be refused instead of indexing
    // outside the table.
    EXPECT_FALSE(Item<CharacterAppearanceCatalogueItemHairColour>("Brown")->IsValidForSkin(-1, 3));
    EXPECT_FALSE(Item<CharacterAppearanceCatalogueItemHairColour>("Brown")->IsValidForSkin(2, 3));
    EXPECT_TRUE(Item<CharacterAppearanceCatalogueItemHairColour>("Brown")->IsValidForSkin(1, 3));
}

TEST_F(AppearanceTest, AnEarlierGameCrewmansRecordImportsThroughItsHairVariations) {
    // Male styles 6 and 5: hair variation 6 % 5 = 1 (Short), facial 5 % 4 = 1 (Beard).
    BrastovaneCrewmemberData crewman;
    JsonSaveReader(R"({"m_modelType":0,"m_skinTone":1,"m_mouthType":0,"m_eyeColor":20,"m_hairColor":1,)"
                   R"("m_hairStyle":6,"m_facialHairStyle":5})")
        .ReadRecord(crewman);
    CharacterAppearanceSetUp looks;
    // Eye colour 20 must give EyeThree with colour 0 here too, as in the MaleEye20 case, which
    // goes through the constructor instead of a record.
    looks.SetFromImport(crewman);
    EXPECT_EQ(looks.GetModelTypeItem(), "Male");
    EXPECT_EQ(looks.GetEyeVariantItem(), "EyeThree");
    EXPECT_EQ(looks.GetEyeColour(), 0);
    EXPECT_EQ(looks.GetHairMeshVariantItem(), "Short");
    EXPECT_EQ(looks.GetHairColourVariantItem(), "Red");
    EXPECT_EQ(looks.GetFacialHairMeshVariantItem(), "Beard");
    // The import leaves the looks resolved, unlike a save that has just been read.
    EXPECT_TRUE(looks.IsCached());
}

TEST_F(AppearanceTest, ASavedUnknownBaseModelIsRepairedAndOtherUnknownNamesResolveToNothing) {
    CharacterAppearanceSetUp looks;
    JsonSaveReader(R"({"m_modelTypeItem":"Centaur","m_skinColourItem":"SkinB","m_eyeVariantItem":"EyeGone",)"
                   R"("m_eyeVariantColourIndex":-9,"m_voiceCode":-1})")
        .ReadRecord(looks);
    // This call resolves the names, which repairs the base model and writes the warnings, so it
    // must come before the checks below.
    ASSERT_NE(looks.GetModelType(), nullptr);
    EXPECT_EQ(looks.GetModelTypeItem(), "Male") << "the repaired name is what the next save writes";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown base model \"Centaur\""));
    EXPECT_EQ(looks.GetVoiceCode(), -1) << "the saved voice is kept";
    // The saved -1 matches no voice directly, yet the character still gets an event, J2.
    EXPECT_EQ(looks.GetJabberEvent(), "J2");
    EXPECT_EQ(looks.GetSkinColour(), Item<CharacterAppearanceCatalogueItemSkin>("SkinB"));
    EXPECT_EQ(looks.GetEyeVariant(), nullptr);
    // Unlike the base model, the unknown eye name stays stored although it resolves to nothing, so
    // the next save still contains it.
    EXPECT_EQ(looks.GetEyeVariantItem(), "EyeGone");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Unknown appearance item \"EyeGone\""));
}

TEST_F(AppearanceTest, AHandMadeLookIsTakenItemByItem) {
    auto* data = world.Make<CrewMemberDataAsset>("Look", {{"m_modelType", "Female"},
                                                          {"m_skinColourItem", "SkinB"},
                                                          {"m_hairMeshItem", "Short"},
                                                          {"m_hairColourItem", "Red"},
                                                          {"m_facialHairMeshItem", "NoBeard"},
                                                          {"m_facialHairColourItem", "Black"},
                                                          {"m_eyeVariantItem", "EyeFemale"},
                                                          {"m_eyeColourIndex", 3},
                                                          {"m_mouthVariantItem", "MouthA"}});
    CharacterAppearanceSetUp looks;
    looks.SetFromTemplate(*data);
    // Names lists the traits in the order of the saved form, which differs from the order of the
    // template's fields above.
    EXPECT_EQ(Names(looks), (std::vector<std::optional<std::string>>{"Female", "SkinB", "EyeFemale", "MouthA", "Red",
                                                                     "Black", "Short", "NoBeard"}));
    EXPECT_EQ(looks.GetEyeColour(), 3);
    EXPECT_EQ(looks.GetModelTypeIndex(), 1);
}

}  // namespace
