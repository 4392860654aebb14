/*
 * Tests the weighted pick at two levels: the walk itself with hand-chosen draws, and the public
 * forms with fixed seeds so that each run repeats. Test elements carry an id to tell which one was
 * chosen. The last test checks the luck curve at known points and by its average.
 */
#include "game/frame/util/RandomWeighting.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

namespace {

struct Weighted : RandomWeighting::IRandomWeighting {
    explicit Weighted(float w, int id = 0) : weight(w), id(id) {}
    float GetRandomWeighting() const override {
        // Counting needs a mutable field because the weight is asked through a const method.
        ++asked;
        return weight;
    }
    float weight;
    int id;
    mutable int asked = 0;
};

auto Weight = [](const auto& e) { return e.GetRandomWeighting(); };

TEST(RandomWeighting, TheFirstElementWhoseRunningSumReachesTheDrawIsPicked) {
    std::vector<Weighted> set{Weighted(1, 0), Weighted(0, 1), Weighted(3, 2)};
    // The running sums are 1, 1 and 4. A draw of exactly 1 still belongs to the first element, the
    // next float above it skips the zero weight and reaches the third, and 4.5, beyond the total,
    // falls back to the last.
    const std::pair<float, int> cases[] = {{0.0f, 0}, {0.5f, 0}, {1.0f, 0}, {std::nextafter(1.0f, 2.0f), 2},
                                           {4.0f, 2}, {4.5f, 2}};
    for (const auto& [draw, id] : cases) EXPECT_EQ(RandomWeighting::PickWithDraw(set, Weight, draw).id, id) << draw;

    std::vector<Weighted> zeros{Weighted(0, 0), Weighted(0, 1)};
    EXPECT_EQ(RandomWeighting::PickWithDraw(zeros, Weight, 0.0f).id, 0) << "all weights 0: the first";
    std::vector<Weighted> none;
    // An empty set has a total of 0, and it is the walk that throws.
    EXPECT_THROW(RandomWeighting::GetRandomFromSet(none), std::out_of_range);
}

TEST(RandomWeighting, AZeroWeightIsNeverPickedAndEveryOtherInProportion) {
    engine::SharedRandom::InitState(7);
    std::vector<Weighted> set{Weighted(1, 0), Weighted(0, 1), Weighted(3, 2)};
    int counts[3] = {};
    for (int i = 0; i < 40000; ++i) ++counts[RandomWeighting::GetRandomFromSet(set).id];
    EXPECT_EQ(counts[1], 0);
    // The third element holds 3 of the total weight 4, hence 0.75.
    EXPECT_NEAR(counts[2] / 40000.0, 0.75, 0.015);
    // The first element is visited in every walk, so its count is exact; later ones are asked less
    // often when the walk stops early.
    EXPECT_EQ(set[0].asked, 2 * 40000) << "each weight is asked once for the total and once in the walk";
}

TEST(RandomWeighting, OneElementIsAlwaysTheAnswer) {
    // Even with weight 0 the single element is chosen, either by the comparison or as the last
    // one.
    std::array<Weighted, 1> single{Weighted(0, 9)};
    engine::SeededRandom random(1);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(RandomWeighting::GetRandomFromSet(single).id, 9);
        EXPECT_EQ(RandomWeighting::GetRandomFromSet(single, random).id, 9);
    }
}

TEST(RandomWeighting, ASeedGivesTheSameChoiceEveryTime) {
    std::vector<Weighted> set;
    // The weights repeat 1 to 5, so the total is 4 * 15 = 60.
    for (int i = 0; i < 20; ++i) set.emplace_back(static_cast<float>(i % 5 + 1), i);
    for (int seed : {0, 1, 74128, -5}) {
        engine::SeededRandom a(seed), b(seed);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(RandomWeighting::GetRandomFromSet(set, a).id, RandomWeighting::GetRandomFromSet(set, b).id);
    }
    // The draw is the generator's next double times the total weight.
    engine::SeededRandom a(42), b(42);
    float total = RandomWeighting::TotalWeight(set, Weight);
    // The second generator has the same seed and so repeats the first one's draw. The product is
    // formed in double and narrowed afterwards, as in the method under test, to give the same
    // float.
    float draw = static_cast<float>(b.NextDouble() * total);
    EXPECT_EQ(RandomWeighting::GetRandomFromSet(set, a).id, RandomWeighting::PickWithDraw(set, Weight, draw).id);
}

TEST(RandomWeighting, BiasesMultiplyTheWeightsAndPointersWork) {
    Weighted a(1, 0), b(1, 1);
    std::vector<Weighted*> set{&a, &b};
    engine::SharedRandom::InitState(3);
    for (int i = 0; i < 200; ++i) {
        // The bias takes the first weight to 0 and the second to 1 * 2 = 2, so a draw above 0
        // passes the first element and lands on the second.
        Weighted* picked = RandomWeighting::GetRandomFromSet(set, [](Weighted* e) { return e->id == 0 ? 0.0f : 2.0f; });
        EXPECT_EQ(picked, &b);
    }
}

TEST(BiasedRandom, LuckBendsTheDrawTowardsOneEnd) {
    EXPECT_FLOAT_EQ(BiasedRandom::GetPower(0.0f, 4.0f), 0.25f);
    EXPECT_FLOAT_EQ(BiasedRandom::GetPower(0.5f, 4.0f), 1.0f);
    EXPECT_FLOAT_EQ(BiasedRandom::GetPower(1.0f, 4.0f), 4.0f);
    EXPECT_FLOAT_EQ(BiasedRandom::GetPower(7.0f, 4.0f), 4.0f) << "luck is clamped";

    for (float powMax : {1.0f, 2.0f, 10.0f}) {
        engine::SharedRandom::InitState(11);
        float u = engine::SharedRandom::Value();
        // Resetting the seed before each call makes it consume the same u that was read above.
        engine::SharedRandom::InitState(11);
        EXPECT_FLOAT_EQ(BiasedRandom::GetRandom01_OneIsGood(0.5f, powMax), u) << "even luck is uniform";
        engine::SharedRandom::InitState(11);
        // At luck 1 the power equals powMax, so the expected value can be written directly from u.
        EXPECT_FLOAT_EQ(BiasedRandom::GetRandom01_ZeroIsGood(1.0f, powMax), 1.0f - std::pow(u, powMax));
    }
    engine::SharedRandom::InitState(5);
    double sumLucky = 0;
    for (int i = 0; i < 10000; ++i) sumLucky += BiasedRandom::GetRandom01_OneIsGood(1.0f, 3.0f);
    // The integral of u^3 over 0..1 is 1/4; the tolerance covers the spread of 10000 draws.
    EXPECT_NEAR(sumLucky / 10000, 0.25, 0.02) << "u^3 averages 1/4";
}

}  // namespace
