/*
 * Checks the random picker by controlling the seed of the shared random source, which decides the
 * pick. Most of the work is in PickWithSeed, which seeds the source, builds three variants, steps
 * the runtime once so that Start runs, and reports which variants ended up active. The last test
 * instead makes the same draw itself, rewinds the seed and compares the component's choice with
 * it.
 */
#include "game/interface/widgets/EnableRandomHierarchy.h"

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
        engine::SharedRandom::InitState(seed);
        engine::GameObject* root = runtime.CreateGameObject("Debris");
        std::vector<engine::Handle<engine::GameObject>> alternatives;
        std::vector<engine::GameObject*> objects;
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* o = runtime.CreateGameObject("Variant", nullptr, root);
            // The flag is set explicitly either way, so whatever else is active afterwards was
            // activated by the picker.
            o->SetActive(firstAlreadyActive && i == 0);
            alternatives.emplace_back(o);
            objects.push_back(o);
        }
        // The list has to be in place before the step, because Start reads it there.
        root->AddComponent<EnableRandomHierarchy>()->SetAlternatives(alternatives);
        runtime.Step(1.0 / 30);
        std::vector<int> active;
        for (int i = 0; i < 3; ++i)
            if (objects[static_cast<size_t>(i)]->GetActiveSelf()) active.push_back(i);
        // The runtime is shared by all the calls within a test, so each picker is removed before
        // the next seed builds its own.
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
        // The second call reseeds and builds new objects, so an equal answer shows that the pick
        // depends on the seed alone.
        EXPECT_EQ(PickWithSeed(seed), active) << "the shared source decides";
    }
    // Catches a picker whose range is too short, for example one that never reaches index 2.
    EXPECT_EQ(chosen, (std::set<int>{0, 1, 2}));
}

TEST_F(EnableRandomHierarchyTest, TheOthersAreLeftAsTheSceneHasThem) {
    for (int seed = 0; seed < 20; ++seed) {
        const std::vector<int> active = PickWithSeed(seed, true);
        ASSERT_FALSE(active.empty());
        EXPECT_EQ(active[0], 0) << "an alternative already active stays active";
        // Picking 0 leaves just the variant that was already active, while picking 2 gives {0, 2}.
        // Indices are collected in ascending order, so the active first one is at the front.
        EXPECT_LE(active.size(), 2u);
    }
}

// An empty list draws nothing from the shared source (other users' numbers stay as they were);
// a gone alternative that is picked activates nothing, and the live ones are picked as before.
TEST_F(EnableRandomHierarchyTest, AnEmptyListDrawsNothingAndAGonePickActivatesNothing) {
    engine::SharedRandom::InitState(7);
    // Records the first number after the seed, then rewinds. Had Start drawn anything, the later
    // draw would continue from further along the sequence.
    const int32_t expected = engine::SharedRandom::Range(0, 1000);
    engine::SharedRandom::InitState(7);
    runtime.CreateGameObject("Nothing")->AddComponent<EnableRandomHierarchy>();
    runtime.Step(1.0 / 30);
    EXPECT_EQ(engine::SharedRandom::Range(0, 1000), expected);

    std::set<int> outcomes;  // -1: nothing became active
    for (int seed = 0; seed < 40; ++seed) {
        engine::SharedRandom::InitState(seed);
        // Foretells the pick by drawing with the same bounds as Start, then rewinds so that Start
        // meets the same number. A further draw in Start ahead of the pick would break this.
        const int32_t pick = engine::SharedRandom::Range(0, 3);
        engine::SharedRandom::InitState(seed);
        engine::GameObject* root = runtime.CreateGameObject("Debris");
        engine::GameObject* gone = runtime.CreateGameObject("Gone", nullptr, root);
        engine::GameObject* a = runtime.CreateGameObject("A", nullptr, root);
        engine::GameObject* b = runtime.CreateGameObject("B", nullptr, root);
        a->SetActive(false);
        b->SetActive(false);
        root->AddComponent<EnableRandomHierarchy>()->SetAlternatives({engine::Handle<engine::GameObject>(gone),
                                                                      engine::Handle<engine::GameObject>(a),
                                                                      engine::Handle<engine::GameObject>(b)});
        // Destroyed after the list is handed over, so the list still has three entries and the
        // first no longer resolves.
        runtime.DestroyImmediate(gone);
        runtime.Step(1.0 / 30);
        // The outcome uses list positions: a is at 1 and b at 2, which lets it be compared with
        // the pick directly.
        const int outcome = a->GetActiveSelf() ? 1 : b->GetActiveSelf() ? 2 : -1;
        EXPECT_FALSE(a->GetActiveSelf() && b->GetActiveSelf());
        EXPECT_EQ(outcome, pick == 0 ? -1 : pick) << "seed " << seed;
        outcomes.insert(outcome);
        runtime.DestroyImmediate(root);
    }
    // Makes sure the seeds really covered the gone entry as well as both live ones.
    EXPECT_EQ(outcomes, (std::set<int>{-1, 1, 2}));
}

}  // namespace
