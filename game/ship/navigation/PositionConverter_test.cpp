/*
 * Checks that conversions between the world and the ship's frame undo each other, follow each
 * change of the ship's matrix, and become the identity in away-team mode. Further tests cover the
 * per-object half: battle station directions, limited turns and the fast local path. The fixture
 * registers a ship and replaces the away-team query, both of which are reached through static
 * calls, so its destructor puts them back for the next test.
 */
#include "game/ship/navigation/PositionConverter.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/math/Matrix4x4.h"
#include "game/interface/mission/AwayTeamModeState.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using engine::Quaternion;
using engine::Vector3;

// Outlives each fixture, so the constructor resets it; otherwise a test that sets it would leave
// the following ones in away-team mode.
bool s_awayTeamOut = false;

class PositionConverterTest : public ::testing::Test {
protected:
    PositionConverterTest() {
        // SetQuery hands back the query it replaces, which is kept for the destructor to restore.
        m_previousQuery = AwayTeamModeState::SetQuery([] { return s_awayTeamOut; });
        s_awayTeamOut = false;
        m_ship = runtime.CreateGameObject("Ship")->AddComponent<ShipSystems>();
        PositionConverter::SetShipSystems(m_ship);
        m_character = runtime.CreateGameObject("Character");
        m_converter = m_character->AddComponent<PositionConverter>();
    }
    ~PositionConverterTest() override {
        // The destructor's body runs before the members are destroyed, so the runtime still exists
        // while the ship is cleared from it.
        PositionConverter::SetShipSystems(nullptr);
        AwayTeamModeState::SetQuery(m_previousQuery);
    }

    void PlaceShip(Vector3 position, Vector3 euler) {
        m_ship->GetTransform().SetPositionAndRotation(position, Quaternion::Euler(euler));
    }

    engine::Runtime runtime;
    ShipSystems* m_ship = nullptr;
    engine::GameObject* m_character = nullptr;
    PositionConverter* m_converter = nullptr;

private:
    AwayTeamModeState::Query m_previousQuery = nullptr;
};

void ExpectNear(Vector3 a, Vector3 b, float tolerance = 1e-5f) {
    EXPECT_NEAR(a.x, b.x, tolerance);
    EXPECT_NEAR(a.y, b.y, tolerance);
    EXPECT_NEAR(a.z, b.z, tolerance);
}

void ExpectSameRotation(Quaternion a, Quaternion b, float tolerance = 1e-5f) {
    // The absolute value accepts a quaternion and its negative as equal. The measure is coarse for
    // small angles: a dot product 1e-5 short of 1 is a difference of about half a degree.
    EXPECT_NEAR(std::fabs(Quaternion::Dot(a, b)), 1.0f, tolerance);
}

// One starting pose of the ship and its motion; velocity is in units per second, stepped at 30
// frames a second.
struct ShipPose {
    const char* name;
    Vector3 position;
    Vector3 euler;
    Vector3 velocity;
};

class PositionConverterRoundTrip : public PositionConverterTest, public ::testing::WithParamInterface<ShipPose> {};

// Near the origin, where floats resolve 1e-5 (world points thousands of units out resolve less).
TEST_P(PositionConverterRoundTrip, ShipLocalToWorldAndBackReturnsThePointWhileTheShipFlies) {
    const ShipPose pose = GetParam();
    const Vector3 shipLocal{3.25f, 0.1f, -7.5f};
    for (int frame = 0; frame < 5; ++frame) {
        // The ship moves and turns between frames, so an inverse kept from the previous frame
        // would give a wrong point. By the last frame, UpsideDownFast has moved by (-4, 0, 8) and
        // its angles have grown by a factor of 1.4.
        PlaceShip(pose.position + pose.velocity * (frame / 30.0f), pose.euler * (1.0f + frame * 0.1f));
        const Vector3 world = PositionConverter::NavMeshToWorldPoint(shipLocal);
        ExpectNear(PositionConverter::WorldToNavMeshPoint(world), shipLocal);

        const Vector3 direction = Vector3(0.3f, -0.2f, 0.9f).Normalized();
        ExpectNear(PositionConverter::WorldDirectionToNavMeshDirection(
                       PositionConverter::NavMeshDirectionToWorldDirection(direction)),
                   direction);
        const Quaternion localRot = Quaternion::Euler(10, 75, -20);
        ExpectSameRotation(
            PositionConverter::WorldRotationToLocalRotation(PositionConverter::LocalRotationToWorldRotation(localRot)),
            localRot);

        // A character set by its ship-local point lands where the ship carries that point.
        m_converter->SetByShipLocalPosition(shipLocal);
        // The tolerance is wider here because world coordinates of tens of units leave a float
        // less precision than the small ship-local ones.
        ExpectNear(m_converter->GetWorldPosition(), world, 1e-4f);
        ExpectNear(m_converter->GetShipLocalPosition(), shipLocal);
    }
}

INSTANTIATE_TEST_SUITE_P(Poses, PositionConverterRoundTrip,
                         ::testing::Values(ShipPose{"AtRest", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
                                           ShipPose{"Turned", {12, -4, 9}, {0, 137, 0}, {0, 0, 0}},
                                           ShipPose{"BankingAndClimbing", {-35, 8, 12}, {-15, 63, 25}, {4, 0.5f, 9}},
                                           ShipPose{"UpsideDownFast", {20, 10, -30}, {180, 10, 5}, {-30, 0, 60}}),
                         [](const auto& info) { return std::string(info.param.name); });

// World-to-ship conversions answer exactly what the ship's current matrix inverted gives, after
// every kind of change to that matrix: the ship's own moves, its carrier's, a scale, another ship.
TEST_F(PositionConverterTest, WorldToShipConversionsFollowEveryChangeOfTheShipsMatrix) {
    engine::GameObject* carrier = runtime.CreateGameObject("Carrier");
    engine::Transform& shipTransform = m_ship->GetTransform();
    const Vector3 point{4.5f, -1.25f, 9.0f};
    const Vector3 direction = Vector3(0.2f, 0.7f, -0.4f).Normalized();
    // The reference comes from the transform itself and not from the converter, and is compared
    // exactly, so a slightly outdated inverse cannot pass as rounding.
    auto expectExact = [&](const char* step, const engine::Transform& ship) {
        SCOPED_TRACE(step);
        const engine::Matrix4x4 inverse = ship.GetWorldToLocalMatrix();
        EXPECT_EQ(PositionConverter::WorldToNavMeshPoint(point), inverse.MultiplyPoint3x4(point));
        EXPECT_EQ(PositionConverter::WorldDirectionToNavMeshDirection(direction), inverse.MultiplyVector(direction));
        // Asked again unchanged: the same answer.
        EXPECT_EQ(PositionConverter::WorldToNavMeshPoint(point), inverse.MultiplyPoint3x4(point));
    };
    PlaceShip({3, 1, -2}, {0, 40, 0});
    expectExact("placed", shipTransform);
    // Only z changes, by half a unit; the next step changes only the pitch. Each has to count as a
    // new matrix by itself.
    PlaceShip({3, 1, -1.5f}, {0, 40, 0});
    expectExact("moved", shipTransform);
    PlaceShip({3, 1, -1.5f}, {5, 40, 0});
    expectExact("turned", shipTransform);
    shipTransform.SetParent(&carrier->GetTransform(), true);
    // The ship's own local values stay untouched here; its world matrix changes through the parent
    // alone.
    carrier->GetTransform().SetPositionAndRotation({-20, 0, 7}, Quaternion::Euler(0, -30, 10));
    expectExact("carried", shipTransform);
    carrier->GetTransform().SetLocalScale({2, 2, 2});
    expectExact("carrier scaled", shipTransform);
    shipTransform.SetParent(nullptr, true);
    shipTransform.SetLocalScale({1, 1, 1});
    expectExact("set down", shipTransform);

    auto* other = runtime.CreateGameObject("OtherShip")->AddComponent<ShipSystems>();
    other->GetTransform().SetPositionAndRotation({100, -50, 25}, Quaternion::Euler(90, 0, 0));
    // The first ship still exists, but conversions must now go through the second one's matrix and
    // not the inverse kept for the first.
    PositionConverter::SetShipSystems(other);
    expectExact("another ship", other->GetTransform());
}

TEST_F(PositionConverterTest, InAwayTeamModeEveryConversionIsTheIdentity) {
    // The ship is placed away from the origin and turned, so any conversion still passing through
    // it would alter the values.
    PlaceShip({100, 20, -30}, {10, 80, 5});
    s_awayTeamOut = true;
    const Vector3 p{1, 2, 3};
    const Quaternion q = Quaternion::Euler(0, 45, 10);
    EXPECT_EQ(PositionConverter::WorldToNavMeshPoint(p), p);
    EXPECT_EQ(PositionConverter::NavMeshToWorldPoint(p), p);
    EXPECT_EQ(PositionConverter::WorldDirectionToNavMeshDirection(p), p);
    EXPECT_EQ(PositionConverter::NavMeshDirectionToWorldDirection(p), p);
    EXPECT_EQ(PositionConverter::WorldRotationToLocalRotation(q), q);
    EXPECT_EQ(PositionConverter::LocalRotationToWorldRotation(q), q);
}

TEST_F(PositionConverterTest, ACharacterUnderTheShipAndOneReadThroughTheShipAgreeOnTheirLocalRotation) {
    // Turned about all three axes, so multiplying the ship's rotation in on the wrong side would
    // give a different local rotation. With a plain yaw the two orders would agree and hide the
    // mistake.
    PlaceShip({10, 0, 5}, {20, 40, 30});
    engine::GameObject* seated = runtime.CreateGameObject("Seated");
    seated->GetTransform().SetParent(&m_ship->GetTransform(), false);
    seated->GetTransform().SetLocalRotation(Quaternion::Euler(0, 90, 0));
    auto* fastLocal = seated->AddComponent<PositionConverter>();
    fastLocal->SetCanAssumeFastLocal(true);

    // The character has no parent and takes the seated one's world rotation, so its converter has
    // to work out through the ship what the other reads directly.
    m_character->GetTransform().SetRotation(seated->GetTransform().GetRotation());
    ExpectSameRotation(m_converter->GetShipLocalRotation(), fastLocal->GetShipLocalRotation());
    ExpectSameRotation(m_ship->LocalRotationToWorldRotation(Quaternion::Euler(0, 90, 0)),
                       seated->GetTransform().GetRotation());
}

TEST_F(PositionConverterTest, BattleStationModeTakesTheWorldForwardUnchanged) {
    PlaceShip({0, 0, 0}, {0, 90, 0});
    // With the ship yawed 90 degrees its right side points along world -Z, so world forward lies
    // to its left, at -X.
    ExpectNear(m_converter->GetShipLocalFowardDirection(), Vector3(-1, 0, 0));
    m_converter->m_battleStationMode = true;
    ExpectNear(m_converter->GetShipLocalFowardDirection(), Vector3::Forward);
}

TEST_F(PositionConverterTest, RotateTowardsTurnsByTheStepAndLandsExactlyOnTheTargetWhenInReach) {
    PlaceShip({0, 0, 0}, {0, 30, 0});
    m_converter->SetRotationByShipForwardLookUp(Vector3::Forward, false);
    // The object is turned 30 degrees in the world along with the ship, yet has no rotation
    // relative to it.
    ExpectSameRotation(m_converter->GetShipLocalRotation(), Quaternion::Identity);

    // Forward to right is 90 degrees, so a step of 30 covers a third of the turn.
    m_converter->RotateTowardsByShipForwardLookUp(Vector3::Right, 30.0f, false);
    EXPECT_NEAR(Quaternion::Angle(m_converter->GetShipLocalRotation(), Quaternion::Identity), 30.0f, 1e-2f);

    auto* reference = runtime.CreateGameObject("Reference")->AddComponent<PositionConverter>();
    reference->SetRotationByShipForwardLookUp(Vector3::Right, false);
    // About 60 degrees remain and 200 are allowed, so the fraction is capped at 1. The exact
    // comparison with an object turned there at once shows that no small remainder is left.
    m_converter->RotateTowardsByShipForwardLookUp(Vector3::Right, 200.0f, false);
    EXPECT_EQ(m_character->GetTransform().GetRotation(), reference->GetTransform().GetRotation());
}

TEST_F(PositionConverterTest, RotateTowardsSnapsOnceTheRemainingTurnIsTiny) {
    const Quaternion target = Quaternion::Euler(0, 50, 0);
    const Quaternion nearly = Quaternion::Euler(0, 50.1f, 0);
    const Quaternion farther = Quaternion::Euler(0, 50.5f, 0);
    // A 0.1 degree gap gives a dot product of about 0.9999996, above the 0.999999 threshold, so it
    // snaps although the step is far smaller. At 0.5 degrees the dot product is about 0.99999, and
    // only 0.002 of the way is covered.
    EXPECT_EQ(PositionConverter::RotateTowards(nearly, target, 0.001f), target);
    EXPECT_NE(PositionConverter::RotateTowards(farther, target, 0.001f), target);
}

TEST_F(PositionConverterTest, AStraightUpDirectionWithHeightDroppedLeavesTheTurnAlone) {
    PlaceShip({0, 0, 0}, {0, 0, 0});
    const Quaternion before = Quaternion::Euler(0, 70, 0);
    m_character->GetTransform().SetRotation(before);
    // Dropping the height of straight up leaves a zero vector, which the turn ignores. The second
    // call reaches the same check with a vector that was zero from the start.
    m_converter->RotateTowardsByShipForwardLookUp(Vector3::Up, 90.0f, true);
    EXPECT_EQ(m_character->GetTransform().GetRotation(), before);
    m_converter->RotateTowardsByShipForwardLookUp(Vector3::Zero, 90.0f, false);
    EXPECT_EQ(m_character->GetTransform().GetRotation(), before);
}

TEST_F(PositionConverterTest, FastLocalReadsAndWritesTheLocalValues) {
    PlaceShip({50, 0, 0}, {0, 90, 0});
    m_character->GetTransform().SetParent(&m_ship->GetTransform(), false);
    m_converter->SetCanAssumeFastLocal(true);
    // In the world this point is (52, 0, -1). Comparing the local position exactly shows that the
    // value was stored directly, without a trip through world space.
    m_converter->SetByShipLocalPosition({1, 0, 2});
    EXPECT_EQ(m_character->GetTransform().GetLocalPosition(), Vector3(1, 0, 2));
    m_converter->RotateTowardsByShipForwardLookUp(Vector3::Right, 360.0f, false);
    ExpectSameRotation(m_character->GetTransform().GetLocalRotation(), Quaternion::LookRotation(Vector3::Right));
}

}  // namespace
