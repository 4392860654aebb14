/*
 * Feeds overlaps to avoiders by calling AddSoftCollision and RemoveSoftCollision directly, so no
 * colliders have to touch. The fixture owns the runtime and places each avoider as its own object;
 * the tests then read the direction chosen for a forward heading, or the list of entries. The last
 * test also adds an UpdateList and steps frames, because the entry of a destroyed avoider goes
 * away only when the avoider is ticked.
 */
#include "game/crew/movement/SoftAvoider.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/core/UpdateList.h"

namespace {

using engine::Vector3;

class SoftAvoiderTest : public ::testing::Test {
protected:
    SoftAvoider* Avoider(const char* name, Vector3 position) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        o->GetTransform().SetPosition(position);
        return o->AddComponent<SoftAvoider>();
    }
    engine::Runtime runtime;
};

TEST_F(SoftAvoiderTest, TheOtherMostNearlyAheadDecidesAndOnesBesideOrBehindAreIgnored) {
    SoftAvoider* self = Avoider("Self", {0, 0, 0});
    SoftAvoider* ahead = Avoider("AheadRight", {1, 0, 1});
    SoftAvoider* straight = Avoider("Straight", {0, 0, 1});
    SoftAvoider* beside = Avoider("Beside", {1, 0, 0});
    SoftAvoider* behind = Avoider("Behind", {0, 0, -1});

    self->AddSoftCollision(beside);
    self->AddSoftCollision(behind);
    EXPECT_EQ(self->GetMostRelevantSoftColliderDirection(Vector3::Forward), Vector3::Zero);

    self->AddSoftCollision(ahead);
    self->AddSoftCollision(straight);
    // Straight lies on the heading and beats AheadRight, 45 degrees off, although that was added
    // first. Its offset has length 1, and 1 / (2 * 1.0) = 0.5.
    EXPECT_EQ(self->GetMostRelevantSoftColliderDirection(Vector3::Forward), Vector3(0, 0, 0.5f))
        << "straight ahead and half overlapping: length 0.5 toward it";
    self->m_radius = 2.0f;
    // Doubling the radius doubles the divisor: 1 / (2 * 2.0) = 0.25.
    EXPECT_EQ(self->GetMostRelevantSoftColliderDirection(Vector3::Forward), Vector3(0, 0, 0.25f));
}

TEST_F(SoftAvoiderTest, NobodyMoreThanAbout75DegreesOffTheHeadingCounts) {
    SoftAvoider* self = Avoider("Self", {0, 0, 0});
    // cos(76) ~ 0.242 is out, cos(75) ~ 0.259 is in.
    const float rad76 = 76.0f * 3.14159265f / 180.0f;
    const float rad75 = 75.0f * 3.14159265f / 180.0f;
    // Sine on x and cosine on z put the other at distance 1, turned 76 degrees from forward.
    SoftAvoider* out = Avoider("Out", {std::sin(rad76), 0, std::cos(rad76)});
    self->AddSoftCollision(out);
    EXPECT_EQ(self->GetMostRelevantSoftColliderDirection(Vector3::Forward), Vector3::Zero);
    SoftAvoider* in = Avoider("In", {std::sin(rad75), 0, std::cos(rad75)});
    self->AddSoftCollision(in);
    EXPECT_NE(self->GetMostRelevantSoftColliderDirection(Vector3::Forward), Vector3::Zero);
}

TEST_F(SoftAvoiderTest, EachEnteringColliderCountsOnceAndALeaveTakesOneEntry) {
    SoftAvoider* self = Avoider("Self", {0, 0, 0});
    SoftAvoider* other = Avoider("Other", {0, 0, 1});
    self->AddSoftCollision(other);
    self->AddSoftCollision(other);
    self->RemoveSoftCollision(other);
    EXPECT_EQ(self->GetAllCurrentCollisions().size(), 1u);
    self->RemoveSoftCollision(other);
    // A leave without a matching entry must do nothing.
    self->RemoveSoftCollision(other);
    EXPECT_TRUE(self->GetAllCurrentCollisions().empty());
}

TEST_F(SoftAvoiderTest, AnAvoiderDestroyedWhileOverlappingIsDroppedOnTheNextFixedTick) {
    runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();
    SoftAvoider* self = Avoider("Self", {0, 0, 0});
    SoftAvoider* other = Avoider("Other", {0, 0, 1});
    self->AddSoftCollision(other);
    runtime.DestroyImmediate(&other->GetGameObject());
    // The entry outlives its avoider until the next tick, so the direction query has to skip dead
    // handles by itself.
    EXPECT_EQ(self->GetAllCurrentCollisions().size(), 1u);
    EXPECT_EQ(self->GetMostRelevantSoftColliderDirection(Vector3::Forward), Vector3::Zero);
    runtime.StepFrames(3, 1.0 / 30);
    EXPECT_TRUE(self->GetAllCurrentCollisions().empty());
}

}  // namespace
