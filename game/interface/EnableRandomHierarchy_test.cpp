/*
 * Checks the component that switches on one of several alternative objects at random when it
 * starts. Each pick seeds the shared random source, builds a fresh picker with three children,
 * runs one frame and reads back which children are active. The tests vary the seed to see the
 * choice repeat and spread, then try a child that is already active, an empty list and a destroyed
 * child.
 */
#include "game/interface/EnableRandomHierarchy.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"

namespace {

class EnableRandomHierarchyTest : public ::testing::Test {
protected:
    // Three inactive alternatives under a picker; answers the index of each active one after Start.
    std::vector<int> PickWithSeed(int seed, bool firstAlreadyActive = false) {
        // Seeded before each pick, so the same seed can be replayed and must give the same answer.
        engine::SharedRandom::InitState(seed);
        engine::GameObject* root = runtime.CreateGameObject("Debris");
        std::vector<engine::Handle<engine::GameObject>> alternatives;
        std::vector<engine::GameObject*> objects;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Variant", nullptr, root);
            o->SetActive(firstAlreadyActive && i == 0);
            alternatives.emplace_back(o);
            objects.push_back(o);
        }
        root->AddComponent<EnableRandomHierarchy>()->SetAlternatives(alternatives);
        runtime.Step(1.0 / 30);
        std::vector<int> active;
        for (int i = 0; i < 3; ++i)
            if (objects[static_cast<size_t>(i)]->GetActiveSelf()) active.push_back(i);
        // Removed at once, so pickers from earlier seeds don't pile up in the one runtime a test
        // uses.
        runtime.DestroyImmediate(root);
        return active;
    }

    engine::Runtime runtime;
};

TEST_F(EnableRandomHierarchyTest, ExactlyOneAlternativeIsMadeActiveAndEachCanBeChosen) {
    std::set<int> chosen;
    for (int seed = 0; seed < 60; ++seed) {
        const std::vector<int> active = PickWithSeed(seed);
        ASSERT_EQ(active.size(), 1u) << "seed " << seed;
        chosen.insert(active[0]);
        EXPECT_EQ(PickWithSeed(seed), active) << "the shared source decides";
    }
    // Over the 60 seeds each index has to turn up at least once.
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2}));
}

TEST_F(EnableRandomHierarchyTest, TheOthersAreLeftAsTheSceneHasThem) {
    for (int seed = 0; seed < 20; ++seed) {
        const std::vector<int> active = PickWithSeed(seed, true);
        ASSERT_FALSE(active.empty());
        EXPECT_EQ(active[0], 0) << "an alternative already active stays active";
        // One when the pick falls on index 0 itself, two when it falls on 1 or 2, as the first is
        // not switched off.
        EXPECT_LE(active.size(), 2u);
    }
}

TEST_F(EnableRandomHierarchyTest, AnEmptyListOrAGoneAlternativeIsHarmless) {
    engine::GameObject* root = runtime.CreateGameObject("Nothing");
    root->AddComponent<EnableRandomHierarchy>();
    engine::GameObject* gone = runtime.CreateGameObject("Gone");
    root->AddComponent<EnableRandomHierarchy>()->SetAlternatives({engine::Handle<engine::GameObject>(gone)});
    // Destroyed after it was listed but before the frame runs, so the picker starts with a handle
    // to nothing.
    runtime.DestroyImmediate(gone);
    runtime.Step(1.0 / 30);
    SUCCEED();
}

}  // namespace
