/*
 * Checks how new crew members are made, from turning fixed draws into base stats up to the
 * complete factories. The factories run against test services whose answers name their source:
 * "GroupA:501" shows the seed a step was given, and "shared" shows that no seed was passed. The
 * services also record the seeds and batches they were asked for. Looks are filled through the
 * asset's own field visitor, by the same keys as authored data.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Log.h"
#include "engine/math/SeededRandom.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/testing/CrewMemberTestServices.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace {

using crew_test::CrewServicesWorld;
using crew_test::TestRole;
using Rarity = CrewMemberData::Rarity;

// One row: the route to take, the four draws, then the expected results. The ultraRare flag has no
// effect on a legendary row, and the name becomes part of the test's name, so it must be unique
// and hold only letters, digits or underscores.
struct StatsCase {
    const char* name;
    bool legendary;
    bool ultraRare;
    std::array<double, 4> draws;
    int32_t defence;
    float movement;
    int32_t oxygen;
    int32_t radiation;
    Rarity rarity;
};

class BaseStatsTest : public ::testing::TestWithParam<StatsCase> {};

// Feeds the draws in directly, without a random source, so each expected number can be worked out
// by hand.
TEST_P(BaseStatsTest, DrawsBecomeBaseStats) {
    const StatsCase& c = GetParam();
    CrewMemberData member;
    if (c.legendary) {
        member.GenerateBaseStatsLegendaryFromDraws(c.draws);
    } else {
        std::array<float, 4> draws{};
        // The table holds doubles for the legendary route; the other route takes floats.
        for (size_t i = 0; i < 4; ++i) draws[i] = static_cast<float>(c.draws[i]);
        member.GenerateBaseStatsFromDraws(draws, c.ultraRare);
    }
    EXPECT_TRUE(member.HasBaseStats());
    EXPECT_EQ(member.GetBaseDefenseValue(), c.defence);
    // The tolerance allows for rounded table values: 0.9 + 0.35 x 0.7778 is written as 1.1722.
    EXPECT_NEAR(member.GetBaseMovementSpeed(), c.movement, 5e-4);
    EXPECT_EQ(member.GetBaseOxygenValue(), c.oxygen);
    EXPECT_EQ(member.GetBaseRadiationResist(), c.radiation);
    EXPECT_EQ(member.GetRarity(), c.rarity);
}

// The rows sit on both sides of each length limit. Several also land on a half and so pin the
// rounding: in UltraBelowCap 10 x 0.25 = 2.5 gives 2, and in UltraAboveCap 10 x 0.75 = 7.5 gives
// 8.
INSTANTIATE_TEST_SUITE_P(
    Cases, BaseStatsTest,
    ::testing::Values(
        // Length 1 is within the ordinary cap of 1.1.
        StatsCase{"OneDefence", false, false, {1, 0, 0, 0}, 15, 0.9f, 0, 0, Rarity::Normal},
        // Length 1.414 is scaled to 1.1: 0.778 each.
        StatsCase{"TwoFullDraws", false, false, {1, 1, 0, 0}, 12, 1.1722f, 0, 0, Rarity::Rare},
        // Draws are cubed: 0.5 gives 0.125, so 15 x 0.125 = 1.875.
        StatsCase{"Cubed", false, false, {0.5, 0.5, 0.5, 0.5}, 2, 0.94375f, 1, 1, Rarity::Normal},
        // Ultra-rare draws are squared and scaled to 1.5 at most, and always UltraRare.
        StatsCase{"UltraBelowCap", false, true, {0.5, 0.5, 0.5, 0.5}, 4, 0.9875f, 2, 2, Rarity::UltraRare},
        StatsCase{"UltraAboveCap", false, true, {1.4, 1.4, 1.4, 1.4}, 11, 1.1625f, 8, 8, Rarity::UltraRare},
        // All zero: the first value becomes 1.25 and is clamped to 1.
        StatsCase{"LegendaryZeros", true, false, {0, 0, 0, 0}, 30, 0.95f, 0, 0, Rarity::Legendary},
        // A short length is scaled up to 1.25.
        StatsCase{"LegendaryShort", true, false, {0.1, 0, 0, 0}, 30, 0.95f, 0, 0, Rarity::Legendary},
        // Each x 3 clamps to 1; length 2 is scaled down to 1.75: 0.875 each, 17.5 rounds to 18.
        StatsCase{"LegendaryLong", true, false, {0.9, 0.9, 0.9, 0.9}, 27, 1.25625f, 18, 18, Rarity::Legendary},
        // Length 1.5 lies between the bounds and stays.
        StatsCase{"LegendaryBetween", true, false, {0.3, 0.3, 0.1, 0}, 28, 1.265f, 6, 0, Rarity::Legendary}),
    [](const auto& info) { return std::string(info.param.name); });

// The first call scales two full draws and makes the member Rare with defence 12. The three later
// calls try the other ways in; had the last one run, defence would be 0 and the rarity UltraRare.
TEST(CrewMemberDataGeneration, BaseStatsAreMadeOnce) {
    CrewMemberData member;
    member.GenerateBaseStatsFromDraws({1, 1, 0, 0}, false);
    member.GenerateBaseStats(true);
    member.GenerateBaseStatsLegendary(5);
    member.GenerateBaseStatsFromDraws({0, 0, 0, 0}, true);
    EXPECT_EQ(member.GetRarity(), Rarity::Rare);
    EXPECT_EQ(member.GetBaseDefenseValue(), 12);
}

// Runs the real random sources many times and checks the limits that the formulas promise.
TEST(CrewMemberDataGeneration, DrawnBaseStatsStayInTheirRanges) {
    // A fixed state makes the shared draws, and so the count of rare members, the same on each
    // run.
    engine::SharedRandom::InitState(3);
    int rare = 0;
    for (int i = 0; i < 3000; ++i) {
        CrewMemberData ordinary, ultra, legendary;
        ordinary.GenerateBaseStats(false);
        ultra.GenerateBaseStats(true);
        legendary.GenerateBaseStatsLegendary(i);
        // Ordinary and ultra-rare members share these ranges, because they differ in draws, power
        // and cap but use the same final formulas.
        for (CrewMemberData* m : {&ordinary, &ultra}) {
            ASSERT_GE(m->GetBaseDefenseValue(), 0);
            ASSERT_LE(m->GetBaseDefenseValue(), 15);
            ASSERT_GE(m->GetBaseMovementSpeed(), 0.9f);
            ASSERT_LE(m->GetBaseMovementSpeed(), 1.25f);
            ASSERT_LE(m->GetBaseOxygenValue(), 10);
            ASSERT_LE(m->GetBaseRadiationResist(), 10);
        }
        ASSERT_EQ(ultra.GetRarity(), Rarity::UltraRare);
        // Legendary defence is 5 + 25 x a value from 0 to 1, hence 5 to 30.
        ASSERT_GE(legendary.GetBaseDefenseValue(), 5);
        ASSERT_LE(legendary.GetBaseDefenseValue(), 30);
        ASSERT_GE(legendary.GetBaseMovementSpeed(), 0.95f);
        ASSERT_LE(legendary.GetBaseMovementSpeed(), 1.3f);
        ASSERT_LE(legendary.GetBaseOxygenValue(), 20);
        if (ordinary.GetRarity() == Rarity::Rare) ++rare;
    }
    // Four cubed draws reach a length above 1.1 about one time in ten.
    EXPECT_GT(rare, 150);
    // The two limits are 5% and 15% of the 3000 members, wide enough for chance but narrow enough
    // to notice a changed cap or power.
    EXPECT_LT(rare, 450);
}

// Each drawn text must end in "shared", which shows that the factory passed no seed or generator.
TEST(CrewMemberDataGeneration, AnOrdinaryRecruitIsDrawnFromTheSharedSource) {
    CrewServicesWorld world;
    TestRole engineer("CrewRole_Engineer");
    auto member = CrewMemberData::NormalToUltraRare(engineer, true);
    EXPECT_EQ(member->GetRolePrimary()->GetRoleType(), "CrewRole_Engineer");
    // The role is built from a role type here, so it starts without experience.
    EXPECT_EQ(member->GetRolePrimary()->GetXP(), 0);
    EXPECT_EQ(member->GetAppearance().GetModelTypeItem(), "Random");
    EXPECT_EQ(member->GetEquipment().GetAllPairs().front().m_identifier, "Default");
    EXPECT_EQ(member->GetFullName(), "Male:shared Surname:shared");
    EXPECT_EQ(member->GetAge(), 30);
    EXPECT_EQ(member->GetTraitA(), "GroupA:shared");
    EXPECT_EQ(member->GetTraitB(), "GroupB:shared");
    EXPECT_EQ(member->GetRarity(), Rarity::UltraRare);
    // Model type 1 must switch the first name to the female list.
    world.services->modelIndex = 1;
    EXPECT_EQ(CrewMemberData::NormalToUltraRare(engineer, false)->GetFirstName(), "Female:shared");
}

// With seed 500 the looks get 500 itself, the entries 501 and 502, and the group choice 503.
TEST(CrewMemberDataGeneration, ANamelessMemberFollowsItsSeedWithTheBackstoryOffsets) {
    CrewServicesWorld world;
    auto member = CrewMemberData::SeededNPC(500);
    EXPECT_EQ(member->GetAppearance().GetModelTypeItem(), "Seeded:500");
    EXPECT_EQ(world.services->groupSeeds.back(), 503);
    EXPECT_EQ(member->GetTraitA(), "GroupA:501");
    EXPECT_EQ(member->GetTraitB(), "GroupB:502");
    // Both names are empty, so only the space between them is left.
    EXPECT_EQ(member->GetFullName(), " ");
    EXPECT_EQ(member->GetRolePrimary(), nullptr);
    EXPECT_TRUE(member->HasBaseStats());

    // The unseeded extra gets looks and gear but none of the later steps, so its stats, age and
    // traits stay unset.
    auto extra = CrewMemberData::RandomBattlestationNPC();
    EXPECT_EQ(extra->GetAppearance().GetModelTypeItem(), "Random");
    EXPECT_EQ(extra->GetFirstNameText(), "");
    EXPECT_FALSE(extra->HasBaseStats());
    EXPECT_EQ(extra->GetAge(), 0);
    EXPECT_EQ(extra->GetTraitA(), std::nullopt);
}

// Holds a look with both names tagged and some gear. Gloves and holster are left out on purpose,
// to show that unnamed slots add nothing.
class LegendaryTest : public ::testing::Test {
protected:
    LegendaryTest() {
        data = std::make_unique<CrewMemberDataAsset>();
        EXPECT_EQ(fields.Apply(*data, {{"m_firstName", "[HUMAN]"},
                                       {"m_surname", "[HUMAN]"},
                                       {"m_modelType", "Body"},
                                       {"m_headGear", "Visor"},
                                       {"m_headGearVariantIndex", 2},
                                       {"m_boots", "MagBoots"},
                                       {"m_clothing", "Plate"},
                                       {"m_clothingVariantIndex", 1}}),
                  "");
        // Experience other than 0 shows that the legendary factory copies the role data and does
        // not start a new role.
        role.SetXP(750);
    }

    CrewServicesWorld world;
    TestFields fields;
    std::unique_ptr<CrewMemberDataAsset> data;
    CrewMemberRoleData role{TestRole("CrewRole_Combat")};
};

TEST_F(LegendaryTest, ALegendaryMemberFollowsRoleBatchAndSeed) {
    // The pairs cover no batch, a plain batch, overflow and negative numbers. The third adds up to
    // 4371323000, which wraps to 76355704; the last gives -5 - 74128 = -74133.
    for (auto [seed, batch] : {std::pair{7, 0}, std::pair{7, 2}, std::pair{2147483000, 30000}, std::pair{-5, -1}}) {
        SCOPED_TRACE(std::to_string(seed) + " batch " + std::to_string(batch));
        // seed + batch x 74128, wrapping at 32 bits.
        const auto s = static_cast<int32_t>(static_cast<uint32_t>(seed) + static_cast<uint32_t>(batch) * 74128u);
        auto member = CrewMemberData::Legendary(data.get(), role, batch, seed);

        // Replays the factory's generator: first name, surname and age must take its first three
        // numbers in this order.
        engine::SeededRandom names(engine::SeededRandom::SeedAdd(s, 471));
        const std::string first = "Male:" + std::to_string(names.NextInt());
        const std::string second = "Surname:" + std::to_string(names.NextInt());
        EXPECT_EQ(member->GetFullName(), first + " " + second);
        EXPECT_EQ(member->GetAge(), 21 + names.NextInt() % 29) << "the age comes from the names' generator";
        EXPECT_EQ(member->GetTraitA(), "GroupA:" + std::to_string(engine::SeededRandom::SeedAdd(s, 1)));
        EXPECT_EQ(member->GetTraitB(), "GroupB:" + std::to_string(engine::SeededRandom::SeedAdd(s, 2)));
        EXPECT_EQ(world.services->groupSeeds.back(), engine::SeededRandom::SeedAdd(s, 3));

        // The expected stats start from the combined seed, because the generating method adds its
        // own offset of 1234. Both sides run the same arithmetic, so even the float is compared
        // exactly.
        CrewMemberData expected;
        expected.GenerateBaseStatsLegendary(s);
        EXPECT_EQ(member->GetBaseDefenseValue(), expected.GetBaseDefenseValue());
        EXPECT_EQ(member->GetBaseMovementSpeed(), expected.GetBaseMovementSpeed());
        EXPECT_EQ(member->GetBaseOxygenValue(), expected.GetBaseOxygenValue());
        EXPECT_EQ(member->GetBaseRadiationResist(), expected.GetBaseRadiationResist());
        EXPECT_EQ(member->GetRarity(), Rarity::Legendary);
        EXPECT_EQ(member->GetRolePrimary()->GetXP(), 750);
        // Comparing the written records of two members made alike also covers saved fields that
        // have no check of their own above.
        EXPECT_EQ(JsonSaveWriter::Write(*member),
                  JsonSaveWriter::Write(*CrewMemberData::Legendary(data.get(), role, batch, seed)));
    }
}

// The items follow the order in which the template gear is put on. The boots have variant 0, as
// the look has no index for them.
TEST_F(LegendaryTest, TheLookIsWornWithOnlyTheGearItNames) {
    auto member = CrewMemberData::Legendary(data.get(), role, 0, 1);
    std::vector<std::pair<std::string, int32_t>> gear;
    for (const auto& pair : member->GetEquipment().GetAllPairs())
        gear.emplace_back(pair.m_identifier, pair.m_variantIndex);
    EXPECT_EQ(gear, (std::vector<std::pair<std::string, int32_t>>{
                        {"Default", 0}, {"Visor", 2}, {"MagBoots", 0}, {"Plate", 1}}));
    EXPECT_EQ(member->GetAppearance().GetModelTypeItem(), "Body");
}

// First the services offer a look, then none; role, batch and seed stay the same, so the two
// members can be compared.
TEST_F(LegendaryTest, TheLookIsPickedFromTheBatchAndAMissingBatchStillGivesALegend) {
    engine::LogCapture log;
    world.services->legendary = data.get();
    auto picked = CrewMemberData::Legendary(role, 4, 99);
    EXPECT_EQ(world.services->legendaryAsks.back(), (std::pair<int32_t, int32_t>{99, 4}));
    EXPECT_EQ(picked->GetAppearance().GetModelTypeItem(), "Body");

    world.services->legendary = nullptr;
    auto fallback = CrewMemberData::Legendary(role, 4, 99);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No legendary looks in batch 4"));
    // Without a look the appearance is generated from the combined seed, 99 + 296512 = 296611.
    EXPECT_EQ(fallback->GetAppearance().GetModelTypeItem(), "Seeded:" + std::to_string(99 + 4 * 74128));
    EXPECT_EQ(fallback->GetRarity(), Rarity::Legendary);
    EXPECT_EQ(fallback->GetFullName(), picked->GetFullName()) << "human names from the same generator";
}

// Covers one tagged and one authored name, then an empty first name beside a tagged surname.
TEST_F(LegendaryTest, AnAuthoredOccupantTakesItsTemplateNames) {
    fields.Apply(*data, {{"m_firstName", "[ALIEN]"}, {"m_surname", "Vantablack"}});
    TestRole comms("CrewRole_Comms");
    CrewMemberData occupant(comms, *data);
    EXPECT_EQ(occupant.GetFullName(), "Alien:shared Vantablack");
    EXPECT_EQ(occupant.GetAge(), 0) << "the age waits for the first biography";
    EXPECT_TRUE(occupant.HasBaseStats());
    // The stats are drawn unseeded and may come out Rare, so only the ultra-rare result can be
    // ruled out.
    EXPECT_NE(occupant.GetRarity(), Rarity::UltraRare);
    fields.Apply(*data, {{"m_firstName", ""}, {"m_surname", "[HUMAN]"}});
    // The female model type must make no difference here, since an empty first name asks for no
    // draw.
    world.services->modelIndex = 1;
    CrewMemberData nameless(comms, *data);
    EXPECT_EQ(nameless.GetFirstNameText(), "") << "a name that is no tag is taken as it is";
    EXPECT_EQ(nameless.GetSecondNameText(), "Surname:shared");
}

// Only a bare runtime exists, so the catalogue lookups fail. Role and stats need no catalogues and
// must still be there, while the failure is logged and the bio stays empty.
TEST(CrewMemberDataGeneration, WithoutCrewCataloguesNewMembersAreEmptyButSound) {
    engine::LogCapture log;
    engine::Runtime runtime;
    TestRole pilot("CrewRole_Captain");
    auto member = CrewMemberData::NormalToUltraRare(pilot, false);
    EXPECT_EQ(member->GetRolePrimary()->GetRoleType(), "CrewRole_Captain");
    EXPECT_TRUE(member->HasBaseStats());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "No crew catalogues to name a new crew member"));
    EXPECT_EQ(member->GetBioText(), "");
}

}  // namespace
