// The shipped test mission flies the main sector: every area of the mission is loaded hidden with
// the always-loaded unknown area, the ship starts in the start area with its banner, and a jump
// through an open gate shows the next area alone. Each arrival makes the area's sky, fog and light
// the scene's, and a hazard's fog through the sky fader thickens that fog.
#include <gtest/gtest.h>

#include <memory>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "game/frame/startup/CurrentGameState.h"
#include "engine/render/Material.h"
#include "engine/render/RenderEnvironment.h"
#include "game/frontend/sky/SkyboxFader.h"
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

    // The scene draws `info`'s sky: its material's tint turned by its rotation, its fog and light.
    static void ExpectSkyOf(const AreaInformation* info) {
        const engine::RenderEnvironment* environment = engine::RenderEnvironment::Active();
        ASSERT_NE(environment, nullptr) << "the mission scene has its render environment";
        ASSERT_NE(info->m_skyboxMaterial, nullptr) << info->GetGameObject().GetName();
        ASSERT_NE(environment->GetSkyboxMaterial(), nullptr);
        EXPECT_EQ(environment->GetSkyboxTint(), info->m_skyboxMaterial->GetColor("_Color"));
        EXPECT_EQ(environment->GetSkyboxRotation(), static_cast<float>(info->m_skyBoxRotation));
        EXPECT_EQ(environment->GetFogColor(), info->GetFogColor());
        EXPECT_TRUE(environment->IsFogEnabled());
        EXPECT_EQ(environment->GetAmbientIntensity(), info->m_skyboxIntensityMultiplier);
    }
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
    ExpectSkyOf(areas->GetCurrentAreaInformation());
    ASSERT_NE(SkyboxFader::Instance(), nullptr);
    EXPECT_TRUE(SkyboxFader::Instance()->IsRegistered()) << "the sky fader ticks in the mission";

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
    ASSERT_NE(areas->GetCurrentAreaInformation()->m_skyboxMaterial,
              areas->GetAreaInformation(mission->GetStartArea())->m_skyboxMaterial)
        << "the next area has a sky of its own";
    ExpectSkyOf(areas->GetCurrentAreaInformation());
    int length = 0;
    EXPECT_NE(areas->GetFastestRoute(next, mission->GetTargetArea(), length), nullptr);
    EXPECT_GT(length, 0);

    // A storm pulls the fog all the way to red at half its distances while it lasts.
    engine::RenderEnvironment* environment = engine::RenderEnvironment::Active();
    const float start = environment->GetFogStartDistance(), end = environment->GetFogEndDistance();
    auto storm = std::make_shared<SkyboxFader::SkyboxFaderCurrent>();
    storm->m_fogDistanceMultiplier = 0.5f;
    storm->m_fogColorLerp = 1.0f;
    storm->m_fogColorLerpTo = {1, 0, 0, 1};
    SkyboxFader::Instance()->RegisterFader(storm);
    runtime.Step(kFrame);
    EXPECT_EQ(environment->GetFogColor(), engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(environment->GetFogStartDistance(), 0.5f * start);
    EXPECT_FLOAT_EQ(environment->GetFogEndDistance(), 0.5f * end);
    SkyboxFader::Instance()->RemoveFader(storm);
    runtime.Step(kFrame);
    EXPECT_EQ(environment->GetFogColor(), areas->GetCurrentAreaInformation()->GetFogColor());
    EXPECT_FLOAT_EQ(environment->GetFogEndDistance(), end);
}

}  // namespace
