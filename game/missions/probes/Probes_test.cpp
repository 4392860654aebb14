// Probes released by the tractor beam: they fly only when let go outside the ship in their target
// area; the mapping probe's goal rides with the ship and it reports its scan.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/core/Log.h"
#include "game/frame/pools/PoolManager.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/probes/GenericProbe.h"
#include "game/missions/probes/QuadrantMappingProbe.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

// Used both as the clock's delta and as the step given to the runtime, so a flight of 2 seconds
// takes about 20 steps.
constexpr double kDt = 0.1;

// The small sector's areas S (where the ship is) and P, a player ship and a grabbable probe.
class ProbeWorld : public testing::Test {
protected:
    // Builds what the probes look up while running: an AreaManager whose current area is S, and a
    // TargetManager that knows the player ship. The tests then change area with JumpToArea to make
    // a release count or not.
    ProbeWorld() : content(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "game/missions/testdata/SmallSector") {
        runtime.SetContent(&content);
        runtime.GetTime().deltaTime = kDt;
        runtime.CreateScene("InGameMission");
        runtime.CreateGameObject("PoolManager")->AddComponent<PoolManager>();
        targets = runtime.CreateGameObject("Targets")->AddComponent<TargetManager>();
        areas = runtime.CreateGameObject("AreaManager")->AddComponent<AreaManager>();
        areas->m_areasParent = runtime.CreateGameObject("Areas");
        std::string error;
        // A non-fatal check, because googletest's fatal assertions cannot be used in a
        // constructor.
        EXPECT_TRUE(areas->LoadAreas({Area("S"), Area("P")}, nullptr, &error)) << error;
        areas->JumpToArea(Area("S"));
        ship = runtime.CreateGameObject("PlayerShip")->AddComponent<TargetIdentifier>();
        targets->RegisterPlayerShip(ship);
    }
    AreaData* Area(const std::string& name) { return content.Load<AreaData>("areas/" + name + ".json"); }
    // Makes the object without its probe component, which the test adds. It also overwrites grab
    // and ejected, so they refer to the latest probe made. The ejected child starts inactive so
    // that a test can see the launch switch it on.
    engine::GameObject* Probe(const char* name) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        grab = o->AddComponent<TractorBeamGrabbableObject>();
        ejected = runtime.CreateGameObject("Ejected", nullptr, o);
        ejected->SetActive(false);
        return o;
    }
    void Seconds(double s) {
        // Adding 0.5 before the cast rounds to the nearest step: 0.3 / 0.1 comes out just under 3
        // in floating point and would be cut to 2 steps.
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) runtime.Step(kDt);
    }

    // Members are destroyed in reverse order, so the runtime goes before the content library it
    // holds a pointer to.
    engine::LogCapture log;
    engine::ContentLibrary content;
    engine::Runtime runtime;
    TargetManager* targets = nullptr;
    AreaManager* areas = nullptr;
    TargetIdentifier* ship = nullptr;
    TractorBeamGrabbableObject* grab = nullptr;
    engine::GameObject* ejected = nullptr;
};

TEST_F(ProbeWorld, AGenericProbeFliesOnlyWhenReleasedOutsideInItsTargetAreaAndEndsAtItsTarget) {
    // The probe's Start subscribes through m_grabbableObject, so that handle must be set before
    // Start runs; the fields are filled inside the batch for this.
    runtime.BeginCreationBatch();
    engine::GameObject* o = Probe("Probe");
    auto* probe = o->AddComponent<GenericProbe>();
    probe->m_grabbableObject = grab;
    probe->m_targetArea = Area("S");
    probe->m_timeToTarget = 2.0f;
    probe->m_ejectedHierarchy = ejected;
    engine::GameObject* target = runtime.CreateGameObject("Target");
    target->GetTransform().SetPosition({0.0f, 0.0f, 100.0f});
    probe->m_targetTransform = &target->GetTransform();
    runtime.EndCreationBatch();
    Seconds(kDt);
    ASSERT_TRUE(grab->IsGrabbable());

    // The event is invoked by hand in place of a real beam: true stands for a release on board,
    // false for one outside.
    grab->OnTractorBeamRelease.Invoke(true);
    Seconds(0.5);
    EXPECT_FALSE(probe->GetStartedProbing()) << "released on board";
    EXPECT_TRUE(grab->IsGrabbable());

    areas->JumpToArea(Area("P"));
    grab->OnTractorBeamRelease.Invoke(false);
    Seconds(0.5);
    EXPECT_FALSE(probe->GetStartedProbing()) << "released in the wrong area";
    EXPECT_TRUE(grab->IsGrabbable()) << "left as it was";

    areas->JumpToArea(Area("S"));
    grab->OnTractorBeamRelease.Invoke(false);
    // No step is needed before these checks: the routine runs up to its first wait inside the
    // release call itself.
    EXPECT_TRUE(probe->GetStartedProbing());
    EXPECT_FALSE(grab->IsGrabbable());
    EXPECT_TRUE(ejected->GetActiveSelf());
    Seconds(1.0);
    // Halfway through the 2 second flight to z = 100 the probe should be near 50; the wide bounds
    // leave room for a few frames either way.
    const float z = o->GetTransform().GetPosition().z;
    EXPECT_GT(z, 30.0f);
    EXPECT_LT(z, 70.0f);
    EXPECT_FALSE(probe->GetFinishedProbing());
    Seconds(1.5);
    EXPECT_TRUE(probe->GetFinishedProbing());
    EXPECT_FALSE(ejected->GetActiveSelf());
    // The last position may be set one step before the full time, and a step covers 0.1 / 2 of 100
    // units, that is 5, so the tolerance is 6.
    EXPECT_NEAR(o->GetTransform().GetPosition().z, 100.0f, 6.0f);
}

TEST_F(ProbeWorld, AMappingProbeIsGrabbableAgainOutsideItsAreaAndItsGoalFollowsTheShip) {
    runtime.BeginCreationBatch();
    engine::GameObject* o = Probe("MappingProbe");
    auto* probe = o->AddComponent<QuadrantMappingProbe>();
    probe->m_grabbable = grab;
    probe->m_targetArea = Area("S");
    probe->m_ejectedHierarchy = ejected;
    engine::GameObject* scan = runtime.CreateGameObject("Scan", nullptr, o);
    scan->SetActive(false);
    probe->m_scanInitiateHierarchy = scan;
    probe->m_positionToTravelRelativeToShip = {0.0f, 50.0f, 0.0f};
    probe->m_launchDelay = 0.5f;
    probe->m_travelTime = 2.0f;
    runtime.EndCreationBatch();
    // Counts reports instead of keeping a flag, so a scan reported twice would fail the test as
    // well.
    int scans = 0;
    probe->OnScanComplete.Subscribe([&] { ++scans; });
    Seconds(kDt);

    // Switched off first so that the two releases can be told apart: the one on board must leave
    // it off, the one in the wrong area must switch it on.
    grab->SetGrabbable(false, false);
    grab->OnTractorBeamRelease.Invoke(true);
    EXPECT_FALSE(probe->IsScanning());
    EXPECT_FALSE(grab->IsGrabbable()) << "on board nothing changes";
    areas->JumpToArea(Area("P"));
    grab->OnTractorBeamRelease.Invoke(false);
    EXPECT_FALSE(probe->IsScanning());
    EXPECT_TRUE(grab->IsGrabbable()) << "outside the target area it can be grabbed again";

    areas->JumpToArea(Area("S"));
    grab->OnTractorBeamRelease.Invoke(false);
    EXPECT_TRUE(probe->IsScanning());
    EXPECT_FALSE(grab->IsGrabbable());
    // 0.3 seconds is inside the launch delay of 0.5; the next 0.5 brings the total to 0.8, past
    // it.
    Seconds(0.3);
    EXPECT_FALSE(ejected->GetActiveSelf()) << "still waiting to launch";
    Seconds(0.5);
    EXPECT_TRUE(ejected->GetActiveSelf());
    // The ship moves on while the probe travels: the probe ends above where the ship is now.
    ship->GetTransform().SetPosition({200.0f, 0.0f, 0.0f});
    // The total is now 3.0 seconds, beyond the 0.5 of delay and 2.0 of travel.
    Seconds(2.2);
    EXPECT_EQ(scans, 1);
    EXPECT_TRUE(scan->GetActiveSelf());
    const engine::Vector3 at = o->GetTransform().GetPosition();
    // If the last move comes one step early, at 1.9 of 2 seconds, the progress is 0.95, which
    // gives x = 190 and y = 47.5, both within these tolerances.
    EXPECT_NEAR(at.x, 200.0f, 12.0f);
    EXPECT_NEAR(at.y, 50.0f, 4.0f);
}

}  // namespace
