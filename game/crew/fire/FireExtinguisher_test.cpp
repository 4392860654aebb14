/*
 * Exercises the extinguisher in a small simulated world where one crew member already holds it.
 * The tests call SprayAt and Hits directly with chosen fires and time steps, so neither the
 * overlap query nor the frame loop decides the result. They cover how long a fire lasts, how often
 * it is counted, which positions are hit, and what a drop resets.
 */
#include "game/crew/fire/FireExtinguisher.h"

#include <gtest/gtest.h>

#include "game/crew/testing/FireTestWorld.h"

using fire_test::FireTestWorld;

namespace {

class FireExtinguisherTest : public ::testing::Test {
protected:
    FireExtinguisherTest() : c(w.MakeCharacter("Crew", {0, 0, 0})) {
        e = w.MakeExtinguisher();
        w.Give(c, e);
    }
    // The world must stay declared before c: members are built in declaration order, and c is
    // bound to a character made by w.
    FireTestWorld w{5, 5};
    FireTestWorld::Character& c;
    FireExtinguisher* e = nullptr;
};

TEST_F(FireExtinguisherTest, AFullFireUnderSprayGoesOutInAboutOneAndAHalfSecondsAndCountsOnce) {
    ASSERT_TRUE(w.manager->SpawnFire(0, 1, -1));  // one unit ahead
    w.Run(1.0f);
    OnBoardFirePiece* fire = w.Fire(0, 1);
    ASSERT_FLOAT_EQ(fire->GetFireAmount(), 1.0f);
    float t = 0.0f;
    int putOut = 0;
    // The 3 second limit ends the loop even if the fire never goes out, so a failure shows up in
    // the checks below instead of hanging.
    while (fire->IsOnFire() && t < 3.0f) {
        putOut += e->SprayAt({fire}, 0.05f);
        t += 0.05f;
    }
    // Thirty steps of 0.05 make 1.5 seconds; the tolerance leaves room for one extra step caused
    // by rounding.
    EXPECT_NEAR(t, 1.5f, 0.06f);
    // Sprayed on while it waits to be cleared away, it never counts again.
    for (int i = 0; i < 20; ++i) putOut += e->SprayAt({fire, fire}, 0.05f);
    // The fire is listed twice in each of the 20 extra passes, so 40 more hits must leave the
    // count at one.
    EXPECT_EQ(putOut, 1);
    EXPECT_EQ(c.avatar->GetCrewMemberData()->GetStats().GetFiresExtinguished().Get(), 1);
}

struct AimCase {
    const char* name;
    engine::Vector3 fire;
    bool hit;
};

class FireExtinguisherAim : public FireExtinguisherTest, public ::testing::WithParamInterface<AimCase> {};

TEST_P(FireExtinguisherAim, TheConeIsJudgedFlatAndTheCarriersFeetAreAlwaysHit) {
    e->m_coneAngleDeg = 30.0f;
    EXPECT_EQ(e->Hits(GetParam().fire), GetParam().hit) << GetParam().name;
}

// Seen from above, (0.5, 1) lies about 26.6 degrees off forward and (1, 1) lies 45 degrees off,
// one on each side of the 30 degree limit. The fire 5 units up flattens to 0 degrees.
INSTANTIATE_TEST_SUITE_P(Positions, FireExtinguisherAim,
                         ::testing::Values(AimCase{"ahead", {0, 0, 1}, true},
                                           AimCase{"ahead and far above", {0, 5, 1}, true},
                                           AimCase{"just inside the cone", {0.5f, 0, 1}, true},
                                           AimCase{"outside the cone", {1, 0, 1}, false},
                                           AimCase{"behind", {0, 0, -1}, false},
                                           AimCase{"at the feet, behind", {0, 0, -0.15f}, true},
                                           AimCase{"behind, at feet level but raised", {0, 0.3f, -0.05f}, false}));

TEST_F(FireExtinguisherTest, DroppingItWhileSprayingStopsTheSprayAndTheResistance) {
    e->SetFiring(true);
    EXPECT_TRUE(e->IsFiring());
    FireExtinguisher::DropCarriedItem(*c.avatar);
    EXPECT_FALSE(e->IsFiring());
    // Resistance came with the pick-up, so this fails if the drop does not reach OnDrop with the
    // right character.
    EXPECT_FALSE(c.fire->IsFireResistant());
    EXPECT_EQ(e->GetCarrier(), nullptr);
    EXPECT_EQ(FireExtinguisher::GetCarried(*c.avatar), nullptr);
}

TEST_F(FireExtinguisherTest, ItPutsOutABurningCharacterToo) {
    FireTestWorld::Character& burning = w.MakeCharacter("Burning", {0, 0, 1});
    for (int i = 0; i < 20; ++i) {
        burning.fire->TakeFireDamage(1.0f);
        burning.fire->TickFire(0.25f);
    }
    // Confirms that the 20 rounds of damage and ticking really lit the character; otherwise the
    // later check that it is not burning would prove nothing.
    ASSERT_TRUE(burning.fire->IsOnFire());
    int putOut = 0;
    // Forty steps make 2 seconds, and the spray goes on after the fire is out, so the count of one
    // also rules out double counting.
    for (int i = 0; i < 40; ++i) putOut += e->SprayAt({burning.fire}, 0.05f);
    EXPECT_FALSE(burning.fire->IsOnFire());
    EXPECT_EQ(putOut, 1);
}

}  // namespace
