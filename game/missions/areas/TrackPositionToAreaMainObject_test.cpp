#include "game/missions/areas/TrackPositionToAreaMainObject.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/missions/areas/AreaInformation.h"

namespace {

class TrackToAreaMainObject : public ::testing::Test {
protected:
    TrackToAreaMainObject() {
        runtime.SetActiveScene(runtime.CreateScene("InGameMission"));
        area = runtime.CreateGameObject("Area")->AddComponent<AreaInformation>();
        planet = runtime.CreateGameObject("Planet");
        planet->GetTransform().SetPosition({0, 0, 5000});
        area->m_environmentalObject = planet;
        tracker = runtime.CreateGameObject("Backdrop")->AddComponent<TrackPositionToAreaMainObject>();
    }
    static bool Near(const engine::Vector3& a, const engine::Vector3& b) {
        return engine::Vector3::ApproximatelyEqual(a, b, 1e-3f);
    }
    engine::Runtime runtime;
    AreaInformation* area = nullptr;
    engine::GameObject* planet = nullptr;
    TrackPositionToAreaMainObject* tracker = nullptr;
};

TEST_F(TrackToAreaMainObject, FollowsTheShipOrTheAreasCentreAtTheMainObjectsOffset) {
    engine::Vector3 at;
    ASSERT_TRUE(tracker->PositionFor(*area, {10, 0, 0}, at));
    EXPECT_TRUE(Near(at, {10, 0, 5000})) << "the ship plus the main object's position";
    tracker->m_doScaleDistance = true;
    tracker->m_distanceScale = 800.0f;
    ASSERT_TRUE(tracker->PositionFor(*area, {10, 0, 0}, at));
    EXPECT_TRUE(Near(at, {10, 0, 800})) << "the direction kept at the scaled distance";

    tracker->m_offsetToAreaCentre = true;
    area->m_centralPoints = {{0, 0, 0}, {100, 0, 0}, {200, 60, 0}};
    ASSERT_TRUE(tracker->PositionFor(*area, {10, 0, 0}, at));
    EXPECT_TRUE(Near(at, {100, 20, 800})) << "the average of the central points, not the ship";
}

TEST_F(TrackToAreaMainObject, AnAreaWithoutCentralPointsOrMainObjectMovesNothing) {
    tracker->m_offsetToAreaCentre = true;
    area->m_centralPoints.clear();
    engine::Vector3 at{1, 2, 3};
    EXPECT_FALSE(tracker->PositionFor(*area, {}, at));
    EXPECT_TRUE(Near(at, {1, 2, 3}));
    tracker->m_offsetToAreaCentre = false;
    area->m_environmentalObject = nullptr;
    EXPECT_FALSE(tracker->PositionFor(*area, {}, at));
}

}  // namespace
