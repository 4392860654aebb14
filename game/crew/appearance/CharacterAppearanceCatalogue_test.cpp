/*
 * Checks the appearance catalogue against a small prepared world: lookups by kind, body model and
 * name, index wrapping in voices and eye textures, and the seeded choice of legendary looks. The
 * fixture supplies `world`, whose catalogue the tests query and to which some of them add assets
 * through Make. The expected names and their order rest on the fixture's items, so a change there
 * needs a matching change here.
 */
#include "game/crew/appearance/CharacterAppearanceCatalogue.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/math/SeededRandom.h"
#include "game/crew/testing/CrewTestAppearance.h"
#include "game/frame/crewdata/CrewMemberDataAsset.h"

namespace {

using crew_test::AppearanceTest;
using crew_test::Only;
using crew_test::Type;

// 7 is one past the last kind and -1 lies before the first; both must give an empty list instead
// of indexing outside the lists.
TEST_F(AppearanceTest, KindsThatDoNotExistHoldNothing) {
    EXPECT_TRUE(world.Looks().GetItemsFor(static_cast<Type>(7)).empty());
    EXPECT_TRUE(world.Looks().GetItemsFor(static_cast<Type>(-1)).empty());
    EXPECT_TRUE(world.Looks().GetItemsApplicableForModel(static_cast<Type>(9), 0).empty());
}

TEST_F(AppearanceTest, FittingItemsFollowTheModelMaskAndTheEditorFlag) {
    auto names = [&](Type type, int32_t model) {
        std::vector<std::string> out;
        for (auto* item : world.Looks().GetItemsApplicableForModel(type, model)) out.push_back(item->GetName());
        return out;
    };
    EXPECT_EQ(names(Type::EyeVariant, 0), (std::vector<std::string>{"EyeAll", "EyeThree"}));
    EXPECT_EQ(names(Type::EyeVariant, 1), (std::vector<std::string>{"EyeAll", "EyeFemale"}));
    EXPECT_EQ(names(Type::EyeVariant, 33), names(Type::EyeVariant, 1)) << "model indices wrap at 32";
    // Compares addresses, not contents: a second query must return the same stored list, not a
    // fresh copy.
    EXPECT_EQ(&world.Looks().GetItemsApplicableForModel(Type::EyeVariant, 1),
              &world.Looks().GetItemsApplicableForModel(Type::EyeVariant, 1));
    EXPECT_EQ(names(Type::FacialHair, 1), (std::vector<std::string>{"NoBeard"}));

    // Mask 0 restricts nothing, even for model -1. Mask 2 has just bit 1 set, so it fits model 1
    // but neither 0 nor -1.
    auto* unfiltered = world.Make<CharacterAppearanceCatalogueItemMouthVariant>("MaskZero", Only(0));
    auto* femaleOnly = world.Make<CharacterAppearanceCatalogueItemMouthVariant>("MaskTwo", Only(2));
    for (int32_t model : {0, 1, 2, -1}) EXPECT_TRUE(unfiltered->MatchesModel(model));
    EXPECT_FALSE(femaleOnly->MatchesModel(0));
    EXPECT_TRUE(femaleOnly->MatchesModel(1));
    EXPECT_FALSE(femaleOnly->MatchesModel(-1));
}

TEST_F(AppearanceTest, NamesFindTheFirstItemOfTheirKindOnly) {
    EXPECT_EQ(world.Looks().GetItemByNameAndType(Type::EyeVariant, "EyeHidden"),
              Item<CharacterAppearanceCatalogueItemEyeVariant>("EyeHidden"))
        << "an item not offered in the editor is still found by name";
    // The check against the last item also proves that the list holds more than one, without which
    // the first check would say little.
    auto* mouth = world.Looks().GetItemByNameAndType(Type::MouthVariant, "MouthA");
    EXPECT_EQ(mouth, world.Looks().GetItemsFor(Type::MouthVariant).front()) << "the first of two items with one name";
    EXPECT_NE(mouth, world.Looks().GetItemsFor(Type::MouthVariant).back());
    EXPECT_EQ(world.Looks().GetItemByNameAndType(Type::SkinColour, "EyeAll"), nullptr);
    // Names are compared with their case.
    EXPECT_EQ(world.Looks().GetItemByNameAndType(Type::EyeVariant, "eyeall"), nullptr);
}

TEST_F(AppearanceTest, VoicesAndEyeTexturesWrapTheirIndex) {
    auto* male = Item<CharacterAppearanceCatalogueItemModelType>("Male");
    // The expected events fit a list of three voices: 7 % 3 = 1, and -1 wraps to 2.
    EXPECT_EQ(male->GetJabberEvent(7), "J1");
    EXPECT_EQ(male->GetYelpEvent(7), "Y1");
    EXPECT_EQ(male->GetJabberEvent(-1), "J2") << "a voice code from an edited save";
    auto* eyes = Item<CharacterAppearanceCatalogueItemEyeVariant>("EyeAll");
    EXPECT_EQ(eyes->GetTexture(5, 0)->GetName(), "EyeTex1");
    EXPECT_EQ(eyes->GetTexture(-3, 0)->GetName(), "EyeTex1");
    EXPECT_EQ(eyes->GetTexture(1, 4), nullptr) << "a skin without a texture";
    EXPECT_EQ(Item<CharacterAppearanceCatalogueItemEyeVariant>("EyeThree")->GetTexture(2, 0), nullptr);
}

TEST_F(AppearanceTest, LegendaryLooksArePickedBySeedWithinTheirBatch) {
    std::vector<CrewMemberDataAsset*> looks;
    for (int i = 0; i < 5; ++i) {
        looks.push_back(world.Make<CrewMemberDataAsset>("Legend" + std::to_string(i)));
        world.Looks().AddLegendaryAppearance(looks.back(), 2);
    }
    // All five looks went into batch 2, so batch 0 has nothing to pick or list.
    EXPECT_EQ(world.Looks().GetLegendary(3, 0), nullptr);
    EXPECT_TRUE(world.Looks().GetAllLegendaries(0).empty());
    EXPECT_EQ(world.Looks().GetAllLegendaries(2), looks);
    std::set<CrewMemberDataAsset*> picked;
    for (int32_t seed = 0; seed < 40; ++seed) {
        CrewMemberDataAsset* first = world.Looks().GetLegendary(seed, 2);
        EXPECT_EQ(first, world.Looks().GetLegendary(seed, 2));
        // Repeats the catalogue's rule by hand: seed plus 184 starts the generator, and its first
        // integer modulo the batch size is the pick. A changed rule fails here even if picks stay
        // repeatable.
        engine::SeededRandom r(seed + 184);
        EXPECT_EQ(first, looks[static_cast<size_t>(r.NextInt()) % looks.size()]);
        picked.insert(first);
    }
    // Rules out a choice that is repeatable only because it ignores the seed.
    EXPECT_GT(picked.size(), 1u);
}

}  // namespace
