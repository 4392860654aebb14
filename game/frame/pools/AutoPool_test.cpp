/*
 * Runs auto pools against a real pool manager and system loader, stepping the runtime frame by
 * frame and comparing free counts with the per-frame limit. The cases cover filling by the loader
 * and at creation, instant filling, refilling after losses, clearing at destruction, and several
 * templates sharing one limit.
 */
#include "game/frame/pools/AutoPool.h"

#include <gtest/gtest.h>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "game/frame/pools/AutoPoolMulti.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/frame/pools/PoolManager.h"

namespace {

class AutoPoolTest : public ::testing::Test {
protected:
    // The pool manager is added before any auto pool, since one that does not wait for the loader
    // fills during its own Awake.
    AutoPoolTest() {
        pools = fixture.Object("PoolManager")->AddComponent<PoolManager>();
        spark = fixture.content.Load<engine::Template>("templates/pooled/Spark.json");
    }
    AutoPool* MakeAutoPool(const std::string& name, PoolTemplate prefab, int32_t number, bool instant, bool asStep) {
        // The batch holds Awake back until SetUp has supplied the template and counts; otherwise
        // Awake would see an empty template and a count of 0.
        fixture.runtime.BeginCreationBatch();
        auto* autoPool = fixture.Object(name)->AddComponent<AutoPool>();
        autoPool->SetUp(prefab, number, instant, asStep);
        fixture.runtime.EndCreationBatch();
        return autoPool;
    }

    ContentDeliveryTestContent fixture;
    PoolManager* pools = nullptr;
    engine::Template* spark = nullptr;
};

TEST_F(AutoPoolTest, FillingOverFramesMakesAtMost20AFrameUpToTheWantedCount) {
    struct Case {
        int32_t alreadyFree;
        std::vector<int32_t> freeAfterEachFrame;  // from the frame the loader starts the step
    };
    // 50 from nothing: 20, 20, 10; from 15 free: 5 (up to 20), 20, 10.
    const Case cases[] = {{0, {20, 40, 50, 50}}, {15, {20, 40, 50, 50}}, {45, {50, 50}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.alreadyFree);
        // Leaves PoolPrefab alone to decide how many instances are free at the start.
        pools->ClearAllPools();
        pools->PoolPrefab(spark, c.alreadyFree);
        AutoPool* autoPool = MakeAutoPool("AutoPool", spark, 50, false, true);
        std::vector<int32_t> counts;
        for (size_t frame = 0; frame < c.freeAfterEachFrame.size(); ++frame) {
            fixture.runtime.Step(1.0 / 30);
            counts.push_back(pools->GetPoolCount(spark));
        }
        EXPECT_EQ(counts, c.freeAfterEachFrame);
        EXPECT_TRUE(autoPool->IsLoadComplete());
        // Gives the loader two further frames to see that its step is complete.
        fixture.runtime.StepFrames(2, 1.0 / 30);
        EXPECT_TRUE(fixture.loader->IsLoadComplete());
        // Takes the auto pool off the registered list and clears its pool before the next case.
        fixture.runtime.DestroyImmediate(&autoPool->GetGameObject());
    }
}

TEST_F(AutoPoolTest, WithoutTheLoaderItStartsFillingAtCreation) {
    AutoPool* autoPool = MakeAutoPool("AutoPool", spark, 30, false, false);
    EXPECT_FALSE(fixture.log.Contains("Registering system"));
    // No frame has been stepped yet: the routine runs inside Awake up to its first pause, which
    // comes at 20.
    EXPECT_EQ(pools->GetPoolCount(spark), 20);
    fixture.runtime.StepFrames(3, 1.0 / 30);
    EXPECT_EQ(pools->GetPoolCount(spark), 30);
    EXPECT_TRUE(autoPool->IsLoadComplete());
}

TEST_F(AutoPoolTest, AnInstantStepFillsAtOnceWhenTheLoaderStartsIt) {
    AutoPool* autoPool = MakeAutoPool("AutoPool_Spark", spark, 30, true, true);
    EXPECT_EQ(fixture.Lines("[SYSTEM LOADER] Registering system: "),
              (std::vector<std::string>{"[SYSTEM LOADER] Registering system: Autopool(Spark)"}));
    // Registering makes no instances; even an instant pool waits for the loader to start it.
    EXPECT_EQ(pools->GetPoolCount(spark), 0);
    EXPECT_FALSE(autoPool->IsLoadComplete());
    fixture.runtime.Step(1.0 / 30);
    EXPECT_EQ(pools->GetPoolCount(spark), 30);
    EXPECT_TRUE(autoPool->IsLoadComplete());
}

TEST_F(AutoPoolTest, RepoolAllToSizeRunsTheAutoPoolsThatFellBelowSizeAgain) {
    AutoPool* sparks = MakeAutoPool("AutoPool_Spark", spark, 10, true, true);
    engine::GameObject* source = fixture.runtime.CreateGameObject("Marker", fixture.scene);
    AutoPool* markers = MakeAutoPool("AutoPool_Marker", source, 4, false, true);
    fixture.runtime.StepFrames(6, 1.0 / 30);
    ASSERT_TRUE(fixture.loader->IsLoadComplete());
    EXPECT_EQ(pools->GetPoolCount(spark), 10);
    EXPECT_EQ(pools->GetPoolCount(source), 4);
    // The scene object used as a template is switched off.
    EXPECT_FALSE(source->GetActiveSelf());

    // The sparks were parked first, so the first three children are sparks: 10 become 7 and the 4
    // markers stay.
    for (int i = 0; i < 3; ++i) fixture.runtime.DestroyImmediate(pools->GetGameObject().GetChild(0));
    EXPECT_EQ(pools->GetPoolCount(spark), 7);
    fixture.log.Clear();
    AutoPool::RepoolAllToSize();
    // 7 is below 10, so this step is reset; the markers hold exactly their 4 and stay complete.
    EXPECT_FALSE(sparks->IsLoadComplete());
    EXPECT_TRUE(markers->IsLoadComplete());
    fixture.runtime.StepFrames(4, 1.0 / 30);
    EXPECT_EQ(pools->GetPoolCount(spark), 10);
    // The log was cleared before repooling, so a single line shows that the marker step was not
    // started again.
    EXPECT_EQ(fixture.Lines("[SYSTEM LOADER] Starting loading "),
              (std::vector<std::string>{"[SYSTEM LOADER] Starting loading Autopool(Spark)"}));
}

TEST_F(AutoPoolTest, DestroyingAnAutoPoolClearsItsTemplatesPool) {
    AutoPool* autoPool = MakeAutoPool("AutoPool", spark, 5, true, false);
    EXPECT_EQ(pools->GetPoolCount(spark), 5);
    fixture.runtime.DestroyImmediate(&autoPool->GetGameObject());
    // ClearPool only requests the destruction, so a frame must pass before the parked children are
    // gone.
    fixture.runtime.Step(1.0 / 30);
    EXPECT_EQ(pools->GetPoolCount(spark), 0);
    EXPECT_EQ(pools->GetGameObject().GetChildCount(), 0u);
}

TEST_F(AutoPoolTest, AMultiPoolCountsItsInstancesAcrossTemplatesForThePerFrameLimit) {
    engine::GameObject* source = fixture.runtime.CreateGameObject("Marker", fixture.scene);
    fixture.runtime.BeginCreationBatch();
    auto* multi = fixture.Object("AutoPool_Effects")->AddComponent<AutoPoolMulti>();
    multi->SetUp({PoolTemplate(spark), PoolTemplate(source)}, 15, false, true);
    fixture.runtime.EndCreationBatch();
    EXPECT_EQ(multi->GetName(), "AutopoolMulti(AutoPool_Effects)");
    // 15 sparks and 5 markers make 20, where the routine pauses; the next frame adds the other 10
    // markers, reaching 30 without a further pause.
    fixture.runtime.Step(1.0 / 30);
    EXPECT_EQ(pools->GetPoolCount(spark), 15);
    EXPECT_EQ(pools->GetPoolCount(source), 5);
    EXPECT_FALSE(multi->IsLoadComplete());
    fixture.runtime.Step(1.0 / 30);
    EXPECT_EQ(pools->GetPoolCount(source), 15);
    EXPECT_TRUE(multi->IsLoadComplete());

    fixture.runtime.StepFrames(2, 1.0 / 30);
    ASSERT_TRUE(fixture.loader->IsLoadComplete());
    // Child 0 is a spark, leaving 14 of 15. That one short pool resets the whole step, whose
    // second run adds one spark.
    fixture.runtime.DestroyImmediate(pools->GetGameObject().GetChild(0));
    AutoPoolMulti::RepoolAllToSize();
    EXPECT_FALSE(multi->IsLoadComplete());
    fixture.runtime.StepFrames(4, 1.0 / 30);
    EXPECT_EQ(pools->GetPoolCount(spark), 15);
    EXPECT_TRUE(multi->IsLoadComplete());

    fixture.runtime.DestroyImmediate(&multi->GetGameObject());
    // No step is needed for the counts, because clearing empties the free lists at once.
    EXPECT_EQ(pools->GetPoolCount(spark), 0);
    EXPECT_EQ(pools->GetPoolCount(source), 0);
}

// Makes 60 instances while the creation batch ends, as the limit of 20 a frame does not apply to
// instant filling.
TEST_F(AutoPoolTest, AnInstantMultiPoolFillsEveryTemplateAtOnce) {
    engine::GameObject* source = fixture.runtime.CreateGameObject("Marker", fixture.scene);
    fixture.runtime.BeginCreationBatch();
    auto* multi = fixture.Object("Effects")->AddComponent<AutoPoolMulti>();
    multi->SetUp({PoolTemplate(spark), PoolTemplate(source)}, 30, true, false);
    fixture.runtime.EndCreationBatch();
    EXPECT_TRUE(multi->IsLoadComplete());
    EXPECT_EQ(pools->GetPoolCount(spark), 30);
    EXPECT_EQ(pools->GetPoolCount(source), 30);
    EXPECT_FALSE(source->GetActiveSelf());
}

}  // namespace
