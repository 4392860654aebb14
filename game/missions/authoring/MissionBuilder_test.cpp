/*
 * Checks that showing an area switches its instances and its part of the mission object together,
 * and that the builder reports an area as showing only when both agree. The fixture builds a small
 * design scene in a live runtime and wires the builder's two roots by hand. The tests then flip
 * single objects to see which of them changes the answer. ConvertPoint is static and is tested
 * without the fixture.
 */
#include "game/missions/authoring/MissionBuilder.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/MissionPrefab.h"

namespace {

class MissionBuilderTest : public testing::Test {
protected:
    MissionBuilderTest() {
        runtime.CreateScene("DesignMission");
        a.SetName("AreaA");
        b.SetName("AreaB");
        builder = runtime.CreateGameObject("Builder")->AddComponent<MissionBuilder>();
        areas = runtime.CreateGameObject("Areas");
        // Area a comes twice, so children 0 and 2 of the areas root belong to a and child 1 to b;
        // the tests rely on these indexes.
        for (AreaData* area : {&a, &b, &a}) {
            engine::GameObject* instance = runtime.CreateGameObject(area->GetName(), nullptr, areas);
            instance->AddComponent<AreaInformation>()->SetAreaData(area);
            instance->SetActive(false);  // the builder must find inactive instances too
        }
        missionRoot = runtime.CreateGameObject("Mission");
        engine::GameObject* objects = runtime.CreateGameObject("MissionObjects", nullptr, missionRoot);
        mission = objects->AddComponent<MissionPrefab>();
        // Area c gets neither an instance nor an entry here, which makes it the area unknown to
        // the mission.
        for (AreaData* area : {&a, &b})
            mission->m_allAreas.push_back({runtime.CreateGameObject(area->GetName(), nullptr, objects), area, nullptr});
        builder->m_areaDataRoot = areas;
        builder->m_missionPrefabRoot = missionRoot;
    }

    engine::Runtime runtime;
    AreaData a, b, c;
    MissionBuilder* builder = nullptr;
    engine::GameObject* areas = nullptr;
    engine::GameObject* missionRoot = nullptr;
    MissionPrefab* mission = nullptr;
};

TEST_F(MissionBuilderTest, ShowAreaShowsOnlyThatAreasInstancesAndMissionPart) {
    builder->ShowArea(&a);
    EXPECT_TRUE(areas->GetChild(0)->GetActiveSelf());
    EXPECT_FALSE(areas->GetChild(1)->GetActiveSelf());
    EXPECT_TRUE(areas->GetChild(2)->GetActiveSelf());
    EXPECT_TRUE(builder->IsCurrentlyShowing(&a));
    EXPECT_FALSE(builder->IsCurrentlyShowing(&b));
    EXPECT_FALSE(builder->IsCurrentlyShowing(&c)) << "an area the mission does not have";

    // Moving from a to b without a reset in between shows that ShowArea also hides what was
    // visible before.
    builder->ShowArea(&b);
    EXPECT_FALSE(builder->IsCurrentlyShowing(&a));
    EXPECT_TRUE(builder->IsCurrentlyShowing(&b));
    EXPECT_TRUE(mission->IsAreaActive(&b));
    EXPECT_FALSE(mission->IsAreaActive(&a));
}

TEST_F(MissionBuilderTest, OneHiddenInstanceOrNoMissionObjectMeansNotShowing) {
    builder->ShowArea(&a);
    // Child 2 is the second instance of a. Child 0 and the mission part stay active, so this one
    // object alone turns the answer to false.
    areas->GetChild(2)->SetActive(false);
    EXPECT_FALSE(builder->IsCurrentlyShowing(&a)) << "one of its two instances is hidden";
    // Shown again first, so that the missing mission root is the sole reason for the next false.
    areas->GetChild(2)->SetActive(true);
    builder->m_missionPrefabRoot = nullptr;
    EXPECT_FALSE(builder->IsCurrentlyShowing(&a)) << "without a mission object";
}

TEST(MissionBuilderConvertPoint, SwapsTheSecondAndThirdComponents) {
    EXPECT_EQ(MissionBuilder::ConvertPoint({1, 2, 3}), (engine::Vector3{1, 3, 2}));
}

}  // namespace
