// The mission scene's start-up on the shipped content: the authored default test mission and the
// campaign's first mission generated from seed 5 both queue their content in order, set up their
// areas, start in the start area with the loading screen released and their objectives running.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/encounters/MissionManagerEventList.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/ObjectiveManager.h"

namespace {

struct Road {
    const char* name;  // --mission NAME
    int seed;
};

// A headless start-up road; one per mission run.
class StartWorld : public HeadlessMissionFixture {
public:
    StartWorld() : HeadlessMissionFixture("veltranix-mission-manager") {}
    void TestBody() override {}
    using HeadlessMissionFixture::content;
    using HeadlessMissionFixture::kFrame;
    using HeadlessMissionFixture::log;
    using HeadlessMissionFixture::runtime;

    // Steps until the mission has loaded; the manager, or nullptr after a minute.
    MissionManager* RunUntilLoaded() {
        for (int frame = 0; frame < 30 * 60; ++frame) {
            runtime.Step(kFrame);
            MissionManager* manager = MissionManager::Instance();
            if (manager && manager->IsMissionLoaded()) return manager;
        }
        return nullptr;
    }
    int LoadedLines() const {
        int n = 0;
        for (const engine::LogLine& line : log.GetLines()) n += line.message.rfind(MissionManager::c_setUpLog, 0) == 0;
        return n;
    }
};

class MissionManagerStart : public StartWorld, public testing::WithParamInterface<Road> {};

TEST_P(MissionManagerStart, QueuesInOrderSetsUpAndStartsInTheStartArea) {
    ASSERT_EQ(RequestMission(content, GetParam().name, GetParam().seed), std::nullopt);
    MissionManager* manager = RunUntilLoaded();
    ASSERT_NE(manager, nullptr) << "the mission never loaded";
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    MissionData* mission = manager->GetCurrentMission();
    ASSERT_NE(mission, nullptr);
    EXPECT_EQ(static_cast<MissionDataBase*>(mission),
              CurrentGameState::Instance()->GetCurrentMissionData()->m_missionData);
    EXPECT_EQ(manager->GetCurrentSeed(), GetParam().seed);
    auto* generated = dynamic_cast<MissionDataDynamic*>(mission);
    EXPECT_EQ(generated != nullptr, !std::string(GetParam().name).empty());

    // Queued: the objects' template (authored only), each area's template in the mission's order,
    // the always-loaded areas', the main mode's random events', then a generated mission's area
    // contents.
    std::vector<std::string> expected;
    if (!mission->GetMissionObjectsPath().empty()) expected.push_back(mission->GetMissionObjectsPath());
    for (AreaData* area : mission->GetAreas()) expected.push_back(area->m_areaPrefabSoftReference);
    for (AreaData* area : AreaManager::Instance()->GetAlwaysLoadAreas())
        expected.push_back(area->m_areaPrefabSoftReference);
    ASSERT_NE(MissionManager::EventList(), nullptr);
    for (const std::string& path : MissionManager::EventList()->GetAllTemplatePaths()) expected.push_back(path);
    EXPECT_FALSE(MissionManager::EventList()->GetAllTemplatePaths().empty());
    if (generated)
        for (const std::string& path : generated->GetAdditionalMissionPrefabsSoftReferencePaths())
            if (!path.empty()) expected.push_back(path);
    EXPECT_EQ(manager->GetQueuedContent(), expected);

    // Set up: every mission area loaded, the hierarchy registered, the start area current.
    AreaManager* areas = AreaManager::Instance();
    for (AreaData* area : mission->GetAreas()) EXPECT_NE(areas->GetAreaInformation(area), nullptr) << area->GetName();
    ASSERT_NE(areas->GetMissionPrefab(), nullptr);
    EXPECT_EQ(areas->GetCurrentArea(), mission->GetStartArea());
    EXPECT_TRUE(areas->GetMissionPrefab()->IsAreaActive(mission->GetStartArea()));
    if (generated) {
        EXPECT_EQ(areas->GetMissionPrefab()->GetGameObject().GetName(), MissionDataDynamic::c_rootName);
        for (const auto& spawn : generated->GetSpawnSetUps())
            EXPECT_FALSE(areas->GetMissionPrefab()->IsAreaActive(spawn.m_forArea)) << "only the start area shows";
    }

    // Loaded once: nothing fires again however long the mission runs.
    EXPECT_EQ(LoadedLines(), 1);
    bool firedAgain = false;
    manager->OnMissionLoaded.Subscribe([&] { firedAgain = true; });

    // The objectives run: the generated mission's own are to reach its target area and clear it,
    // the authored test mission's to beat the fighters wherever they are met (the area the ship is
    // in); the way home is listed only after.
    Seconds(1.0f);
    EXPECT_FALSE(firedAgain);
    const LoadingIndicator* indicator = LoadingIndicator::Instance();
    ASSERT_NE(indicator, nullptr);
    EXPECT_FALSE(indicator->IsLoading()) << "the loading screen is released";
    const ObjectiveManager* objectives = ObjectiveManager::Instance();
    ASSERT_NE(objectives, nullptr);
    ASSERT_EQ(objectives->GetAllObjectives().size(), generated ? 2u : 1u);
    for (const auto& objective : objectives->GetAllObjectives()) EXPECT_FALSE(objective->IsReturnToBaseObjective());
    EXPECT_EQ(objectives->GetTargetArea(), generated ? mission->GetTargetArea() : mission->GetStartArea());

    // One champion draw for the whole mission.
    const float chance = manager->GetChampionSpawnChance();
    Seconds(0.5f);
    EXPECT_EQ(manager->GetChampionSpawnChance(), chance);
}

INSTANTIATE_TEST_SUITE_P(Roads, MissionManagerStart, testing::Values(Road{"", 0}, Road{"C01_M01", 5}),
                         [](const testing::TestParamInfo<Road>& info) {
                             return std::string(info.param.name).empty() ? std::string("AuthoredTestMission")
                                                                         : std::string(info.param.name);
                         });

// One seed, one mission: the log names the same target and route on every run.
TEST(SeededGeneratedMission, SeedFiveGivesTheSameTargetAndRouteEveryRun) {
    std::vector<std::string> lines;
    for (int run = 0; run < 2; ++run) {
        StartWorld world;
        ASSERT_EQ(RequestMission(world.content, "C01_M01", 5), std::nullopt);
        ASSERT_NE(world.RunUntilLoaded(), nullptr);
        for (const engine::LogLine& line : world.log.GetLines())
            if (line.message.rfind(MissionManager::c_setUpLog, 0) == 0) lines.push_back(line.message);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], lines[1]);
    EXPECT_NE(lines[0].find("target "), std::string::npos);
}

// Refused before anything reaches the campaign save: a seed outside the campaign's range, an
// unknown mission.
TEST(MissionRefusal, ABadSeedOrAnUnknownMissionIsRefusedNamingWhatIsWrong) {
    StartWorld world;
    const auto badSeed = RequestMission(world.content, "C01_M01", 100000);
    ASSERT_TRUE(badSeed.has_value());
    EXPECT_NE(badSeed->find("--seed 100000"), std::string::npos) << *badSeed;
    const auto negative = RequestMission(world.content, "C01_M01", -1);
    ASSERT_TRUE(negative.has_value());
    const auto unknown = RequestMission(world.content, "C99_M99", 5);
    ASSERT_TRUE(unknown.has_value());
    EXPECT_NE(unknown->find("C99_M99"), std::string::npos);
    for (int frame = 0; frame < 30; ++frame) world.runtime.Step(StartWorld::kFrame);
    EXPECT_EQ(CurrentGameState::Instance()->GetCurrentMissionData(), nullptr) << "no mission was armed";
}

}  // namespace
