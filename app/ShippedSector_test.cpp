// The shipped test mission flies the main sector: every area of the mission is loaded hidden with
// the always-loaded unknown area, the ship starts in the start area with its banner, and a jump
// through an open gate shows the next area alone.
#include <gtest/gtest.h>

#include "HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaArriveInfoDisplay.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionPrefab.h"

namespace {

class ShippedSector : public HeadlessMissionFixture {
protected:
    ShippedSector() : HeadlessMissionFixture("veltranix-shipped-sector") {}
};

TEST_F(ShippedSector, TheTestMissionStartsInItsStartAreaAndJumpsThroughAnOpenGate) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    const auto* mission =
        dynamic_cast<const MissionData*>(CurrentGameState::Instance()->GetCurrentMissionData()->m_missionData);
    ASSERT_NE(mission, nullptr);
    ASSERT_GE(mission->GetMissionAreas().size(), 2u);
    AreaManager* areas = AreaManager::Instance();
    ASSERT_NE(areas, nullptr);
    ASSERT_NE(areas->GetCurrentAreaInformation(), nullptr) << "the start area is current";
    EXPECT_EQ(areas->GetCurrentArea(), mission->GetStartArea());
    for (AreaData* area : mission->GetAreas()) {
        AreaInformation* info = areas->GetAreaInformation(area);
        ASSERT_NE(info, nullptr) << area->GetName();
        EXPECT_EQ(info->GetGameObject().GetActiveSelf(), area == mission->GetStartArea()) << area->GetName();
    }
    ASSERT_NE(areas->GetUnknownAreaData(), nullptr);
    EXPECT_TRUE(areas->GetUnknownAreaData()->IsDisconnectedArea());
    EXPECT_NE(areas->GetAreaInformation(areas->GetUnknownAreaData()), nullptr) << "always loaded";
    ASSERT_NE(areas->m_areaArriveInfoDisplay.Get(), nullptr);
    EXPECT_EQ(areas->m_areaArriveInfoDisplay->GetMainText(), mission->GetStartArea()->GetFullNameFormattedTwoLine());
    EXPECT_NE(areas->m_areaArriveInfoDisplay->GetMainText(), "area_haven_name") << "the name has its text";

    // The flight's end of a jump: through the first open gate of the start area.
    HyperspaceWaypoint* open = nullptr;
    for (HyperspaceWaypoint* gate : areas->GetCurrentAreaInformation()->GetAllWaypoints())
        if (!open && gate->CanJump()) open = gate;
    ASSERT_NE(open, nullptr) << "the start area has a way on";
    AreaData* next = open->GetTargetArea();
    EXPECT_TRUE(mission->AreaExistsInMission(next));
    areas->JumpToArea(next);
    areas->SetPlaceInformation(next);
    Seconds(1.0f);
    EXPECT_EQ(areas->GetCurrentArea(), next);
    EXPECT_FALSE(areas->GetAreaInformation(mission->GetStartArea())->GetGameObject().GetActiveSelf());
    EXPECT_TRUE(areas->GetAreaInformation(next)->GetGameObject().GetActiveSelf());
    EXPECT_TRUE(areas->GetMissionPrefab()->IsAreaActive(next));
    EXPECT_FALSE(areas->GetMissionPrefab()->IsAreaActive(mission->GetStartArea()));
    int length = 0;
    EXPECT_NE(areas->GetFastestRoute(next, mission->GetTargetArea(), length), nullptr);
    EXPECT_GT(length, 0);
}

}  // namespace
