/*
 * Drives an AreaManager over the SmallSector test content and checks loading, jumps, routes,
 * mission set-up, area locks and generated missions. The shared fixture builds the scene by hand:
 * a pool manager, a parent for the areas, the manager with its fields filled, a render environment
 * and a recording sky service. Most tests first call Start, which prepares the mission objects and
 * registers them before the areas load, then look at the loaded areas through the manager. A frame
 * is stepped before the checks on what a jump or a failed set-up removed, and wherever a
 * component's Update has to run.
 */
#include "game/missions/areas/AreaManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/pools/PoolManager.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaSkyServices.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/areas/MissionSectorSetUp.h"
#include "game/missions/areas/LockAreaUntilObjectiveComplete.h"
#include "game/missions/data/MissionDataDynamicPassthrough.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/objectives/testing/ObjectiveTestWorld.h"
#include "engine/render/Material.h"
#include "engine/render/RenderEnvironment.h"

namespace {

constexpr double kFrame = 1.0 / 30;

// Takes the presentation's place as provider. The count shows how often a sky was applied and the
// copied settings show which one came last, so a test can check both after several jumps.
class RecordingSky : public AreaSkyServices {
public:
    void CommitSkyboxSettings(const Settings& settings) override {
        ++commits;
        last = settings;
    }
    int commits = 0;
    Settings last;
};

// The small sector: S links P and Q, both link M, M links T; U is always loaded and disconnected.
// M has an authored template, the others stand in; P's mission objects carry danger 2.
class SectorTest : public testing::Test {
protected:
    // The library's root is built from a source directory fixed at compile time, so the tests do
    // not depend on the folder they are run from.
    SectorTest() : content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/missions/testdata/SmallSector") {
        runtime.SetContent(&content);
        runtime.CreateScene("InGameMission");
        pools = runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        engine::GameObject* managerObject = runtime.CreateGameObject("AreaManager");
        areasParent = runtime.CreateGameObject("Areas");
        manager = managerObject->AddComponent<AreaManager>();
        // These fields have to be filled before the first LoadAreas: the loaded areas are expected
        // under m_areasParent, and U is expected among them although it has no link to the others.
        manager->m_areasParent = areasParent;
        manager->m_tempWaypointSpawnerPrefab = content.Load<engine::Template>("templates/Gate.json");
        manager->m_alwaysLoadAreas = {Area("U")};
        environment = runtime.CreateGameObject("Sky")->AddComponent<engine::RenderEnvironment>();
        AreaSkyServices::Provide(&sky);
    }
    // The destructor body runs before the members are destroyed, so the service is withdrawn while
    // `sky` still exists. Without this the service would keep a pointer to a dead object into the
    // next test.
    ~SectorTest() override { AreaSkyServices::Withdraw(&sky); }

    // The tests compare areas by address, which works only because loading the same path again
    // gives the same object.
    AreaData* Area(const std::string& name) { return content.Load<AreaData>("areas/" + name + ".json"); }
    MissionData* Mission(const std::string& name) { return content.Load<MissionData>("missions/" + name + ".json"); }

    // Sets the mission up the way the mission start does: its objects, then its areas.
    MissionPrefab* Start(MissionData* mission) {
        engine::GameObject* objects = content.Instantiate(*mission->GetMissionObjectsPrefabSoftReference());
        objects->SetActive(true);
        auto* prefab = objects->GetComponent<MissionPrefab>();
        // The mission objects learn of the always loaded areas before the manager gets them, and
        // LoadAreas comes last because it is handed the prepared prefab.
        prefab->SetUpForMission(manager->GetAlwaysLoadAreas());
        manager->RegisterMissionPrefab(prefab);
        std::string error;
        // EXPECT and not ASSERT: gtest's fatal checks return without a value, which a function
        // returning a pointer does not allow. A failed load therefore still hands back the prefab
        // and marks the test as failed.
        EXPECT_TRUE(manager->LoadAreas(mission->GetAreas(), prefab, &error)) << error;
        return prefab;
    }

    // Null when the area is not loaded, so a test can check an area's absence as well as its
    // state.
    engine::GameObject* Instance(const std::string& area) {
        AreaInformation* info = manager->GetAreaInformation(Area(area));
        return info ? &info->GetGameObject() : nullptr;
    }

    // Members are built in this order and destroyed in reverse, so the log capture spans the whole
    // life of the runtime.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::ContentLibrary content;
    RecordingSky sky;
    // The pointers from here on are filled in the constructor body and name objects made by the
    // runtime; the fixture never deletes them.
    engine::RenderEnvironment* environment = nullptr;
    PoolManager* pools = nullptr;
    engine::GameObject* areasParent = nullptr;
    AreaManager* manager = nullptr;
};

TEST_F(SectorTest, LoadingMakesEveryAreaHiddenWithGatesByMissionMembership) {
    Start(Mission("Short"));
    for (const char* name : {"S", "P", "Q", "M", "U"}) {
        engine::GameObject* instance = Instance(name);
        ASSERT_NE(instance, nullptr) << name;
        EXPECT_FALSE(instance->GetActiveSelf()) << name << " is loaded hidden";
        EXPECT_EQ(instance->GetTransform().GetParent(), &areasParent->GetTransform()) << name;
    }
    EXPECT_EQ(Instance("T"), nullptr) << "outside the mission and not always loaded";
    EXPECT_EQ(manager->GetCurrentAreaInformation(), nullptr) << "no area is current before the first jump";

    AreaInformation* m = manager->GetAreaInformation(Area("M"));
    // M has a gate towards T even though T is not loaded. Membership in the mission decides the
    // state: Short leaves T out, so that gate is Disabled, while P belongs to Short and its gate
    // is Available.
    ASSERT_NE(m->FindWaypoint(Area("T")), nullptr);
    EXPECT_EQ(m->FindWaypoint(Area("T"))->GetState(), HyperspaceWaypoint::State::Disabled);
    EXPECT_EQ(m->FindWaypoint(Area("P"))->GetState(), HyperspaceWaypoint::State::Available);
    std::vector<MissionObjectLocator*> locators;
    // `true` takes in inactive objects as well, which is needed here because every area is hidden
    // after loading.
    m->GetGameObject().GetComponentsInChildren(locators, true);
    // Has to stop the test when the count is wrong, since the next check reads the first element.
    ASSERT_EQ(locators.size(), 1u);
    EXPECT_EQ(locators[0]->GetCurrentAreaData(), Area("M")) << "the inactive beacon knows its area too";

    Start(Mission("Full"));
    // Looked up again after the second load, so the check does not rest on the pointer from the
    // first one.
    m = manager->GetAreaInformation(Area("M"));
    EXPECT_EQ(m->FindWaypoint(Area("T"))->GetState(), HyperspaceWaypoint::State::Available)
        << "the same gate opens in a mission that includes T";
}

TEST_F(SectorTest, SubstituteInstanceAimsItsGatesAtTheNeighboursOnTheMap) {
    Start(Mission("Short"));
    AreaInformation* s = manager->GetAreaInformation(Area("S"));
    EXPECT_EQ(s->GetGameObject().GetName(), "TempPrefabStandIn");
    const std::vector<HyperspaceWaypoint*> gates = s->GetAllWaypoints();
    // S has no authored template, so its gates come from its links on the map, in link order: P at
    // index 0, Q at index 1. Each stands 1000 units from the area's centre, P's along x and Q's
    // along z.
    ASSERT_EQ(gates.size(), 2u);
    EXPECT_EQ(gates[0]->GetTargetArea(), Area("P"));
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(gates[0]->GetTransform().GetLocalPosition(), {1000, 0, 0}, 1e-3f));
    EXPECT_EQ(gates[1]->GetTargetArea(), Area("Q"));
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(gates[1]->GetTransform().GetLocalPosition(), {0, 0, 1000}, 1e-3f));
    EXPECT_EQ(gates[0]->GetGameObject().GetName(), "HyperSpaceWaypoint_P");
}

TEST_F(SectorTest, JumpShowsOnlyTheTargetAndClearsTheOldAreasRunTimeObjects) {
    MissionPrefab* prefab = Start(Mission("Short"));
    int entered = 0;
    AreaData* enteredArea = nullptr;
    // The handler writes to locals of this test by reference, so the jumps that fire it have to
    // happen within the test body.
    manager->OnEnterArea.Subscribe([&](AreaData* a) {
        ++entered;
        enteredArea = a;
    });
    manager->JumpToArea(Area("S"));
    ASSERT_EQ(entered, 1);

    // A pooled wreck and a plain object spawned into S's temporary hierarchy.
    auto* wreckTemplate = content.Load<engine::Template>("templates/pooled/Wreck.json");
    // One wreck is put into the pool and taken out again below, so the count of 1 after the jump
    // shows that it came back and was not destroyed with its parent.
    pools->PoolPrefab(wreckTemplate, 1);
    // `false` asks for the temporary hierarchy, the one a jump clears, and not for the permanent
    // one.
    engine::GameObject* temp = manager->GetCurrentSpawningHierarchy(false);
    ASSERT_NE(temp, nullptr);
    engine::GameObject* wreck = pools->GetFromPool(wreckTemplate, wreckTemplate->GetInstanceID());
    wreck->GetTransform().SetParent(&temp->GetTransform());
    // A handle reads as false once its object is gone, whereas a raw pointer could not be tested
    // after the destruction.
    engine::Handle<engine::GameObject> plain = runtime.CreateGameObject("Flare", nullptr, temp);
    // Counted up twice, so that the 0 expected after the jump shows a reset.
    manager->IncreaseSpawnsSinceAreaStart();
    manager->IncreaseSpawnsSinceAreaStart();

    manager->JumpToArea(Area("M"));
    runtime.Step(kFrame);

    EXPECT_EQ(entered, 2);
    EXPECT_EQ(enteredArea, Area("M"));
    EXPECT_EQ(manager->GetNumSpawnsSinceAreaStart(), 0);
    EXPECT_EQ(pools->GetPoolCount(wreckTemplate), 1) << "the wreck is back in its pool";
    EXPECT_FALSE(plain) << "the rest of the temporary hierarchy is gone";
    EXPECT_FALSE(Instance("S")->GetActiveSelf());
    EXPECT_TRUE(Instance("M")->GetActiveSelf());
    // The mission's own objects follow the jump too: of all their toggle hierarchies, the one for
    // M is active and the others are not.
    for (const auto& entry : prefab->GetAllAreas())
        EXPECT_EQ(entry.m_areaToggleHierarchy->GetActiveSelf(), entry.m_forArea == Area("M"))
            << entry.m_forArea->GetName();
    // One commit for each of the two jumps, S and then M; the 90 degrees are M's.
    EXPECT_EQ(sky.commits, 2);
    EXPECT_EQ(sky.last.m_rotationDegrees, 90);
    // M's sky is the scene's: a copy of its material turned 90 degrees, its fog and light.
    ASSERT_NE(environment->GetSkyboxMaterial(), nullptr);
    EXPECT_NE(environment->GetSkyboxMaterial(), content.Load<engine::Material>("materials/sky/Nebula.json"));
    EXPECT_EQ(environment->GetSkyboxRotation(), 90.0f);
    EXPECT_EQ(environment->GetSkyboxTint(), engine::Color(0.8f, 0.6f, 1, 1));
    EXPECT_EQ(content.Load<engine::Material>("materials/sky/Nebula.json")->GetFloat("_Rotation"), 0.0f)
        << "the content's material is not turned";
    EXPECT_EQ(environment->GetFogColor(), engine::Color(0.1f, 0.2f, 0.3f, 1));
    EXPECT_EQ(environment->GetAmbientIntensity(), 2.0f);

    // The away team leaves and comes back to the same area.
    manager->DisableArea();
    // Hiding the area must not make the manager forget it: ReEnableArea takes no argument and
    // still has to bring back M and its mission objects.
    EXPECT_FALSE(Instance("M")->GetActiveSelf());
    EXPECT_FALSE(prefab->IsAreaActive(Area("M")));
    manager->ReEnableArea();
    EXPECT_TRUE(Instance("M")->GetActiveSelf());
    EXPECT_TRUE(prefab->IsAreaActive(Area("M")));
}

TEST_F(SectorTest, RoutesAndDistancesFollowTheMissionAreas) {
    Start(Mission("Full"));
    // Starts at a value no check below expects, so the first comparison shows that the route
    // search wrote it.
    int length = -2;
    // Two routes of two jumps lead from S to M, one over P and one over Q. The safest route weighs
    // danger, so P's 2 tips it to Q; the fastest counts jumps alone, finds a tie and keeps the
    // neighbour S links first. The result is the first area to jump to, not the destination, and
    // the length comes back through the last argument.
    EXPECT_EQ(manager->GetSafestRoute(Area("S"), Area("M"), length), Area("Q")) << "P carries danger 2";
    EXPECT_EQ(length, 2);
    EXPECT_EQ(manager->GetFastestRoute(Area("S"), Area("M"), length), Area("P")) << "P comes first from S";
    EXPECT_EQ(length, 2);
    EXPECT_EQ(manager->GetFastestRoute(Area("S"), Area("T"), length), Area("P"));
    EXPECT_EQ(length, 3);
    // A route from an area to itself is that area with length 0, which keeps null free to mean
    // that there is no route.
    EXPECT_EQ(manager->GetFastestRoute(Area("T"), Area("T"), length), Area("T"));
    EXPECT_EQ(length, 0);
    // S, P, M, T is three jumps but four areas, since the path lists both of its ends.
    EXPECT_EQ(manager->GetJumpDistance(Area("S"), Area("T")), 3);
    EXPECT_EQ(manager->GetPathToArea(Area("S"), Area("T")),
              (std::vector<AreaData*>{Area("S"), Area("P"), Area("M"), Area("T")}));

    EXPECT_EQ(manager->GetUnknownAreaData(), Area("U"));
    // U has no links, so no distance exists in either direction and -1 is expected. That holds
    // even from U to itself, unlike the route from T to T above, which has length 0.
    for (const char* other : {"S", "M", "T", "U"}) {
        EXPECT_EQ(manager->GetJumpDistance(Area("U"), Area(other)), -1) << other;
        EXPECT_EQ(manager->GetJumpDistance(Area(other), Area("U")), -1) << other;
    }
    EXPECT_EQ(manager->GetFastestRoute(Area("S"), Area("U"), length), nullptr) << "no route to the unknown area";
}

TEST_F(SectorTest, AnAreaTemplateThatCannotBuildTheAreaStopsTheLoadNamingFileAndField) {
    for (const char* bad : {"Broken", "Missing"}) {
        std::string error;
        // S stands before the bad area in the list, so a good area is at stake when the load
        // fails; the check below expects it to be gone as well. No mission prefab is passed, as
        // none is needed to reach the failure.
        EXPECT_FALSE(manager->LoadAreas({Area("S"), Area(bad)}, nullptr, &error)) << bad;
        EXPECT_NE(error.find(std::string("areas/") + bad + ".json: m_areaPrefabSoftReference"), std::string::npos)
            << error;
        EXPECT_EQ(manager->GetAreaInformation(Area("S")), nullptr) << "nothing half-loaded is left to fly in";
    }
}

TEST_F(SectorTest, MissionSetUpStartsInTheStartAreaOrStopsNamingWhatIsMissing) {
    auto* setUp = manager->GetGameObject().AddComponent<MissionSectorSetUp>();
    struct Case {
        const char* mission;
        const char* error;  // empty: the set-up succeeds
    };
    // The failing missions come first and all cases share one manager, so Short also shows that a
    // failed set-up does not hinder the next one. It has to stay last, because the checks after
    // the loop look at the state it leaves.
    const Case cases[] = {
        {"NoObjects",
         "missions/NoObjects.json: m_missionObjectsSoftReference: the template "
         "\"templates/missions/Gone.json\" cannot be loaded"},
        {"BrokenArea", "areas/Broken.json: m_areaPrefabSoftReference"},
        {"Short", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        std::string error;
        const bool ok = setUp->SetUp(*Mission(c.mission), *manager, error);
        // Lets a frame pass before FindObjectOfType looks for leftovers of a failed set-up.
        runtime.Step(kFrame);
        EXPECT_EQ(ok, std::string(c.error).empty());
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
        if (!ok) {
            EXPECT_EQ(manager->GetAreaInformation(Area("S")), nullptr) << "nothing is left loaded";
            EXPECT_EQ(manager->GetCurrentAreaInformation(), nullptr);
            EXPECT_EQ(manager->GetMissionPrefab(), nullptr);
            EXPECT_EQ(runtime.FindObjectOfType<MissionPrefab>(), nullptr);
        }
    }
    EXPECT_EQ(manager->GetCurrentArea(), Area("S"));
    EXPECT_TRUE(Instance("S")->GetActiveSelf());
    EXPECT_FALSE(Instance("P")->GetActiveSelf());
    EXPECT_TRUE(manager->GetMissionPrefab()->IsAreaActive(Area("S")));
}

}  // namespace

namespace {

TEST_F(SectorTest, TheAreaLockHoldsTheCurrentGatesUntilItsObjectiveIsComplete) {
    // Full includes T, so M's gates to P, Q and T are all available in this mission, and the
    // failed CanJump below can only come from the lock.
    Start(Mission("Full"));
    manager->JumpToArea(Area("M"));
    auto* objective = runtime.CreateGameObject("Objective")->AddComponent<SettableObjective>();
    auto* lock = runtime.CreateGameObject("Lock")->AddComponent<LockAreaUntilObjectiveComplete>();
    lock->m_objective = objective;
    auto locks = [&](const std::string& area) {
        std::vector<bool> out;
        for (HyperspaceWaypoint* gate : manager->GetAreaInformation(Area(area))->GetAllWaypoints())
            out.push_back(gate->IsTemporarilyLocked());
        return out;
    };
    // The objective has not been completed yet, so the lock's first Update closes the gates of M,
    // the current area.
    runtime.Step(kFrame);
    EXPECT_TRUE(lock->IsLocked());
    EXPECT_EQ(locks("M"), std::vector<bool>(3, true)) << "locked on the first frame";
    for (HyperspaceWaypoint* gate : manager->GetCurrentAreaInformation()->GetAllWaypoints())
        EXPECT_FALSE(gate->CanJump());

    objective->state = MissionObjectiveState::Complete;
    runtime.Step(kFrame);
    EXPECT_FALSE(lock->IsLocked());
    EXPECT_EQ(locks("M"), std::vector<bool>(3, false));

    // Reopened in another area: that area's gates lock, M's stay open.
    manager->JumpToArea(Area("P"));
    // Failed counts as open just as an unfinished objective does: any state other than Complete
    // locks. The jump came first, so P is current when the change is noticed.
    objective->state = MissionObjectiveState::Failed;
    runtime.Step(kFrame);
    EXPECT_TRUE(lock->IsLocked());
    EXPECT_EQ(locks("P"), std::vector<bool>(locks("P").size(), true));
    EXPECT_EQ(locks("M"), std::vector<bool>(3, false));
}

}  // namespace

namespace {

TEST_F(SectorTest, TheGeneratedMissionReachesEveryPassthroughOfItsObjectivesAndBalance) {
    Start(Mission("Short"));
    MissionDataDynamic mission;
    mission.SetSpawnSetups(
        {{Area("S"), "", "", ""}}, content.Load<engine::Template>("templates/missions/PassedObjectives.json"),
        content.Load<engine::Template>("templates/missions/PassedBalance.json"), Area("T"), Area("S"));
    mission.DoMissionStartSpawns();
    std::vector<MissionDataDynamicPassthrough*> passthroughs;
    // Inactive objects are searched too, so a passthrough in a switched-off branch still counts.
    mission.GetMissionHierarchy()->GetGameObject().GetComponentsInChildren(passthroughs, true);
    ASSERT_EQ(passthroughs.size(), 2u);
    for (MissionDataDynamicPassthrough* passthrough : passthroughs)
        EXPECT_EQ(passthrough->GetMissionData(), &mission) << passthrough->GetGameObject().GetName();
}

}  // namespace

namespace {

// The away team's station is built in its area and the level, inactive at the origin at the scene
// root, is named by it; a station template without a station keeps its level unlinked and says so.
TEST_F(SectorTest, TheGeneratedMissionLinksTheAwayTeamLevelToItsStation) {
    Start(Mission("Short"));
    MissionDataDynamic mission;
    mission.SetSpawnSetups(
        {{Area("S"), "", "", ""}, {Area("T"), "", "templates/awayteam/Outpost.json", "templates/awayteam/Level.json"}},
        nullptr, nullptr, Area("T"), Area("S"));
    mission.DoMissionStartSpawns();
    engine::GameObject* landable = mission.GetAwayTeamTargetLandable();
    ASSERT_NE(landable, nullptr);
    auto* station = landable->GetComponent<LandableStation>();
    ASSERT_NE(station, nullptr);
    // The mission hands out only the object to land on; the level is reached through the station
    // component on it.
    engine::GameObject* level = station->GetAwayTeamLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetName(), "OutpostLevel");
    EXPECT_FALSE(level->IsActiveInHierarchy());
    EXPECT_EQ(level->GetTransform().GetParent(), nullptr);
    EXPECT_LT(level->GetTransform().GetPosition().Magnitude(), 1e-4f);
    EXPECT_LT(engine::Quaternion::Angle(level->GetTransform().GetRotation(), engine::Quaternion::Identity), 0.01f);

    // Hides the fixture's capture of the same name and starts empty, so the single error counted
    // below belongs to the second mission.
    engine::LogCapture log;
    MissionDataDynamic unlinked;
    unlinked.SetSpawnSetups({{Area("T"), "", "templates/awayteam/Beacon.json", "templates/awayteam/Level.json"}},
                            nullptr, nullptr, Area("T"), Area("S"));
    unlinked.DoMissionStartSpawns();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "templates/awayteam/Beacon.json")) << log.Messages().size();
}

}  // namespace
