// Placed and timed spawns: the scatter round an area's central points, which of two points the
// ship's position picks, the timed spawner's count over its total time, and surface-only places.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/math/SharedRandom.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/pools/PoolManager.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/missions/spawns/PlaceObjectWithinSectorCentre.h"
#include "game/missions/spawns/SpawnObjectsRandomWithinAreaTime.h"

namespace {

using engine::Vector3;
using Type = PlaceObjectWithinSectorCentre::PositioningType;

// The bound of 550 would also hold for a scatter of 300, so at least one of the 200 draws has to
// land beyond 300. The fixed seed keeps that demand from failing by chance.
TEST(PlaceObjectWithinSectorCentre, OneCentralPointGivesTheWideScatterWhateverThePositioning) {
    engine::SharedRandom::InitState(3);
    for (Type type : {Type::Any, Type::NearToPlayer, Type::FurtherFromPlayer}) {
        PlaceObjectWithinSectorCentre place;
        place.m_positioningType = type;
        const Vector3 centre{100, 0, -40};
        float farthest = 0.0f;
        for (int i = 0; i < 200; ++i) {
            const std::optional<Vector3> at = place.ChoosePosition({centre}, {5000, 0, 0});
            ASSERT_TRUE(at.has_value());
            const float d = Vector3::Distance(*at, centre);
            EXPECT_LE(d, 550.0f + 0.01f);
            farthest = std::max(farthest, d);
        }
        EXPECT_GT(farthest, 300.0f) << "the 550-unit scatter, not the 300 of two points";
    }
    PlaceObjectWithinSectorCentre place;
    EXPECT_FALSE(place.ChoosePosition({}, {}).has_value()) << "no central point, no place";
}

// The ship is 1000 from both p0 and p1, so this fixes the tie: p0 counts as the nearer, p1 as the
// farther. p2, 3000 away, would win a search for the farthest of the three; expecting p1 shows
// that the third point does not compete.
TEST(PlaceObjectWithinSectorCentre, WithTheShipHalfwayNearPicksTheFirstPointAndFurtherTheSecond) {
    const Vector3 p0{-1000, 0, 0}, p1{1000, 0, 0}, p2{0, 0, 3000};
    for (auto [type, expected] : {std::pair{Type::NearToPlayer, p0}, std::pair{Type::FurtherFromPlayer, p1}}) {
        PlaceObjectWithinSectorCentre place;
        place.m_positioningType = type;
        for (int i = 0; i < 50; ++i)
            EXPECT_LE(Vector3::Distance(*place.ChoosePosition({p0, p1, p2}, {0, 0, 0}), expected), 300.0f + 0.01f);
    }
    PlaceObjectWithinSectorCentre place;
    place.m_positioningType = Type::NearToPlayer;
    // The ship is 1900 from p0 and 100 from p1, so here the second point wins on distance.
    EXPECT_LE(Vector3::Distance(*place.ChoosePosition({p0, p1}, {900, 0, 0}), p1), 300.01f) << "nearer to the ship";
}

// A spawner whose one template is a plain marker object. The tests set the times after this
// constructor, so they count on Start running during the steps, not when the component is added.
class TimedSpawns : public ::testing::Test {
protected:
    TimedSpawns() {
        fixture.system->AddComponent<UpdateList>();
        fixture.Object("PoolManager")->AddComponent<PoolManager>();
        marker = fixture.runtime.CreateGameObject("Marker", fixture.scene);
        spawner = fixture.Object("Spawner")->AddComponent<SpawnObjectsRandomWithinAreaTime>();
        spawner->m_prefabs = {PoolTemplate(marker)};
    }
    void Seconds(float s) {
        // Rounding to whole frames keeps a product just under an integer from losing a step: 1.9
        // seconds is 57 frames.
        for (int i = 0; i < static_cast<int>(std::lround(s * 30)); ++i) fixture.runtime.Step(1.0 / 30);
    }
    int Children() const { return static_cast<int>(spawner->GetTransform().GetChildCount()); }

    ContentDeliveryTestContent fixture;
    engine::GameObject* marker = nullptr;
    SpawnObjectsRandomWithinAreaTime* spawner = nullptr;
};

// Equal limits fix the wait at 2, so objects come at about 2, 4 and 6 seconds; the checks fall at
// 1.9, 2.1, 6.1 and 12.1. The third wait begins at 4, still under the total of 5, so its object is
// placed.
TEST_F(TimedSpawns, WaitsOfTwoSecondsOverFiveSecondsPlaceThreeObjectsTheLastPastTheTotal) {
    spawner->m_minTimeBetween = spawner->m_maxTimeBetween = 2.0f;
    spawner->m_totalTime = 5.0f;
    Seconds(1.9f);
    EXPECT_EQ(spawner->GetPlacedCount(), 0);
    Seconds(0.2f);
    EXPECT_EQ(spawner->GetPlacedCount(), 1);
    Seconds(4.0f);
    EXPECT_EQ(spawner->GetPlacedCount(), 3);
    Seconds(6.0f);
    EXPECT_EQ(spawner->GetPlacedCount(), 3);
    EXPECT_EQ(Children(), 3) << "placed under the spawner";
}

// With both waits at zero the routine ends before its first placing, although the total is 5. An
// empty list then gives one problem line, as there are no entries to check singly.
TEST_F(TimedSpawns, NoWaitAtAllOrNoTemplatePlacesNothing) {
    spawner->m_totalTime = 5.0f;
    Seconds(2.0f);
    EXPECT_EQ(spawner->GetPlacedCount(), 0);
    spawner->m_prefabs.clear();
    EXPECT_FALSE(spawner->PlaceOne());
    std::vector<std::string> problems;
    spawner->CheckContent(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("m_prefabs"), std::string::npos);
}

TEST(SpawnObjectsRandomWithinAreaTime, EdgeOnlyPlacesInABoxAreOnItsSurface) {
    engine::SharedRandom::InitState(11);
    SpawnObjectsRandomWithinAreaTime spawner;
    spawner.m_radius = {10, 20, 10};
    spawner.m_isSquare = true;
    spawner.m_spawnOnEdgesOnly = true;
    for (int i = 0; i < 200; ++i) {
        const Vector3 p = spawner.RandomLocalPosition();
        EXPECT_LE(std::fabs(p.x), 5.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.y), 10.0f + 1e-4f);
        EXPECT_LE(std::fabs(p.z), 5.0f + 1e-4f);
        // Half extents are 5, 10 and 5; on the surface, at least one coordinate lies at its own.
        const bool onAFace = std::fabs(std::fabs(p.x) - 5.0f) < 1e-3f || std::fabs(std::fabs(p.y) - 10.0f) < 1e-3f ||
                             std::fabs(std::fabs(p.z) - 5.0f) < 1e-3f;
        EXPECT_TRUE(onAFace) << p.x << ", " << p.y << ", " << p.z;
    }
}

}  // namespace
