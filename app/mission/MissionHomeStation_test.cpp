// The shipped mission's home station: it stands in the start area with its model, the ship begins
// landed on its spawn point, and its beacon is out of reach once the ship has jumped elsewhere.
#include <gtest/gtest.h>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/model/Model.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/content/ModelPlacement.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"

namespace {

// Plays C01_M01 headlessly and checks its home station twice: at the start with the ship still
// landed, and across a jump to a linked area and back. Both tests start the mission through the
// fixture and then look up the station with Home(), since the lookup needs a running scene. The
// first test never takes off, while the second must do so before it jumps.
class MissionHomeStation : public HeadlessMissionFixture {
protected:
    MissionHomeStation() : HeadlessMissionFixture("veltranix-mission-home-station") {}

    // Gives the first station flagged as the mission start, or nullptr if there is none, so
    // callers assert on the result before using it.
    LandableStation* Home() const {
        std::vector<LandableStation*> stations;
        runtime.FindObjectsOfType(stations, true);
        for (LandableStation* s : stations)
            if (s->IsMissionStart()) return s;
        return nullptr;
    }
    // Climbs the parent chain comparing object identity; the walk begins at the object itself, so
    // an object counts as under itself.
    static bool Under(const engine::GameObject& object, const engine::GameObject& ancestor) {
        for (const engine::Transform* t = &object.GetTransform(); t; t = t->GetParent())
            if (&t->GetGameObject() == &ancestor) return true;
        return false;
    }
};

TEST_F(MissionHomeStation, TheShipStartsLandedAtTheStationOfTheStartAreaWithItsModel) {
    // A fatal assertion inside a helper only leaves that helper; this wrapper also ends the test,
    // before ship is used.
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    LandableStation* home = Home();
    ASSERT_NE(home, nullptr);
    EXPECT_TRUE(home->IsMissionEnd());
    AreaManager* areas = AreaManager::Instance();
    AreaInformation* start = areas->GetCurrentAreaInformation();
    ASSERT_NE(start, nullptr);
    EXPECT_EQ(start->GetAreaData(), MissionManager::Instance()->GetCurrentMission()->GetStartArea());
    EXPECT_TRUE(Under(home->GetGameObject(), start->GetGameObject())) << "the start area holds it";

    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    ASSERT_NE(navigation, nullptr);
    EXPECT_EQ(navigation->GetLandedAt(), home);
    ASSERT_NE(home->m_missionStartSpawnPosition.Get(), nullptr);
    EXPECT_LT(
        engine::Vector3::Distance(ship->GetTransform().GetPosition(), home->m_missionStartSpawnPosition->GetPosition()),
        1.0f);

    const ModelPlacement* model = nullptr;
    std::vector<ModelPlacement*> placements;
    home->GetGameObject().GetComponentsInChildren(placements, true);
    // A null model after the loop means that no placement under the station matched.
    for (const ModelPlacement* p : placements)
        if (p->m_model && p->m_model->GetContentPath() == "models/SpaceStation.gltf") model = p;
    EXPECT_NE(model, nullptr) << "the station is drawn with the generated station model";
    // The streamed message is evaluated only on failure, so front() is never called on an empty
    // list.
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionHomeStation, AwayFromTheStartAreaTheStationAndItsBeaconAreGoneUntilTheShipIsBack) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    LandableStation* home = Home();
    ASSERT_NE(home, nullptr);
    AreaManager* areas = AreaManager::Instance();
    // Read before the jump, because the current area changes with it and this pointer is needed
    // for the way back.
    AreaData* start = areas->GetCurrentArea();
    AreaData* next = nullptr;
    // Keeps the first non-null linked area; a start area without paths leaves next null and stops
    // at the assertion.
    for (AreaData* linked : start->GetPaths())
        if (!next) next = linked;
    ASSERT_NE(next, nullptr);

    areas->JumpToArea(next);
    Seconds(0.5f);
    EXPECT_FALSE(home->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(runtime.FindObjectOfType<LandingNavigationObject>(), nullptr) << "no beacon to land at here";

    areas->JumpToArea(start);
    Seconds(0.5f);
    EXPECT_TRUE(home->GetGameObject().IsActiveInHierarchy());
    // The same lookup gave nullptr while away, so the pair shows that the beacon follows the area.
    EXPECT_NE(runtime.FindObjectOfType<LandingNavigationObject>(), nullptr);
}

}  // namespace
