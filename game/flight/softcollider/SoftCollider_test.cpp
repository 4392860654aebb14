/*
 * Covers two components in different ways. The soft collider tests feed contacts in by hand and
 * call Tick directly, so each expected position follows from one known step. The blocker tests let
 * the runtime step through game time and read the number of blocks held from a fake service.
 */
#include "game/flight/softcollider/SoftCollider.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "game/flight/softcollider/HangaroundBlocker.h"
#include "game/flight/testing/FakeFlightServices.h"

namespace {

using engine::Vector3;

constexpr float kDt = 1.0f / 30.0f;

class SoftColliders : public ::testing::Test {
protected:
    SoftColliders() {
        // Tick takes its step from the runtime's clock, and most of these tests never step the
        // runtime, so the clock is set here.
        runtime.GetTime().fixedDeltaTime = kDt;
        runtime.GetTime().deltaTime = kDt;
    }
    // The magnet strengths stay at their default of zero, so unless a test sets them only the hard
    // push moves anything.
    SoftCollider& Make(const Vector3& at, float weighting = 1.0f, bool fixed = false) {
        runtime.BeginCreationBatch();
        engine::GameObject* o = runtime.CreateGameObject("Soft");
        o->GetTransform().SetPosition(at);
        auto* sphere = o->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(10.0f);
        sphere->SetIsTrigger(true);
        auto* soft = o->AddComponent<SoftCollider>();
        soft->m_sphereCollider = sphere;
        soft->m_transformToMove = &o->GetTransform();
        soft->m_collisionWeighting = weighting;
        soft->m_fixed = fixed;
        runtime.EndCreationBatch();
        return *soft;
    }
    static Vector3 Pos(const SoftCollider& s) { return s.GetTransform().GetPosition(); }

    engine::Runtime runtime;
};

// Radius 10 each with inner ratio 0.5: inner 10, so centres 6 apart overlap the inner radii by 4,
// shared by weight; a fixed other takes none of it.
TEST_F(SoftColliders, TheHardPushSharesTheInnerOverlapByWeight) {
    struct PushCase {
        float ownWeight, otherWeight;
        bool otherFixed;
        float moved;
    };
    // The overlap is 4 each time. Equal weights give 4 * 1/2 = 2, weights 1 and 3 give 4 * 3/4 =
    // 3, a fixed other gives 4, and two zero weights fall back to half.
    const PushCase cases[] = {{1, 1, false, 2.0f}, {1, 3, false, 3.0f}, {1, 1, true, 4.0f}, {0, 0, false, 2.0f}};
    float lane = 0.0f;
    for (const PushCase& c : cases) {
        // Lanes 100 apart keep each pair well outside the radii of the others.
        lane += 100.0f;
        SoftCollider& a = Make({lane, 0, 0}, c.ownWeight);
        SoftCollider& b = Make({lane + 6, 0, 0}, c.otherWeight, c.otherFixed);
        a.AddContact(&b);
        b.AddContact(&a);
        a.Tick();
        EXPECT_NEAR(Pos(a).x, lane - c.moved, 1e-4f) << c.ownWeight << "/" << c.otherWeight;
        // Ticked after the first check because b measures from where a now stands.
        b.Tick();
        if (c.otherFixed) {
            EXPECT_EQ(Pos(b).x, lane + 6) << "a fixed collider never moves";
            EXPECT_TRUE(b.GetAllCurrentCollisions().empty()) << "nor records contacts";
        }
    }
}

TEST_F(SoftColliders, AfterAHardPushTheRepulsionRunsAtTheOthersFullStrengthAndDecays) {
    SoftCollider& a = Make({0, 0, 0});
    SoftCollider& b = Make({6, 0, 0});
    b.m_magnetStrengthMinVelocity = 10.0f;
    b.m_magnetStrengthMaxVelocity = 60.0f;
    // Without slowdown the velocity gained in the tick is still there to be read afterwards.
    a.m_slowdown = 0.0f;
    a.AddContact(&b);
    a.Tick();
    // The push counts as a separation of 10 * 0.5 = 5, inside the inner 10, so t clamps to 1 and
    // b's strength is 60. Over 1/30 s that adds a speed of 2, away from b.
    EXPECT_NEAR(a.GetDriftVelocity().x, -60.0f * kDt, 1e-5f);
    // Outside the full radii nothing more is added and the drift decays.
    a.RemoveContact(&b);
    a.m_slowdown = 30.0f;
    a.Tick();
    // A slowdown of 30 per second takes all of it over a 1/30 s step.
    EXPECT_NEAR(a.GetDriftVelocity().x, 0.0f, 1e-6f);
}

TEST_F(SoftColliders, ATruceIsOneSided) {
    SoftCollider& a = Make({0, 0, 0});
    SoftCollider& b = Make({6, 0, 0});
    a.AddContact(&b);
    b.AddContact(&a);
    a.ArrangeTruce(&b);
    a.ArrangeTruce(&b);
    a.Tick();
    b.Tick();
    EXPECT_EQ(Pos(a).x, 0.0f);
    // b has no truce of its own, so it takes its half of the overlap of 4 and moves from 6 to 8.
    EXPECT_NEAR(Pos(b).x, 8.0f, 1e-4f);
    EXPECT_EQ(a.GetAllCurrentCollisions().size(), 1u) << "the contact is still recorded";
    // A single end lifts the truce arranged twice.
    a.EndTruce(&b);
    a.Tick();
    // With b now at 8 the overlap is 2, so a moves by 1.
    EXPECT_LT(Pos(a).x, 0.0f);
}

TEST_F(SoftColliders, APushedColliderSpringsBackOnceFree) {
    SoftCollider& a = Make({0, 0, 0});
    SoftCollider& b = Make({6, 0, 0}, 1.0f, true);
    a.m_returnWhenPossible = true;
    a.m_returnSpeed = 4.0f;
    a.m_damp = 0.05f;
    // The default slowdown of 30 would wipe the velocity after each 1/30 s step; at zero the
    // spring can build up speed and m_damp alone calms it.
    a.m_slowdown = 0.0f;
    a.AddContact(&b);
    a.Tick();
    // The fixed other leaves the whole overlap of 4 to this side, which becomes the spring's
    // extension.
    ASSERT_NEAR(Pos(a).x, -4.0f, 1e-4f);
    a.RemoveContact(&b);
    // Twenty seconds of ticks, long enough for the swing to die down to within the tolerance.
    for (int i = 0; i < 30 * 20; ++i) a.Tick();
    EXPECT_NEAR(Pos(a).x, 0.0f, 0.05f);
    EXPECT_NEAR(a.GetCurrentOffset().x, 0.0f, 0.05f);
}

TEST_F(SoftColliders, ContactsWithDeactivatedOrDestroyedObjectsAreDropped) {
    SoftCollider& a = Make({0, 0, 0});
    // Both neighbours stand 30 away, beyond the full radii of 20, so stepping the runtime brings
    // no overlap of its own.
    SoftCollider& off = Make({30, 0, 0});
    SoftCollider& gone = Make({-30, 0, 0});
    a.AddContact(&off);
    a.AddContact(&gone);
    a.AddContact(&gone);  // the trigger may report one twice
    off.GetGameObject().SetActive(false);
    runtime.Destroy(&gone.GetGameObject());
    runtime.Step(kDt);
    // The two neighbours leave by different routes: the destroyed one through the sweep of dead
    // handles, both entries at once, and the deactivated one through the removal queue.
    a.Tick();
    EXPECT_TRUE(a.GetAllCurrentCollisions().empty());
}

TEST_F(SoftColliders, SwitchingOffDeactivatesTheObjectAndForgetsContacts) {
    SoftCollider& a = Make({0, 0, 0});
    SoftCollider& b = Make({6, 0, 0});
    b.m_majorObstacle = true;
    a.AddContact(&b);
    EXPECT_EQ(a.GetMajorCollision(), &b);
    a.SetSoftColliderEnabled(false);
    EXPECT_FALSE(a.GetGameObject().IsActiveInHierarchy());
    EXPECT_FALSE(a.HasMajorCollision());
    // The flag comes back through OnEnable, so this also checks that reactivating the object
    // reaches the component.
    a.SetSoftColliderEnabled(true);
    EXPECT_TRUE(a.IsSoftColliderEnabled());
}

class Blockers : public ::testing::Test {
protected:
    Blockers() { runtime.GetTime().fixedDeltaTime = kDt; }
    HangaroundBlocker& Make(float length) {
        runtime.BeginCreationBatch();
        auto* blocker = runtime.CreateGameObject("Blocker")->AddComponent<HangaroundBlocker>();
        // Set before the batch closes, since the tests expect the block to be held, timed or not,
        // as soon as Make returns.
        blocker->m_blockLength = length;
        runtime.EndCreationBatch();
        return *blocker;
    }
    // Whole frames at 30 per second, so 29 seconds are 870 steps.
    void Seconds(float s) { runtime.StepFrames(static_cast<int>(s * 30), kDt); }

    engine::Runtime runtime;
    flight_test::FakeFlightServices services;
};

TEST_F(Blockers, AnUntimedBlockLastsUntilDisabled) {
    HangaroundBlocker& blocker = Make(0.0f);
    EXPECT_EQ(services.m_blocks, 1);
    Seconds(60);
    EXPECT_EQ(services.m_blocks, 1);
    blocker.SetEnabled(false);
    EXPECT_EQ(services.m_blocks, 0);
}

TEST_F(Blockers, ATimedBlockReleasesItselfOnceAndOnlyItsOwn) {
    HangaroundBlocker& blocker = Make(30.0f);
    Seconds(29);
    EXPECT_EQ(services.m_blocks, 1);
    Seconds(2);
    EXPECT_EQ(services.m_blocks, 0);
    // The timer has already given the block back, so disabling now must not release a second one
    // and take the count below zero.
    blocker.SetEnabled(false);
    EXPECT_EQ(services.m_blocks, 0);

    // Re-enabled, the new block runs its own 30 s, not what was left of an earlier timer.
    HangaroundBlocker& again = Make(30.0f);
    Seconds(10);
    again.SetEnabled(false);
    again.SetEnabled(true);
    // The first timer would have run out 20 s after the restart. At 25 s the block must still
    // stand, and at 31 s it must be gone.
    Seconds(25);
    EXPECT_EQ(services.m_blocks, 1);
    Seconds(6);
    EXPECT_EQ(services.m_blocks, 0);
}

}  // namespace
