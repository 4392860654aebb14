/*
 * Drives a meteor shower frame by frame and checks its draw of showers, strength curve, meteors,
 * alert and content checks. The fixture builds a scene with the services a shower works with, one
 * meteor kind and a player target, and leaves Start to the tests so they can change fields first.
 * After Start, a test usually overrides the drawn delay and duration through SetNextShower, which
 * keeps the timing free of chance. Most tests call the shower directly; the one about a meteor's
 * flight steps the whole runtime instead, because the meteor moves on its own.
 */
#include "game/missions/hazards/RandomEventMeteorShower.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/weapons/ShipProjectileBatch.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/pools/PoolManager.h"
#include "game/missions/hazards/RandomEventMeteor.h"

namespace {

// Thirty frames make one second, which is why the frame loops below multiply seconds by 30.
constexpr float kFrame = 1.0f / 30.0f;

// The raw pointers here point at components and objects the runtime created, so they stay usable
// only while those objects live. Tests that need a different set-up change the shower's public
// fields before they call Start or fire.
class RandomEventMeteorShowerTest : public ::testing::Test {
protected:
    // The services are created before the shower, and the player target is registered before any
    // test can fire, since a meteor without a target is not launched.
    RandomEventMeteorShowerTest() {
        // The pool copies its template through a content library.
        runtime.SetContent(&content);
        runtime.CreateScene("InGameMission");
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
        strip = runtime.CreateGameObject("Strip")->AddComponent<EventAlertController>();
        targets = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        runtime.CreateGameObject("Pools")->AddComponent<PoolManager>();
        runtime.CreateGameObject("Batch")->AddComponent<ShipProjectileBatch>();
        engine::GameObject* player = runtime.CreateGameObject("Player");
        playerTarget = player->AddComponent<TargetIdentifier>();
        playerTarget->m_targetType = TargetIdentifier::TargetType::PlayerTeam;
        targets->RegisterPlayerShip(playerTarget);
        // The meteor kind: a scene object as the pool's template.
        prototype = runtime.CreateGameObject("MeteorPrototype");
        auto* meteor = prototype->AddComponent<RandomEventMeteor>();
        meteor->m_damage = 20.0f;
        meteor->m_movementSpeed = 300.0f;
        // The prototype is switched off because it serves as a pattern only; the meteors the tests
        // look at are the pool's instances.
        prototype->SetActive(false);
        shower = runtime.CreateGameObject("Shower")->AddComponent<RandomEventMeteorShower>();
        RandomEventMeteorShower::PhysicalMeteor kind;
        kind.m_prefab = PoolTemplate(prototype);
        shower->m_physicalMeteors = {kind};
        // The distance from the target at which a meteor starts; the aim test measures it back.
        shower->m_spawnDistance = 900.0f;
        shower->m_minNumberOfShowers = 1;
        shower->m_maxNumberOfShowers = 3;
        // At full alpha the sky tint can be compared directly with strengths between 0 and 1.
        shower->m_maxAlphaSkyboxColor = 1.0f;
        // Equal bounds leave no spread in the time between meteors: 0.1 s, or about three frames.
        shower->m_physicalMeteorTimeMin = 0.1f;
        shower->m_physicalMeteorTimeMax = 0.1f;
    }
    TargetIdentifier* AddEnemy(const engine::Vector3& at) {
        engine::GameObject* enemy = runtime.CreateGameObject("Enemy");
        enemy->GetTransform().SetPosition(at);
        auto* target = enemy->AddComponent<TargetIdentifier>();
        target->m_targetType = TargetIdentifier::TargetType::EnemyTeam;
        targets->RegisterTarget(target);
        return target;
    }
    // The shower's warning over at once and its first shower `duration` long; answers the
    // strongest tint it showed.
    float RunShower(float duration) {
        // The 0.01 s delay is shorter than one frame of about 0.033 s, so the first tick already
        // outlasts the warning. This must follow Start and replaces the values for the coming
        // shower only.
        shower->SetNextShower(0.01f, duration);
        float strongest = 0.0f;
        const int index = shower->GetShowerIndex();
        // The loop normally ends when the shower index moves on. The frame limit is a stop for a
        // shower that never ends: a duration of 2.25 s allows 97 frames, one of 6 s allows 210.
        for (int frame = 0; frame < static_cast<int>((duration + 1.0f) * 30) && shower->GetShowerIndex() == index;
             ++frame) {
            shower->Tick(kFrame);
            // Sampled after each tick, because the tint is gone again by the time the shower is
            // over.
            strongest = std::max(strongest, shower->GetSkyboxFader().m_colorTarget.a);
        }
        return strongest;
    }

    // Declared before the runtime, which keeps a pointer to it. Members are destroyed in reverse
    // order, so the runtime goes first and never outlives its content.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    EventAlertController* strip = nullptr;
    TargetManager* targets = nullptr;
    TargetIdentifier* playerTarget = nullptr;
    engine::GameObject* prototype = nullptr;
    RandomEventMeteorShower* shower = nullptr;
};

// The upper bound is exclusive: a draw from 1 to 3 gives 1 or 2, never 3. Sixty fixed seeds make
// the run repeatable and give both values ample chance to turn up.
TEST_F(RandomEventMeteorShowerTest, AMinimumOfOneAndAMaximumOfThreeGiveOneOrTwoShowers) {
    std::set<int> seen;
    for (int seed = 0; seed < 60; ++seed) {
        engine::SharedRandom::InitState(seed);
        auto* drawn = runtime.CreateGameObject("Drawn")->AddComponent<RandomEventMeteorShower>();
        drawn->m_minNumberOfShowers = 1;
        drawn->m_maxNumberOfShowers = 3;
        drawn->Start();
        seen.insert(drawn->GetNumberOfShowers());
        // Removed at once, so that the drawn showers do not pile up in the scene over the sixty
        // passes.
        runtime.DestroyImmediate(&drawn->GetGameObject());
    }
    EXPECT_EQ(seen, (std::set<int>{1, 2}));
}

// The rise is tested before the fall, which shows when a shower is shorter than two ramps. At 4 s
// long the strength climbs to 2.99 / 3 just before 3 s, then drops to (4 - 3) / 3 = 1/3 at 3 s. At
// 10 s long it holds 1 in the middle, is (10 - 8.5) / 3 = 0.5 at 8.5 s, and stays at 0 past the
// end instead of going negative.
TEST_F(RandomEventMeteorShowerTest, TheStrengthRampsForThreeSecondsWhateverTheDuration) {
    shower->Start();
    struct Case {
        float duration, time, strength;
    };
    for (const Case& c : {Case{4.0f, 2.99f, 2.99f / 3.0f}, Case{4.0f, 3.0f, 1.0f / 3.0f}, Case{4.0f, 1.5f, 0.5f},
                          Case{10.0f, 5.0f, 1.0f}, Case{10.0f, 8.5f, 0.5f}, Case{10.0f, 10.5f, 0.0f}}) {
        shower->SetNextShower(0.0f, c.duration);
        EXPECT_NEAR(shower->GetCurve(c.time, 3.0f), c.strength, 1e-5f) << c.duration << " s at " << c.time;
    }
}

// A shower of 2.25 s ends while still on its ramp, at 2.25 / 3 = 0.75 at the most, which is
// exactly c_realMeteorStrength. Meteors need more than that, so none is fired.
TEST_F(RandomEventMeteorShowerTest, AShowerOfTwoAndAQuarterSecondsNeverPassesThreeQuartersAndFiresNothing) {
    shower->Start();
    EXPECT_LE(RunShower(2.25f), 0.75f);
    EXPECT_EQ(shower->GetMeteorsFired(), 0);
    EXPECT_EQ(shower->GetShowerIndex(), 1);
    // A longer one goes past three quarters and fires.
    if (shower->GetNumberOfShowers() > 1) {
        // Six seconds leave room for the full 3 s rise to 1. This part runs only when Start drew
        // two showers, as a finished event has no second one to run.
        EXPECT_GT(RunShower(6.0f), 0.75f);
        EXPECT_GT(shower->GetMeteorsFired(), 0);
    }
}

TEST_F(RandomEventMeteorShowerTest, AMeteorAtAnEnemyDoesTenTimesTheDamageWithNoAimError) {
    shower->Start();
    // Both bounds are 100, so the aim error at the player cannot be drawn as zero and the
    // comparison below has something to find.
    shower->m_playerInaccuracyRangeMin = shower->m_playerInaccuracyRangeMax = 100.0f;
    const engine::Vector3 enemyAt{200.0f, 0.0f, 400.0f};
    TargetIdentifier* enemy = AddEnemy(enemyAt);
    struct Case {
        float enemyChance;
        TargetIdentifier* expected;
        float damage;
    };
    // A chance of 1 or 0 takes the luck out of the choice of target. The kind's damage of 20
    // becomes 200 against the enemy and stays 20 against the player; the minimum is half of
    // either.
    for (const Case& c : {Case{1.0f, enemy, 200.0f}, Case{0.0f, playerTarget, 20.0f}}) {
        shower->m_targetEnemyChance = c.enemyChance;
        RandomEventMeteor* meteor = shower->FirePhysicalMeteor();
        ASSERT_NE(meteor, nullptr);
        EXPECT_FLOAT_EQ(meteor->GetDamageInformation().m_maxDamage, c.damage);
        EXPECT_FLOAT_EQ(meteor->GetDamageInformation().m_minDamage, c.damage / 2);
        const engine::Vector3 targetAt = c.expected->GetMainTransform().GetPosition();
        const engine::Vector3 toTarget = (targetAt - meteor->GetTransform().GetPosition()).Normalized();
        // The length of the difference between two unit directions: 0 when the meteor flies
        // exactly at its target, and larger the further it is off.
        const float error = (toTarget - meteor->GetMovementDir()).Magnitude();
        if (c.expected == enemy)
            EXPECT_LT(error, 1e-4f) << "straight at the enemy";
        else
            EXPECT_GT(error, 1e-4f) << "the player's team gets the aim error";
        // It starts up-shower of its target.
        EXPECT_NEAR((targetAt - meteor->GetTransform().GetPosition()).Magnitude(), 900.0f, 1.0f);
    }
}

// The enemy chance is left at 0, so the meteor is aimed at the player.
TEST_F(RandomEventMeteorShowerTest, AMissedMeteorGoesBackToThePoolAfterItsTravelTime) {
    shower->Start();
    RandomEventMeteor* meteor = shower->FirePhysicalMeteor();
    ASSERT_NE(meteor, nullptr);
    // Moved after the launch, when the direction is already set. At speed 300 the meteor covers
    // 3000 units in 10 s, too little to come near a target 5000 away.
    playerTarget->GetTransform().SetPosition({0, 5000, 0});  // out of its way
    engine::Handle<engine::GameObject> object = &meteor->GetGameObject();
    EXPECT_FLOAT_EQ(meteor->GetTravelTime(), 10.0f);
    EXPECT_EQ(ShipProjectileBatch::Instance()->GetActiveCount(), 1);
    // Nine seconds here and two more below put the checks a full second either side of the 10 s
    // limit, so rounding in the summed frame times cannot tip them.
    for (int frame = 0; frame < 30 * 9; ++frame) runtime.Step(kFrame);
    EXPECT_TRUE(object->GetActiveSelf()) << "still flying after 9 s";
    for (int frame = 0; frame < 30 * 2; ++frame) runtime.Step(kFrame);
    EXPECT_FALSE(object->GetActiveSelf()) << "back in the pool after 10 s";
    EXPECT_EQ(ShipProjectileBatch::Instance()->GetActiveCount(), 0);
}

TEST_F(RandomEventMeteorShowerTest, DisablingTheShowerWhileItWarnsRemovesTheAlertAndLeavesNoTint) {
    shower->Start();
    // One tick uses only a thirtieth of the 5 s delay, so the shower is still warning when it is
    // switched off.
    shower->SetNextShower(5.0f, 5.0f);
    shower->Tick(kFrame);
    ASSERT_TRUE(shower->GetIncomingAlert()->IsRegistered());
    EXPECT_NEAR(shower->GetIncomingAlert()->m_timer, 5.0f - kFrame, 1e-4f);
    shower->GetGameObject().SetActive(false);
    EXPECT_FALSE(shower->GetIncomingAlert()->IsRegistered());
    // The strip must let go of the alert too, since the shower owns it and the strip would
    // otherwise go on showing a warning for an event that is off.
    EXPECT_TRUE(strip->GetActiveAlerts().empty());
    EXPECT_FLOAT_EQ(shower->GetSkyboxFader().m_colorTarget.a, 0.0f);
}

TEST_F(RandomEventMeteorShowerTest, ContentThatCannotBeDrawnIsNamedByField) {
    struct Case {
        int minShowers, maxShowers;
        bool withKinds;
        std::vector<std::string> problems;
    };
    // The case without kinds has to come last: it empties the list for good, and the launch check
    // at the end relies on it being empty.
    for (const Case& c : {Case{1, 3, true, {}}, Case{4, 2, true, {"m_minNumberOfShowers: above m_maxNumberOfShowers"}},
                          Case{1, 3, false, {"m_physicalMeteors: is empty"}}}) {
        shower->m_minNumberOfShowers = c.minShowers;
        shower->m_maxNumberOfShowers = c.maxShowers;
        if (!c.withKinds) shower->m_physicalMeteors.clear();
        std::vector<std::string> problems;
        shower->CheckContent(problems);
        // Compares the whole list, so an extra problem fails the test as well as a missing one.
        EXPECT_EQ(problems, c.problems);
    }
    // At run time such a shower has no showers and fires nothing.
    shower->m_minNumberOfShowers = 4;
    shower->m_maxNumberOfShowers = 2;
    shower->Start();
    EXPECT_EQ(shower->GetNumberOfShowers(), 4) << "the minimum, as for equal bounds";
    EXPECT_EQ(shower->FirePhysicalMeteor(), nullptr) << "no kinds, no meteor";
}

}  // namespace
