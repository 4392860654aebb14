// The damage utilities' choices on small physics scenes: which receiver a ray hands its hit to,
// where a list walk ends, and how far and how hard a splash reaches.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/RaycastHit.h"
#include "game/combat/damage/DamageUtils.h"
#include "game/combat/damage/testing/DamagePhysicsScene.h"
#include "game/frame/core/DamageInformation.h"

namespace {

using engine::Mathf;

DamageInformation Record(float maxDamage = 10.0f, float splash = 0.0f, float minDamage = 0.0f) {
    DamageInformation di;
    di.m_maxDamage = maxDamage;
    di.m_minDamage = minDamage;
    di.m_splashSize = splash;
    return di;
}

class DamageRays : public ::testing::Test, protected DamagePhysicsScene {};

// Along +z: what stands in front is passed over unless it is a receiver that accepts.
TEST(DamageRayChoice, TheNearestAcceptingReceiverTakesTheHit) {
    struct Case {
        const char* name;
        bool frontBare;
        bool frontAccepts;
        bool frontTakes;
    };
    for (const Case& c : {Case{"no receiver in front", true, true, false},
                          Case{"a receiver refusing damage in front", false, false, false},
                          Case{"an accepting receiver in front", false, true, true}}) {
        SCOPED_TRACE(c.name);
        DamagePhysicsScene scene;
        RecordingDamageReceiver* front = scene.Box({0, 0, 5}, c.frontBare);
        if (front) front->accepts = c.frontAccepts;
        RecordingDamageReceiver* behind = scene.Box({0, 0, 10});
        engine::Vector3 at;
        ASSERT_TRUE(scene.utils->DoRaycastDamageExternal({0, 0, 0}, {0, 0, 1}, 100.0f, Record(), at));
        EXPECT_EQ(behind->taken.size(), c.frontTakes ? 0u : 1u);
        if (front) {
            EXPECT_EQ(front->taken.size(), c.frontTakes ? 1u : 0u);
        }
        EXPECT_NEAR(at.z, c.frontTakes ? 4.5f : 9.5f, 1e-3f);
        const RecordingDamageReceiver* hit = c.frontTakes ? front : behind;
        EXPECT_TRUE(hit->taken[0].hit.m_hasUVs);
        EXPECT_NEAR(hit->taken[0].hit.m_surfaceNormal.z, -1.0f, 1e-3f);
    }
}

TEST_F(DamageRays, NothingHittableAnswersFalseWithAZeroPoint) {
    Box({0, 0, 5}, true);
    engine::Vector3 at{1, 2, 3};
    EXPECT_FALSE(utils->DoRaycastDamageExternal({0, 0, 0}, {0, 0, 1}, 100.0f, Record(), at));
    EXPECT_EQ(at, engine::Vector3{});
}

// The list a batched cast hands over: two hits at one distance, the first in the list wins; an
// empty entry ends the walk even when a nearer receiver lies after it.
TEST_F(DamageRays, AListWalkTakesTheFirstOfEqualsAndEndsAtTheFirstEmptyEntry) {
    RecordingDamageReceiver* a = Box({0, 0, 5});
    RecordingDamageReceiver* b = Box({3, 0, 5});
    RecordingDamageReceiver* c = Box({6, 0, 5});
    auto hitOn = [](RecordingDamageReceiver* r, float distance) {
        engine::RaycastHit hit;
        hit.collider = r->GetGameObject().GetComponent<engine::Collider>();
        hit.distance = distance;
        hit.point = r->GetTransform().GetPosition();
        return hit;
    };
    std::array<engine::RaycastHit, 5> hits = {hitOn(b, 4.0f), hitOn(a, 4.0f), engine::RaycastHit{}, hitOn(c, 1.0f),
                                              engine::RaycastHit{}};
    engine::Vector3 at;
    DamageReceiver* receiver = nullptr;
    ASSERT_TRUE(utils->DoRaycastDamageExternalFromList(hits, 0, 5, Record(), at, receiver));
    EXPECT_EQ(receiver, b);
    EXPECT_EQ(b->taken.size(), 1u);
    EXPECT_TRUE(a->taken.empty());
    EXPECT_TRUE(c->taken.empty()) << "the walk ended at the empty entry";

    // Started past the empty entry, the later receiver is reached.
    ASSERT_TRUE(utils->DoRaycastDamageExternalFromList(hits, 3, 2, Record(), at, receiver));
    EXPECT_EQ(receiver, c);

    at = {1, 1, 1};
    EXPECT_FALSE(utils->DoRaycastDamageExternalFromList(hits, 0, 0, Record(), at, receiver));
    EXPECT_EQ(receiver, nullptr);
    EXPECT_EQ(at, engine::Vector3{});
    EXPECT_EQ(b->taken.size(), 1u);
}

// Sticking projectiles only find outside surfaces that allow it; finding one damages nothing.
TEST_F(DamageRays, StickOnlyFindsTheNearestOutsideStickableSurface) {
    RecordingDamageReceiver* inside = Box({0, 0, 4});
    inside->external = false;
    RecordingDamageReceiver* slick = Box({0, 0, 7});
    slick->stick = false;
    RecordingDamageReceiver* hull = Box({0, 0, 10});
    engine::Vector3 at;
    engine::Collider* collider = nullptr;
    EXPECT_EQ(utils->GetDamageColliderFromRayStickOnly({0, 0, 0}, {0, 0, 2}, 100.0f, DamageTeam::All, at, collider),
              hull);
    EXPECT_EQ(collider, hull->GetGameObject().GetComponent<engine::Collider>());
    EXPECT_NEAR(at.z, 9.5f, 0.05f);
    EXPECT_TRUE(hull->taken.empty());

    ASSERT_TRUE(utils->DoRaycastDamageExternalStickOnly({0, 0, 0}, {0, 0, 1}, 100.0f, Record(), at));
    EXPECT_EQ(hull->taken.size(), 1u);
    EXPECT_TRUE(inside->taken.empty());
    EXPECT_TRUE(slick->taken.empty());
}

// Each team's shots reach the layers of its mask only, and each cast takes the next of the ten
// hit buffers.
TEST_F(DamageRays, TheTeamsMaskDecidesWhatARayCanHit) {
    utils->m_damageLayersPlayerSource = ~(1 << 13);
    RecordingDamageReceiver* own = Box({0, 0, 5}, false, 13);
    RecordingDamageReceiver* enemy = Box({0, 0, 10}, false, 18);
    DamageInformation di = Record();
    di.m_damageTeam = DamageTeam::PlayerSource;
    engine::Vector3 at;
    const int before = utils->GetHitBufferIndex();
    ASSERT_TRUE(utils->DoRaycastDamageExternal({0, 0, 0}, {0, 0, 1}, 100.0f, di, at));
    EXPECT_EQ(utils->GetHitBufferIndex(), (before + 1) % DamageUtils::c_bufferCount);
    EXPECT_TRUE(own->taken.empty());
    EXPECT_EQ(enemy->taken.size(), 1u);
    di.m_damageTeam = DamageTeam::All;
    ASSERT_TRUE(utils->DoRaycastDamageExternal({0, 0, 0}, {0, 0, 1}, 100.0f, di, at));
    EXPECT_EQ(own->taken.size(), 1u);
}

class DamageSplash : public ::testing::Test, protected DamagePhysicsScene {};

TEST_F(DamageSplash, TheSphereGrowsFromFourFifthsOfTheSizeWithTheRatio) {
    EXPECT_FLOAT_EQ(utils->GetSplashQueryRadius(10.0f, 0.0f), 8.0f);
    EXPECT_FLOAT_EQ(utils->GetSplashQueryRadius(10.0f, 0.5f), 9.0f);
    EXPECT_FLOAT_EQ(utils->GetSplashQueryRadius(10.0f, 1.0f), 10.0f);
    EXPECT_FLOAT_EQ(DamageUtils::GetSplashRangeDamageMultiplier(5.0f, 10.0f), std::pow(0.5f, 10.0f));
    EXPECT_FLOAT_EQ(DamageUtils::GetSplashRangeDamageMultiplier(20.0f, 10.0f), 1.0f);
    EXPECT_FLOAT_EQ(DamageUtils::GetSplashRangeDamageMultiplier(3.0f, 0.0f), 1.0f) << "no division by zero";
}

// Receivers whose near faces lie at a set distance from the centre of a splash of size
// 10 (bounds distance for the secondary splash).
TEST(DamageSplashReach, SecondarySplashReachesBySizeRatioAndLooseDistance) {
    struct Case {
        const char* name;
        float ratio;
        float surfaceAt;
        bool loose;
        bool reached;
        float amount;  // when reached
    };
    const float maxDamage = 40.0f, minDamage = 4.0f;
    const float near = Mathf::Lerp(maxDamage, minDamage, std::pow(0.2f, 10.0f));
    for (const Case& c : {Case{"ratio 0 reaches within 0.8 S, with nothing", 0.0f, 7.5f, false, true, 0.0f},
                          Case{"ratio 0 stops short of 0.8 S", 0.0f, 8.5f, false, false, 0.0f},
                          Case{"ratio 1 reaches nearly to S", 1.0f, 9.5f, false, true,
                               Mathf::Lerp(maxDamage, minDamage, std::pow(0.95f, 10.0f))},
                          Case{"ratio 1, bounds at S, skipped", 1.0f, 10.0f, false, false, 0.0f},
                          Case{"ratio 1, bounds at S, loose: the minimum", 1.0f, 10.0f, true, true, minDamage},
                          Case{"half ratio near the centre", 0.5f, 2.0f, false, true, near * 0.5f}}) {
        SCOPED_TRACE(c.name);
        DamagePhysicsScene scene;
        // A unit box whose near face lies at the distance.
        RecordingDamageReceiver* r = scene.Box({c.surfaceAt + 0.5f, 0, 0});
        DamageInformation di = Record(maxDamage, 10.0f, minDamage);
        if (c.loose) di.SetLooseDistance();
        scene.utils->DoSphereDamageSecondary({0, 0, 0}, di, c.ratio, nullptr);
        ASSERT_EQ(r->taken.size(), c.reached ? 1u : 0u);
        if (c.reached) {
            EXPECT_FALSE(r->taken[0].direct);
            EXPECT_NEAR(r->taken[0].amount, c.amount, 1e-3f);
        }
    }
}

// A receiver that blows up as the splash reaches it sets off its own splash before the first is
// done: each splash reaches what it covers, once, whichever order the receivers are found in.
TEST_F(DamageSplash, ASplashSetOffWhileASplashIsDealtLeavesTheFirstOneWhole) {
    struct ExplodingReceiver : RecordingDamageReceiver {
        void DoPassThroughDamage(const DamageInformation& info, float amount) override {
            RecordingDamageReceiver::DoPassThroughDamage(info, amount);
            if (taken.size() == 1) DamageSphere::DoSphereDamageSecondary({50, 0, 0}, info, 1.0f, this, ~0);
        }
    };
    engine::GameObject* bomb = runtime.CreateGameObject("Bomb");
    bomb->GetTransform().SetPosition({0, 2, 0});
    bomb->AddComponent<engine::SphereCollider>()->SetRadius(0.5f);
    engine::Physics::SyncTransforms();
    auto* exploding = bomb->AddComponent<ExplodingReceiver>();
    std::vector<RecordingDamageReceiver*> nearFirst;
    for (float x : {-3.0f, -1.5f, 1.5f, 3.0f}) nearFirst.push_back(Sphere({x, 0, 0}, 0.5f));
    std::vector<RecordingDamageReceiver*> nearSecond;
    for (float x : {48.0f, 50.0f, 52.0f}) nearSecond.push_back(Sphere({x, 0, 0}, 0.5f));

    DamageSphere::DoSphereDamageSecondary({0, 0, 0}, Record(10.0f, 5.0f), 1.0f, nullptr, ~0);
    EXPECT_EQ(exploding->taken.size(), 1u);
    for (RecordingDamageReceiver* r : nearFirst) EXPECT_EQ(r->taken.size(), 1u);
    for (RecordingDamageReceiver* r : nearSecond) EXPECT_EQ(r->taken.size(), 1u);
}

// The search's lists are kept from splash to splash: each splash reaches only what it covers.
TEST_F(DamageSplash, EachSplashInTurnReachesOnlyWhatItCoversItself) {
    RecordingDamageReceiver* first = Sphere({0, 0, 0}, 0.5f);
    RecordingDamageReceiver* second = Sphere({50, 0, 0}, 0.5f);
    const DamageInformation di = Record(10.0f, 5.0f);
    DamageSphere::DoSphereDamageSecondary({0, 0, 0}, di, 1.0f, nullptr, ~0);
    DamageSphere::DoSphereDamageSecondary({50, 0, 0}, di, 1.0f, nullptr, ~0);
    DamageSphere::DoSphereDamagePrimary({50, 0, 0}, di, 1.0f, nullptr, ~0);
    // One that covers nobody deals nothing.
    DamageSphere::DoSphereDamageSecondary({-50, 0, 0}, di, 1.0f, nullptr, ~0);
    EXPECT_EQ(first->taken.size(), 1u);
    ASSERT_EQ(second->taken.size(), 2u);
    EXPECT_FALSE(second->taken[0].direct);
    EXPECT_TRUE(second->taken[1].direct);
}

TEST_F(DamageSplash, TheSplashingReceiverNeverTakesItsOwnSplash) {
    RecordingDamageReceiver* source = Sphere({0, 0, 0}, 0.5f);
    RecordingDamageReceiver* neighbour = Sphere({2, 0, 0}, 0.5f);
    const DamageInformation di = Record(10.0f, 5.0f);
    utils->DoSphereDamageSecondary({0, 0, 0}, di, 1.0f, source);
    utils->DoSphereDamagePrimary({0, 0, 0}, di, 1.0f, source, ~0);
    EXPECT_TRUE(source->taken.empty());
    ASSERT_EQ(neighbour->taken.size(), 2u);
    EXPECT_FALSE(neighbour->taken[0].direct);
    // The primary splash hands the whole record over as a hit facing the centre.
    EXPECT_TRUE(neighbour->taken[1].direct);
    EXPECT_FLOAT_EQ(neighbour->taken[1].amount, 10.0f);
    EXPECT_FALSE(neighbour->taken[1].hit.m_hasUVs);
    EXPECT_NEAR(neighbour->taken[1].hit.m_surfaceNormal.x, -1.0f, 1e-5f);
}

// A splash of no size deals its direct share only: nothing reaches anyone, loose or not.
TEST_F(DamageSplash, ASplashOfNoSizeReachesNoOne) {
    RecordingDamageReceiver* r = Sphere({0.2f, 0, 0}, 0.5f);
    DamageInformation di = Record(10.0f, 0.0f, 2.0f);
    di.SetLooseDistance();
    utils->DoSphereDamageSecondary({0, 0, 0}, di, 1.0f, nullptr);
    utils->DoSphereDamageSecondary({0, 0, 0}, di, 1.0f, nullptr, ~0);
    utils->DoSphereDamagePrimary({0, 0, 0}, di, 1.0f, nullptr, ~0);
    EXPECT_TRUE(r->taken.empty());
    for (const auto& t : r->taken) EXPECT_TRUE(std::isfinite(t.amount));
}

}  // namespace
