/*
 * Runs the probe objective against a probe, a locator and an ObjectiveManager in one small world
 * stepped at 0.1 s. The fixture wires them together, with the ship and the probe both in area S.
 * Each test then needs only to release the probe, move the ship, step the world and read the
 * objective's state.
 */
#include "game/missions/objectives/MissionObjectiveWaitForProbe.h"

#include <gtest/gtest.h>

#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"
#include "game/missions/probes/GenericProbe.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

using State = MissionObjectiveState;
constexpr double kDt = 0.1;

// A probe for area S (where the ship starts) that works for 1 s once let go there.
class WaitForProbeWorld : public TaskObjectiveWorld {
public:
    WaitForProbeWorld() {
        runtime.GetTime().deltaTime = kDt;
        runtime.CreateGameObject("Objectives")->AddComponent<ObjectiveManager>();
        engine::GameObject* o = runtime.CreateGameObject("Probe");
        grab = o->AddComponent<TractorBeamGrabbableObject>();
        locator = o->AddComponent<MissionObjectLocator>();
        locator->SetCurrentAreaData(Area("S"));
        probe = o->AddComponent<GenericProbe>();
        probe->m_grabbableObject = grab;
        probe->m_objectLocator = locator;
        probe->m_targetArea = Area("S");
        probe->m_timeToTarget = 1.0f;
        wait = Make<MissionObjectiveWaitForProbe>();
        wait->m_probe = probe;
        runtime.Step(kDt);
    }
    void Seconds(double s) {
        // Adding 0.5 rounds to the nearest step count: 0.3 / 0.1 comes out just under 3 in binary
        // and would otherwise truncate to 2 steps.
        for (int i = 0; i < static_cast<int>(s / kDt + 0.5); ++i) runtime.Step(kDt);
    }

    TractorBeamGrabbableObject* grab = nullptr;
    MissionObjectLocator* locator = nullptr;
    GenericProbe* probe = nullptr;
    MissionObjectiveWaitForProbe* wait = nullptr;
};

// In the third case the probe is never released, so being away in P neither fails nor completes
// the objective.
TEST(MissionObjectiveWaitForProbe, StayingWithTheWorkingProbeCompletesLeavingItFailsForGood) {
    struct Case {
        const char* name;
        bool release;
        const char* shipAreaWhileWorking;
        State expected;
    } cases[] = {
        {"stays with the probe", true, "S", State::Complete},
        {"leaves while it works", true, "P", State::Failed},
        {"never lets it go, away", false, "P", State::InProgress},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        WaitForProbeWorld world;
        EXPECT_EQ(world.wait->GetCurrentObjectiveState(), State::InProgress);
        EXPECT_EQ(world.wait->GetAssociatedArea(), world.Area("S"));
        if (c.release) world.grab->OnTractorBeamRelease.Invoke(false);
        // One step of 0.1 s out of the probe's 1 s puts the jump inside its working time, and the
        // 2 s that follow outlast it.
        world.runtime.Step(kDt);
        world.JumpTo(c.shipAreaWhileWorking);
        world.Seconds(2.0);
        EXPECT_EQ(world.wait->GetCurrentObjectiveState(), c.expected);
        world.JumpTo("S");
        // Three more checks with the ship back in S: a failure stands because RunUpdateCheck
        // returns at once for a settled state.
        world.Seconds(0.3);
        EXPECT_EQ(world.wait->GetCurrentObjectiveState(), c.expected) << "coming back changes nothing";
    }
}

// With an empty handle RunUpdateCheck returns before touching the state, so the objective waits
// without end. CheckContent is what reports the unset field.
TEST(MissionObjectiveWaitForProbe, AMissingProbeWaitsWithoutAnAreaAndIsAContentProblem) {
    WaitForProbeWorld world;
    auto* none = world.Make<MissionObjectiveWaitForProbe>();
    world.runtime.Step(kDt);
    EXPECT_EQ(none->GetCurrentObjectiveState(), State::InProgress);
    EXPECT_EQ(none->GetAssociatedArea(), nullptr);
    std::vector<std::string> problems;
    none->CheckContent(problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("m_probe"), std::string::npos);
}

}  // namespace
