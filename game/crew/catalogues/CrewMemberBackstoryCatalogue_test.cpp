/*
 * Exercises the backstory catalogue and its groups inside a CrewTestWorld, which the fixture
 * builds afresh for each test. Groups are made from field values and then registered, so draws,
 * lookups and texts run on small sets with known contents. Seeded results are compared with a
 * second generator or a second call given the same seed, while unseeded ones are judged by their
 * range or frequency over many draws.
 */
#include "game/crew/catalogues/CrewMemberBackstoryCatalogue.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/math/SeededRandom.h"
#include "game/crew/catalogues/CrewMemberBackstoryGroupType.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/testing/CrewMemberTestServices.h"

namespace {

class BackstoryTest : public ::testing::Test {
protected:
    // Trait keys are derived from the identifier, so a test can name them without asking the
    // group: Group("Home", 2) holds Home_0 and Home_1 under the title Home_title.
    CrewMemberBackstoryGroupType* Group(const std::string& id, int traits) {
        std::vector<std::string> keys;
        for (int i = 0; i < traits; ++i) keys.push_back(id + "_" + std::to_string(i));
        auto* group = world.Make<CrewMemberBackstoryGroupType>(
            id, {{"m_backstoryIdentifier", id}, {"m_namedText", id + "_title"}, {"m_allItems", keys}});
        group->AddToCatalogue();
        return group;
    }

    CrewTestWorld world;
};

TEST_F(BackstoryTest, AgesStayInTheirRange) {
    // Both start outside the age range on the wrong side, so the first draw replaces each of them.
    int lowest = 100, highest = 0;
    for (int i = 0; i < 2000; ++i) {
        int age = world.Backstories().GetRandomAge();
        lowest = std::min(lowest, age);
        highest = std::max(highest, age);
    }
    // With 29 possible ages, 2000 draws practically cannot miss either end, so this pins 21 as
    // included and 50 as excluded.
    EXPECT_EQ(lowest, 21);
    EXPECT_EQ(highest, 49);
    for (int32_t seed : {0, 3, 77}) {
        engine::SeededRandom r(seed), check(seed);
        // The twin generator yields the integer the catalogue consumed; 29 is the width 50 - 21.
        EXPECT_EQ(world.Backstories().GetRandomAge(r), 21 + check.NextInt() % 29);
    }
    // A width of 0 cannot serve as a modulus, so both overloads have to answer the minimum
    // instead.
    world.Apply(world.Backstories(), {{"m_minAge", 30}, {"m_maxAge", 30}});
    engine::SeededRandom r(1);
    EXPECT_EQ(world.Backstories().GetRandomAge(r), 30) << "an empty range";
    EXPECT_EQ(world.Backstories().GetRandomAge(), 30);
}

TEST_F(BackstoryTest, GroupsAreChosenWithoutRepeatsByTheRootOfTheirTraitCount) {
    CrewMemberBackstoryGroupType* nine = Group("Nine", 9);
    Group("One", 1);
    std::map<std::string, int> first;
    const int draws = 20000;
    for (int i = 0; i < draws; ++i) {
        auto groups = world.Backstories().GetRandomGroups(2);
        ASSERT_EQ(groups.size(), 2u);
        ASSERT_NE(groups[0], groups[1]);
        ++first[groups[0]->GetIdentifierName()];
    }
    EXPECT_FLOAT_EQ(nine->GetRandomWeighting(), 3.0f);
    // The roots of 9 and 1 give a share of 3 / (3 + 1) = 0.75. The standard error over 20000 draws
    // is about 0.003, so the tolerance leaves ample room for chance.
    EXPECT_NEAR(static_cast<double>(first["Nine"]) / draws, 0.75, 0.02) << "weights 3 and 1";
    // Asking for more groups than exist ends with the two there are, without repeats or null
    // entries to fill up.
    EXPECT_EQ(world.Backstories().GetRandomGroups(5).size(), 2u);
}

TEST_F(BackstoryTest, OneSeedGivesTheSameGroupsInTheSameOrder) {
    // Equal trait counts give equal weights, so only the seed decides the choice.
    for (const char* id : {"A", "B", "C", "D", "E"}) Group(id, 4);
    for (int32_t seed : {0, 10, 99999}) {
        auto a = world.Backstories().GetRandomGroups(2, seed);
        auto b = world.Backstories().GetRandomGroups(2, seed);
        // The vectors hold pointers, so equality means the same group objects in the same
        // positions.
        EXPECT_EQ(a, b) << seed;
        EXPECT_EQ(a[0]->GetRandomEntry(seed + 1), b[0]->GetRandomEntry(seed + 1));
    }
    CrewMemberBackstoryGroupType* only = world.Backstories().GetAllGroupTypes().front();
    engine::SeededRandom r(7);
    EXPECT_EQ(only->GetRandomEntry(7), only->GetAllItems()[static_cast<size_t>(r.NextInt()) % 4]);
}

TEST_F(BackstoryTest, OneGroupIsAllThereIsToChoose) {
    Group("Lonely", 3);
    EXPECT_EQ(world.Backstories().GetRandomGroups(2).size(), 1u);
    EXPECT_EQ(world.Backstories().GetRandomGroups(2, 4).size(), 1u);
}

TEST_F(BackstoryTest, ValidityAndTexts) {
    Group("Home", 2);
    Group("Job", 2);
    world.Apply(world.Backstories(),
                {{"m_namedTextFormat", "trait"}, {"m_ageFormat", "age"}, {"m_bioCombineFormat", "bio"}});
    world.catalogues->AddComponent<crew_test::KeyEchoText>();
    EXPECT_TRUE(world.Backstories().IsValid("Home", "Home_1"));
    // Job_1 is a real trait, but of another group: validity belongs to the pair, not to the trait
    // alone.
    EXPECT_FALSE(world.Backstories().IsValid("Home", "Job_1"));
    EXPECT_FALSE(world.Backstories().IsValid("", "Home_1"));
    EXPECT_FALSE(world.Backstories().IsValid("Home", ""));
    EXPECT_FALSE(world.Backstories().IsValid("Gone", "Home_1"));
    EXPECT_EQ(world.Backstories().GetStringForGroupAndType("Home", "Job_0"), "");
    EXPECT_EQ(world.Backstories().GetStringForGroupAndType("Home", "Home_0"), "trait(Home_title|Home_0)");
    // The expected text fixes the order of the substitutions: the age first, then trait A, then
    // trait B, each already formatted by its own key.
    EXPECT_EQ(world.Backstories().GetFullBackstory("Home", "Home_1", "Job", "Job_0", 33),
              "bio(age(33)|trait(Home_title|Home_1)|trait(Job_title|Job_0))");
}

TEST_F(BackstoryTest, ALaterGroupWithTheSameIdentifierWinsTheLookup) {
    Group("Home", 2);
    CrewMemberBackstoryGroupType* later = Group("Home", 5);
    // The lookup moves to the newer object, while the full list keeps both, so the two can differ
    // in size.
    EXPECT_EQ(world.Backstories().GetGroupType("Home"), later);
    EXPECT_EQ(world.Backstories().GetAllGroupTypes().size(), 2u);
}

}  // namespace
