// Where the player's waypoint may go: near the origin always, else near the area's central points
// (further with one than with several), on the first point ahead of the view that passes.
#include "game/flight/tagging/CustomWaypointManager.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

TEST(CustomWaypointBounds, NearTheOriginAlwaysElseWithinReachOfACentralPoint) {
    using Points = std::vector<engine::Vector3>;
    struct Case {
        engine::Vector3 point;
        Points centres;
        bool valid;
    };
    const Points one{{3000, 0, 0}};
    const Points two{{3000, 0, 0}, {-3000, 0, 0}};
    for (const Case& c : std::vector<Case>{
             {{1400, 0, 0}, {}, true},
             {{0, 0, -1500}, {}, true},
             {{1600, 0, 0}, {}, false},
             {{3000, 1700, 0}, one, true},
             {{3000, 1750, 0}, one, false},  // strictly within
             {{3000, 1700, 0}, two, false},
             {{3000, 1200, 0}, two, true},
             {{-3000, 0, 1249}, two, true},
         })
        EXPECT_EQ(CustomWaypointManager::TryPosition(c.point, c.centres), c.valid)
            << c.point.x << ", " << c.point.y << ", " << c.point.z << " with " << c.centres.size() << " centres";
}

TEST(CustomWaypointBounds, TheWaypointFallsBackToTheNearerPointsAheadOfTheView) {
    engine::Runtime runtime;
    engine::GameObject* ship = runtime.CreateGameObject("Ship");
    auto* manager = ship->AddComponent<CustomWaypointManager>();
    engine::GameObject* view = runtime.CreateGameObject("TaggingView");
    manager->m_taggingCameraForward = &view->GetTransform();
    struct Case {
        float z;
        bool within;
        float placedZ;
    };
    // The view looks along +z; the origin's reach is 1500.
    for (const Case& c : std::vector<Case>{{0, true, 500}, {1150, true, 1450}, {1350, true, 1450}, {1450, false, 0}}) {
        view->GetTransform().SetPosition({0, 0, c.z});
        engine::Vector3 placed;
        EXPECT_EQ(manager->IsWithinBounds(), c.within) << c.z;
        EXPECT_EQ(manager->FindPosition(placed), c.within) << c.z;
        if (c.within) {
            EXPECT_FLOAT_EQ(placed.z, c.placedZ) << c.z;
        }
    }
}

}  // namespace
