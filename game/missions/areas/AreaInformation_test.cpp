/*
 * Checks what the area component answers for plain values and how often it spawns debris, in a
 * bare runtime scene without a mission prefab. The first two tests compare ranges, comet angles
 * and field positions with fixed numbers. The last calls SpawnObjects again and again on one
 * object and counts the children gained, so its result hangs on the shared random state.
 */
#include "game/missions/areas/AreaInformation.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/math/SharedRandom.h"
#include "game/missions/areas/AreaData.h"

namespace {

TEST(AreaInformationTest, CentralPointRangesAndCometArc) {
    engine::Runtime runtime;
    runtime.CreateScene("InGameMission");
    auto* info = runtime.CreateGameObject("Area")->AddComponent<AreaInformation>();
    EXPECT_EQ(info->GetCentralPoint().size(), 1u) << "every area keeps a centre";
    info->m_centralPoints = {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}};
    info->m_centralPointsSizes = {100, 200};
    // An index without a size of its own, past the list or negative, gets a fallback: 750 here
    // with three points, 500 below with two.
    EXPECT_EQ(info->GetCentralPointRange(1), 200);
    EXPECT_EQ(info->GetCentralPointRange(2), 750);
    EXPECT_EQ(info->GetCentralPointRange(-1), 750);
    info->m_centralPoints.pop_back();
    info->m_centralPointsSizes = {100};
    EXPECT_EQ(info->GetCentralPointRange(1), 500);

    // The stored angles count only once the flag is set; until then the arc is the full circle.
    info->m_constrainAngleStartDegrees = 30;
    info->m_constrainAngleEndDegrees = 90;
    EXPECT_EQ(info->GetCometConstrainAngleDegreesStart(), 0);
    EXPECT_EQ(info->GetCometConstrainAngleDegreesEnd(), 360);
    info->m_constrainCometSpawnRotation = true;
    EXPECT_EQ(info->GetCometConstrainAngleDegreesStart(), 30);
    EXPECT_EQ(info->GetCometConstrainAngleDegreesEnd(), 90);
}

TEST(AreaInformationTest, DebrisFieldLiesBeyondTheCentralPoints) {
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(AreaInformation::DebrisFieldPosition({{0, 0, 0}}, 0, 800, 1, 0),
                                                    {800, 0, 0}, 1e-3f));
    // The points centre on x = 50 and reach 50 further, so a distance of 800 ends at 50 + 50 + 800
    // = 900.
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(
        AreaInformation::DebrisFieldPosition({{0, 0, 0}, {100, 0, 0}}, 0, 800, 1, 0), {900, 0, 0}, 1e-3f));
    // A zero offset has no direction: the field sits at the centre.
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(
        AreaInformation::DebrisFieldPosition({{0, 0, 0}, {100, 0, 0}}, 0, 0, 0, 0), {50, 0, 0}, 1e-3f));
}

TEST(AreaInformationTest, DebrisInAboutFortyPercentOfMissionsAndNeverInExcludedAreas) {
    engine::Runtime runtime;
    runtime.CreateScene("InGameMission");
    AreaData data;
    data.SetName("Middle");
    engine::GameObject* object = runtime.CreateGameObject("Area");
    auto* info = object->AddComponent<AreaInformation>();
    info->SetAreaData(&data);
    // Counts the growth in children, so fields left by earlier calls don't matter.
    auto fieldsAfter = [&](bool start, bool target) {
        const size_t before = object->GetChildCount();
        info->SpawnObjects(start, target, nullptr);
        return static_cast<int>(object->GetChildCount() - before);
    };

    // A fixed seed makes the draws, and so the share checked below, repeatable.
    engine::SharedRandom::InitState(5);
    constexpr int kMissions = 2000;
    int withDebris = 0;
    for (int i = 0; i < kMissions; ++i) {
        const int fields = fieldsAfter(false, false);
        if (fields == 0) continue;
        ++withDebris;
        EXPECT_GE(fields, 1);
        EXPECT_LE(fields, 5);
    }
    // The tolerance accepts 720 to 880 missions with debris out of 2000.
    EXPECT_NEAR(withDebris / static_cast<double>(kMissions), 0.4, 0.04);

    data.m_blockDebrisSpawn = false;
    // With debris in about 40 percent of calls, 200 empty ones in a row can't be luck.
    for (int i = 0; i < 200; ++i) {
        EXPECT_EQ(fieldsAfter(true, false), 0) << "start area";
        EXPECT_EQ(fieldsAfter(false, true), 0) << "target area";
    }
    data.m_blockDebrisSpawn = true;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(fieldsAfter(false, false), 0) << "blocked area";
    // The block is lifted again so that the black hole alone accounts for the zeros.
    data.m_blockDebrisSpawn = false;
    info->m_blackHole = runtime.CreateGameObject("BlackHole");
    for (int i = 0; i < 200; ++i) EXPECT_EQ(fieldsAfter(false, false), 0) << "black hole";
}

}  // namespace
