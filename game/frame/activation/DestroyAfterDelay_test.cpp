/*
 * Steps a small runtime frame by frame and checks when the object disappears and what it leaves
 * behind. Make builds the object at a fixed pose with either delay component on it, and the pool
 * manager is added by the tests that want one. The tests cover a zero delay, paused game time, a
 * scene without pools and the random range.
 */
#include "game/frame/activation/DestroyAfterDelay.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/frame/activation/DestroyAfterDelayRange.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/pools/PooledObject.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/core/UpdateList.h"

namespace {

// At 30 frames a second a delay of 0.5 comes due after 15 frames.
constexpr double kFrame = 1.0 / 30;

class DestroyAfterDelayTest : public ::testing::Test {
protected:
    DestroyAfterDelayTest() {
        fixture.system->AddComponent<UpdateList>();
        spark = fixture.content.Load<engine::Template>("templates/pooled/Spark.json");
        fixture.runtime.CreateScene("Mission");
    }
    // Not part of the constructor, because one test needs a scene without a pool manager.
    void AddPools() { pools = fixture.Object("PoolManager")->AddComponent<PoolManager>(); }

    // An object in the mission scene at a known pose, with the component set up as content would.
    template <class T>
    T* Make(const nlohmann::json& fields) {
        // The pose is neither the origin nor unrotated, so an effect that failed to copy it would
        // show up in the checks.
        engine::GameObject* object = fixture.runtime.CreateGameObject("Missile");
        object->GetTransform().SetPositionAndRotation({4, 5, 6}, engine::Quaternion::Euler(0, 90, 0));
        auto* component = object->AddComponent<T>();
        // The fields go in before the first Step, so Start reads the instance id of the effect
        // given here and not of an empty one.
        EXPECT_EQ(TestFields().Name("spark", spark).Apply(*component, fields), "");
        return component;
    }

    ContentDeliveryTestContent fixture;
    engine::Template* spark = nullptr;
    PoolManager* pools = nullptr;
};

TEST_F(DestroyAfterDelayTest, DelayZeroDestroysInTheFirstFrameLeavingThePooledEffect) {
    AddPools();
    // Exactly one free instance, so a count of 0 afterwards shows that the effect came out of the
    // pool.
    pools->PoolPrefab(spark, 1);
    // Held through a handle, which tests false once the object is destroyed; a raw pointer could
    // not be asked after the Step.
    engine::Handle<engine::GameObject> missile = &Make<DestroyAfterDelay>({{"m_delay", 0.0},
                                                                           {"m_spawnEffect", true},
                                                                           {"m_effect", {{"m_template", "spark"}}},
                                                                           {"m_scaleModifier", 2.5}})
                                                      ->GetGameObject();
    fixture.runtime.Step(kFrame);
    EXPECT_FALSE(missile);
    EXPECT_EQ(pools->GetPoolCount(spark), 0) << "the free instance was taken";
    engine::GameObject* scenePool = pools->GetScenePoolObject();
    ASSERT_NE(scenePool, nullptr);
    // The only child under the scene's pool object must be the effect taken, so child 0 is the one
    // to inspect.
    ASSERT_EQ(scenePool->GetChildCount(), 1u);
    engine::GameObject* effect = scenePool->GetChild(0);
    EXPECT_TRUE(effect->GetActiveSelf());
    EXPECT_NE(effect->GetComponent<PooledObject>(), nullptr);
    const engine::Transform& pose = effect->GetTransform();
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(pose.GetPosition(), {4, 5, 6}, 1e-4f));
    EXPECT_TRUE(engine::Quaternion::ApproximatelyEqual(pose.GetRotation(), engine::Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(pose.GetLocalScale(), engine::Vector3(2.5f, 2.5f, 2.5f));
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 0u);
}

TEST_F(DestroyAfterDelayTest, WaitsForTheDelayInGameTime) {
    AddPools();
    engine::Handle<engine::GameObject> missile =
        &Make<DestroyAfterDelay>({{"m_delay", 0.5}, {"m_spawnEffect", false}, {"m_effect", {{"m_template", "spark"}}}})
             ->GetGameObject();
    // 14 frames make about 0.467 seconds, just short of the 0.5 asked for.
    fixture.runtime.StepFrames(14, kFrame);
    EXPECT_TRUE(missile);
    // At time scale 0 the delta is 0, so 30 more frames add nothing to the count.
    engine::Time::SetTimeScale(0.0);
    fixture.runtime.StepFrames(30, kFrame);
    EXPECT_TRUE(missile) << "paused game time does not count";
    engine::Time::SetTimeScale(1.0);
    // The 15th counted frame reaches 0.5 in exact arithmetic; the 16th makes sure of it even if
    // the float sum falls slightly short.
    fixture.runtime.StepFrames(2, kFrame);
    EXPECT_FALSE(missile);
    EXPECT_EQ(pools->GetAllCount(spark), 0) << "no effect was asked for";
}

TEST_F(DestroyAfterDelayTest, WithoutAPoolManagerTheObjectStillGoes) {
    // No m_delay is given, so the default of 0 applies and the first frame is the last.
    engine::Handle<engine::GameObject> missile =
        &Make<DestroyAfterDelay>({{"m_spawnEffect", true}, {"m_effect", {{"m_template", "spark"}}}})->GetGameObject();
    fixture.runtime.Step(kFrame);
    EXPECT_FALSE(missile);
    // The one error is the message Expire logs when it finds no pool manager.
    EXPECT_EQ(fixture.log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(DestroyAfterDelayTest, RangeDrawsItsDelayOnceBetweenItsLimits) {
    AddPools();
    // A fixed seed makes the draw, and so the frame count below, the same on every run.
    engine::SharedRandom::InitState(7);
    auto* range = Make<DestroyAfterDelayRange>({{"m_delayMin", 0.4},
                                                {"m_delayMax", 0.6},
                                                {"m_spawnEffect", true},
                                                {"m_effect", {{"m_template", "spark"}}},
                                                {"m_scaleModifier", 0.5}});
    engine::Handle<engine::GameObject> missile = &range->GetGameObject();
    // The delay is drawn in Start, so it can be read only after the first Step. That Step also
    // counts as the first frame, which is why frames begins at 1.
    fixture.runtime.Step(kFrame);
    const float delay = range->GetDelay();
    EXPECT_GE(delay, 0.4f);
    EXPECT_LE(delay, 0.6f);
    int frames = 1;
    // The handle is tested before range is used again, since the component goes with its object.
    // The limit of 100 ends the loop should the object never be destroyed; 0.6 seconds needs only
    // about 18 frames.
    while (missile && frames < 100) {
        EXPECT_FLOAT_EQ(range->GetDelay(), delay);
        fixture.runtime.Step(kFrame);
        ++frames;
    }
    // The object goes in the first frame whose summed time reaches the delay: 0.41 is 12.3 frames,
    // so the 13th. The small subtraction keeps a delay that is a whole number of frames from being
    // rounded up to one more.
    EXPECT_EQ(frames, static_cast<int>(std::ceil(delay / kFrame - 1e-4)));
    ASSERT_EQ(pools->GetAllCount(spark), 1);
    EXPECT_EQ(pools->GetScenePoolObject()->GetChild(0)->GetTransform().GetLocalScale(),
              engine::Vector3(0.5f, 0.5f, 0.5f));
}

}  // namespace
