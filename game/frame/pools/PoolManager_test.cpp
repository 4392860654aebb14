/*
 * Exercises PoolManager with the "Spark" template, whose instances carry a ReturnToPoolAfterTime.
 * An instance moves from parked (inactive, a child of the manager) to handed out (active, under an
 * object named "LocalScenePool") and back. The tests follow it through GetPoolCount, the free
 * instances, and GetAllCount, which includes those handed out. Frames pass only when a test steps
 * the runtime, so work put off to a later frame can be checked on both sides of a step.
 */
#include "game/frame/pools/PoolManager.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/frame/pools/PooledObject.h"
#include "game/frame/pools/ReturnToPoolAfterTime.h"
#include "game/frame/testing/TestScenes.h"
#include "game/frame/core/UpdateList.h"

namespace {

// googletest builds a new fixture for each test, so pools, counts and the captured log start
// empty.
class PoolManagerTest : public ::testing::Test {
protected:
    PoolManagerTest() {
        // The timers on the Spark instances register with UpdateList when enabled and get their
        // ticks from it.
        fixture.system->AddComponent<UpdateList>();
        pools = fixture.Object("PoolManager")->AddComponent<PoolManager>();
        spark = fixture.content.Load<engine::Template>("templates/pooled/Spark.json");
    }
    engine::GameObject* Take() { return pools->GetFromPoolSlow(spark); }
    bool IsParkedUnderTheManager(engine::GameObject* o) const { return o->GetParent() == &pools->GetGameObject(); }

    ContentDeliveryTestContent fixture;
    PoolManager* pools = nullptr;
    engine::Template* spark = nullptr;
};

TEST_F(PoolManagerTest, TheOldestFreeInstanceIsHandedOutFirst) {
    engine::GameObject* made = Take();
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->GetActiveSelf());
    ASSERT_NE(made->GetComponent<PooledObject>(), nullptr);
    EXPECT_EQ(made->GetComponent<PooledObject>()->GetBasePrefabInstanceId(), spark->GetInstanceID());
    EXPECT_EQ(made->GetParent()->GetName(), "LocalScenePool");
    // Made because none was free: it is not on the free list.
    EXPECT_EQ(pools->GetPoolCount(spark), 0);
    EXPECT_EQ(pools->GetAllCount(spark), 1);

    pools->PoolPrefab(spark, 2);
    engine::GameObject* first = Take();
    engine::GameObject* second = Take();
    EXPECT_NE(first, made);
    EXPECT_NE(second, first);
    // Given back in a different order from the one they were taken in, so the takes below show
    // that the time of return decides, not the time of creation.
    pools->ReturnToPool(made);
    pools->ReturnToPool(second);
    pools->ReturnToPool(first);
    EXPECT_FALSE(made->GetActiveSelf());
    EXPECT_TRUE(IsParkedUnderTheManager(made));
    EXPECT_EQ(pools->GetPoolCount(spark), 3);
    EXPECT_EQ(Take(), made);
    EXPECT_EQ(Take(), second);
    EXPECT_EQ(Take(), first);
    // Still three: the last takes reused what was parked and built nothing.
    EXPECT_EQ(pools->GetAllCount(spark), 3);
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

// Woken as the pool fills, so a first take builds nothing; started only once really taken.
TEST_F(PoolManagerTest, FilledInstancesWaitInactiveWokenAndUnstartedUnderTheManager) {
    pools->PoolPrefab(spark, 5);
    // The repeated call adds nothing, because PoolPrefab fills up to a number while
    // PoolPrefabAdditional adds on top: 5, still 5, then 5 + 2 = 7.
    pools->PoolPrefab(spark, 5);
    EXPECT_EQ(pools->GetPoolCount(spark), 5);
    pools->PoolPrefabAdditional(spark, 2);
    EXPECT_EQ(pools->GetPoolCount(spark), 7);
    EXPECT_EQ(pools->GetAllCount(spark), 7);
    EXPECT_EQ(pools->GetGameObject().GetChildCount(), 7u);
    engine::GameObject* parked = pools->GetGameObject().GetChild(0);
    EXPECT_FALSE(parked->GetActiveSelf());
    auto* timer = parked->GetComponent<ReturnToPoolAfterTime>();
    ASSERT_NE(timer, nullptr);
    EXPECT_TRUE(timer->HasAwoken());
    // A whole frame passes while parked, yet Start does not run and no tick is registered, since
    // the object was never enabled.
    fixture.runtime.Step(0.02);
    EXPECT_FALSE(timer->HasStarted());
    EXPECT_FALSE(UpdateList::GetSets().m_updateList->Contains(timer));
    // An unset template has the key 0, and asking for its count gives 0 rather than failing.
    EXPECT_EQ(pools->GetPoolCount(PoolTemplate()), 0);

    // Taken, it starts and ticks like one made on the spot.
    engine::GameObject* taken = Take();
    // The first child is the oldest free instance, so the timer fetched above belongs to the
    // object now in use.
    ASSERT_EQ(taken, parked);
    fixture.runtime.Step(0.02);
    EXPECT_TRUE(timer->HasStarted());
    EXPECT_TRUE(UpdateList::GetSets().m_updateList->Contains(timer));
}

// Instances going round a pool for a long time are still handed out oldest first, with holes
// left by instances destroyed while parked passed over.
TEST_F(PoolManagerTest, InstancesGoingRoundAPoolAreHandedOutOldestFirst) {
    pools->PoolPrefab(spark, 4);
    std::deque<engine::GameObject*> expected;  // what the pool should hand out next, in order
    // The manager's children stand in the order they were made, which is the order the first takes
    // must follow.
    for (size_t i = 0; i < pools->GetGameObject().GetChildCount(); ++i)
        expected.push_back(pools->GetGameObject().GetChild(i));
    std::vector<engine::GameObject*> out;
    // Round 0 leaves one instance out and three free. Later rounds return as many as they take, so
    // they end with the same split until round 30 removes one.
    for (int round = 0; round < 60; ++round) {
        // Take one to three, give back all but one held longest: the free list's front keeps moving.
        const int takes = 1 + round % 3;
        // The check for an empty queue matters after round 30, when two are free: round 32 wants 1
        // + 32 % 3 = 3 and stops at two, as a further take would build an instance the queue does
        // not know.
        for (int t = 0; t < takes && !expected.empty(); ++t) {
            engine::GameObject* taken = Take();
            ASSERT_EQ(taken, expected.front()) << "round " << round;
            expected.pop_front();
            out.push_back(taken);
        }
        // Returns follow the order of taking, and the newest stays out until a later round.
        while (out.size() > 1) {
            pools->ReturnToPool(out.front());
            expected.push_back(out.front());
            out.erase(out.begin());
        }
        if (round == 30) {
            // One parked instance destroyed: it is passed over.
            engine::GameObject* gone = expected[1];
            fixture.runtime.DestroyImmediate(gone);
            expected.erase(expected.begin() + 1);
        }
    }
    // Two are left free, one is still out, and the destroyed one must not be counted.
    EXPECT_EQ(pools->GetPoolCount(spark), static_cast<int32_t>(expected.size()));
}

TEST_F(PoolManagerTest, TheVariantsLeaveOutReparentingAndActivating) {
    pools->PoolPrefab(spark, 2);
    // These variants take the pool key next to the template; here it is the template's own id.
    engine::GameObject* kept = pools->GetFromPoolNoReparent(spark, spark->GetInstanceID());
    EXPECT_TRUE(kept->GetActiveSelf());
    EXPECT_TRUE(IsParkedUnderTheManager(kept));
    engine::GameObject* quiet = pools->GetFromPoolNoReparentNoSetActive(spark, spark->GetInstanceID());
    EXPECT_FALSE(quiet->GetActiveSelf());
    EXPECT_TRUE(IsParkedUnderTheManager(quiet));
    pools->ReturnToPoolDontDisable(kept);
    EXPECT_TRUE(kept->GetActiveSelf());
    // Both were taken and only kept came back, so one is free although it is still active.
    EXPECT_EQ(pools->GetPoolCount(spark), 1);
}

TEST_F(PoolManagerTest, ASecondReturnIsRefusedSoNoInstanceGoesToTwoUsers) {
    engine::GameObject* instance = Take();
    pools->ReturnToPool(instance);
    pools->ReturnToPool(instance);
    EXPECT_TRUE(fixture.log.Contains(engine::LogLevel::Error, "returned to its pool twice"));
    EXPECT_EQ(pools->GetPoolCount(spark), 1);
    engine::GameObject* a = Take();
    // The refused return left a single free entry, which went to a, so b has to be newly made.
    engine::GameObject* b = Take();
    EXPECT_EQ(a, instance);
    EXPECT_NE(b, instance);
}

TEST_F(PoolManagerTest, AnObjectNoPoolMadeIsLeftAlone) {
    engine::GameObject* plain = fixture.runtime.CreateGameObject("Plain", fixture.scene);
    pools->ReturnToPool(plain);
    pools->ReturnToPool(nullptr);
    // One line for the plain object and one for null: both are reported and otherwise ignored.
    EXPECT_EQ(fixture.Lines("Trying to pool the unpoolable...").size(), 2u);
    EXPECT_TRUE(plain->GetActiveSelf());
    EXPECT_EQ(plain->GetParent(), nullptr);
    EXPECT_FALSE(plain->IsDestroyRequested());
}

TEST_F(PoolManagerTest, AnInstanceReturnedAfterItsPoolWasClearedIsDestroyed) {
    pools->PoolPrefab(spark, 3);
    engine::Handle<engine::GameObject> handedOut(Take());
    // The take moved its instance out from under the manager, so child 0 is one that is still
    // parked.
    engine::Handle<engine::GameObject> parked(pools->GetGameObject().GetChild(0));
    int cleared = 0;
    pools->PoolsWereCleared.Subscribe([&] { ++cleared; });
    pools->ClearAllPools();
    // The three instances are the two parked and the one handed out.
    EXPECT_TRUE(fixture.log.Contains("[POOLING] Clearing all pools: 1 pools, 3 instances"));
    EXPECT_EQ(pools->GetPoolCount(spark), 0);
    // The holder returns its instance after the clear (this very frame).
    pools->ReturnToPool(handedOut.Get());
    EXPECT_EQ(pools->GetPoolCount(spark), 0);
    // Subscribers are not told during the clear but in the next step, and only once, as the second
    // step below shows.
    EXPECT_EQ(cleared, 0);
    fixture.runtime.Step(1.0 / 30);
    EXPECT_FALSE(handedOut);
    EXPECT_FALSE(parked);
    EXPECT_EQ(cleared, 1);
    fixture.runtime.Step(1.0 / 30);
    EXPECT_EQ(cleared, 1);
    // A new pool starts from nothing.
    EXPECT_NE(Take(), nullptr);
    EXPECT_EQ(pools->GetAllCount(spark), 1);
}

TEST_F(PoolManagerTest, ClearingOnePoolRaisesItsVersionSoOldInstancesAreNotTakenBack) {
    engine::GameObject* old = Take();
    pools->ClearPool(spark->GetInstanceID());
    pools->ReturnToPool(old);
    // Destruction is only requested here, so the raw pointer can still be read; after the step
    // below it must not be used.
    EXPECT_TRUE(old->IsDestroyRequested());
    EXPECT_EQ(pools->GetPoolCount(spark), 0);
    fixture.runtime.Step(1.0 / 30);
    engine::GameObject* fresh = Take();
    // The clear raised the version to 1, and instances made from now on carry it. A matching
    // version is what lets this one be taken back.
    EXPECT_EQ(fresh->GetComponent<PooledObject>()->GetObjectVersion(), 1);
    pools->ReturnToPool(fresh);
    EXPECT_EQ(pools->GetPoolCount(spark), 1);
}

TEST_F(PoolManagerTest, AKeyOf0IsAnErrorAndTheTemplatesOwnPoolIsUsed) {
    pools->PoolPrefab(spark, 1);
    engine::GameObject* instance = pools->GetFromPool(spark, 0);
    ASSERT_NE(instance, nullptr);
    EXPECT_TRUE(
        fixture.log.Contains(engine::LogLevel::Error, "[POOLING] Error - trying to pool with 0 prefabInstanceId!"));
    // The single parked instance was used, so the count falls from 1 to 0 in the template's own
    // pool.
    EXPECT_EQ(pools->GetPoolCount(spark), 0);
    EXPECT_EQ(instance->GetParent()->GetName(), "LocalScenePool");
}

TEST_F(PoolManagerTest, HandedOutInstancesGoWithTheirSceneAndLeaveTheirPool) {
    TestScenes scenes;
    scenes.Add("Mission");
    fixture.runtime.SetSceneSource(&scenes);
    fixture.runtime.LoadScene("Mission");
    fixture.runtime.Step(1.0 / 30);
    engine::GameObject* scenePool = pools->GetScenePoolObject();
    ASSERT_NE(scenePool, nullptr);
    EXPECT_EQ(scenePool->GetScene()->GetName(), "Mission");
    engine::Handle<engine::GameObject> instance(Take());
    EXPECT_EQ(instance->GetParent(), scenePool);
    Take();
    // This third instance is parked under the manager, outside the Mission scene, and so outlives
    // the unload.
    pools->PoolPrefabAdditional(spark, 1);
    EXPECT_EQ(pools->GetAllCount(spark), 3);

    fixture.runtime.UnloadScene(fixture.runtime.GetSceneByName("Mission"));
    EXPECT_FALSE(instance);
    // No step is needed: the two instances under the scene's pool object die with the unload, and
    // PooledObject::OnDestroy takes them off the count, 3 - 2 = 1.
    EXPECT_EQ(pools->GetAllCount(spark), 1);
    EXPECT_EQ(pools->GetPoolCount(spark), 1);
}

TEST_F(PoolManagerTest, ASceneObjectCanBeTheTemplate) {
    engine::GameObject* source = fixture.runtime.CreateGameObject("Marker", fixture.scene);
    source->AddComponent<ReturnToPoolAfterTime>()->SetTime(2.0f);
    PoolTemplate marker(source);
    // The object's own id is the pool key, which keeps this pool apart from Spark's, as the last
    // two counts confirm.
    EXPECT_EQ(marker.GetInstanceID(), source->GetInstanceID());
    EXPECT_EQ(marker.GetName(), "Marker");
    pools->PoolPrefab(marker, 2);
    engine::GameObject* copy = pools->GetFromPoolSlow(marker);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetName(), "Marker");
    EXPECT_NE(copy, source);
    EXPECT_EQ(pools->GetPoolCount(marker), 1);
    EXPECT_EQ(pools->GetPoolCount(spark), 0);
}

TEST_F(PoolManagerTest, AnInstanceWithAReturnTimerGoesBackAfterThatMuchGameTime) {
    engine::GameObject* instance = Take();
    auto* timer = instance->GetComponent<ReturnToPoolAfterTime>();
    ASSERT_NE(timer, nullptr);
    EXPECT_FLOAT_EQ(timer->GetTimer(), 0.5f);
    // Ten frames of 1/30 s use about 0.33 s of the 0.5 s, so the instance is still out.
    fixture.runtime.StepFrames(10, 1.0 / 30);
    EXPECT_TRUE(instance->GetActiveSelf());
    // Paused, the timer waits.
    engine::Time::SetTimeScale(0.0);
    fixture.runtime.StepFrames(30, 1.0 / 30);
    EXPECT_TRUE(instance->GetActiveSelf());
    engine::Time::SetTimeScale(1.0);
    // Six more frames bring the running time to about 0.53 s, past the limit. Had the 30 paused
    // frames counted, it would have gone back long before.
    fixture.runtime.StepFrames(6, 1.0 / 30);
    EXPECT_FALSE(instance->GetActiveSelf());
    EXPECT_EQ(pools->GetPoolCount(spark), 1);
    EXPECT_FALSE(UpdateList::GetSets().m_updateList->Contains(timer));
    // Handed out again, it counts from the start.
    EXPECT_EQ(Take(), instance);
    // Activation runs OnEnable, which reloads the timer from the set time.
    EXPECT_FLOAT_EQ(timer->GetTimer(), 0.5f);
}

}  // namespace
