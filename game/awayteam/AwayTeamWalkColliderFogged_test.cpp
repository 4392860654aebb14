// The fogged room's floor: the usable doorway nearest across the floor, and no touches while no
// doorway is usable or the region is not fully fogged.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/input/Touch.h"
#include "game/awayteam/AwayTeamWalkColliderFogged.h"

namespace {

// Fixture with one floor in a bare scene. No camera or collider is set up, so the tests call the
// floor directly.
class FoggedFloor : public ::testing::Test {
protected:
    FoggedFloor() {
        runtime.SetActiveScene(runtime.CreateScene("Level"));
        floor = runtime.CreateGameObject("Fog")->AddComponent<AwayTeamWalkColliderFogged>();
        // Enabled here so that a refused touch in the tests comes down to the doorways.
        floor->SetInteractionEnabled(true);
    }
    engine::Transform* Entry(engine::Vector3 at) {
        engine::Transform* t = &runtime.CreateGameObject("Entry")->GetTransform();
        t->SetPosition(at);
        return t;
    }
    engine::Runtime runtime;
    AwayTeamWalkColliderFogged* floor = nullptr;
};

TEST_F(FoggedFloor, TheNearestUsableEntryWinsAcrossTheFloorAndTheFirstOfEquals) {
    engine::Transform* west = Entry({-2, 0, 0});
    // Counting height, this entry would be at squared distance 29 from the origin instead of 4,
    // and would not tie with the west one.
    engine::Transform* east = Entry({2, 5, 0});  // height does not count
    engine::Transform* far = Entry({0, 0, -9});
    floor->AddConnector(nullptr, west);
    floor->AddConnector(nullptr, east);
    floor->AddConnector(nullptr, far);
    EXPECT_EQ(floor->GetNearestPoint({0, 0, 0}), engine::Vector3{}) << "none usable: the origin";
    for (int i = 0; i < 3; ++i) floor->SetConnectorActiveOnOneSide(i, true);
    EXPECT_EQ(floor->GetNearestPoint({0, 0, 0}), west->GetPosition()) << "two equal: the first registered";
    // From x = 1 the squared distances are 9 for west, 1 for east and 82 for far.
    EXPECT_EQ(floor->GetNearestPoint({1, 0, 0}), east->GetPosition());
    // With both near entries off, the far one wins at squared distance 81. No SetAllConnectorsSet
    // is needed, because the search reads the flags directly.
    floor->SetConnectorActiveOnOneSide(0, false);
    floor->SetConnectorActiveOnOneSide(1, false);
    EXPECT_EQ(floor->GetNearestPoint({0, 0, 0}), far->GetPosition());
}

TEST_F(FoggedFloor, ARoomWhoseOnlyDoorwayIsBlockedTakesNoTouches) {
    // The connector itself may be null here, since the checks use only the flag and the entry
    // position.
    floor->AddConnector(nullptr, Entry({0, 0, 0}));
    floor->SetAllConnectorsSet();
    EXPECT_FALSE(floor->IsAllowedInternally());
    engine::Touch touch;
    touch.phase = engine::TouchPhase::Ended;
    EXPECT_FALSE(floor->OnTouch(touch));
    floor->SetConnectorActiveOnOneSide(0, true);
    // Switching the doorway on is not enough: the summary stays false until it is computed again.
    floor->SetAllConnectorsSet();
    EXPECT_TRUE(floor->IsAllowedInternally());
}

}  // namespace
