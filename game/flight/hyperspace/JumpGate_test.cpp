/*
 * Tests the gate against a small mission whose answers each test sets through plain fields. The
 * gate finds that mission through the service it registers with, and the tests call the gate's
 * Tick directly, so the whole chain from mission answer to state, flags and hint runs without
 * stepping the runtime. Covered are the timed close after an instant open, the mission's switch
 * and lock, the jump direction, and the route hint together with how often it is worked out.
 */
#include "game/flight/hyperspace/JumpGate.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/flight/hyperspace/HyperspaceJumpServices.h"

namespace {

using GS = JumpGate::State;

// Three areas: the gate leads from Home to Next; the objective lies in Far.
class Routes : public HyperspaceJumpServices {
public:
    // Registered for as long as the object lives, so one test's mission does not reach into the
    // next.
    Routes() { Provide(this); }
    ~Routes() override { Withdraw(this); }
    HyperspaceArea GetCurrentArea() const override { return &home; }
    HyperspaceArea GetTargetArea(const JumpGate&) const override { return &next; }
    HyperspaceArea GetHomeArea(const JumpGate&) const override { return &home; }
    std::optional<bool> IsGateOpenInMission(const JumpGate&) const override { return open; }
    bool IsGateLockedInMission(const JumpGate&) const override { return locked; }
    std::optional<engine::Vector2> GetMapPosition(HyperspaceArea area) const override {
        if (area == &home) return homeOnMap;
        // Every area but home sits at (1, 0), so moving homeOnMap alone is enough to change the
        // gate's direction.
        return engine::Vector2{1.0f, 0.0f};
    }
    HyperspaceArea GetObjectiveTargetArea() const override { return target; }
    HyperspaceArea GetSafestRouteNext(HyperspaceArea, HyperspaceArea) const override {
        // Counts how often the hint is worked out: the gate asks for the safest route once each
        // time.
        ++asked;
        return safest;
    }
    HyperspaceArea GetFastestRouteNext(HyperspaceArea, HyperspaceArea) const override { return fastest; }
    bool HasReturnToBaseObjective() const override { return home_objective; }
    bool IsCommsStationManned() const override { return manned; }

    // Areas are told apart by address alone; that all four hold the same value does not matter.
    const int home = 0, next = 0, far = 0, other = 0;
    engine::Vector2 homeOnMap{0.0f, 0.0f};
    bool open = true;
    bool locked = false;
    bool manned = true;
    bool home_objective = false;
    HyperspaceArea target = &far;
    HyperspaceArea safest = &next;
    HyperspaceArea fastest = &next;
    mutable int asked = 0;
};

class Gate : public ::testing::Test {
protected:
    Gate() {
        // Set by hand because the tests tick the gate themselves, and the auto-close countdown
        // reads this time.
        runtime.GetTime().deltaTime = 1.0f / 30.0f;
        engine::GameObject* object = runtime.CreateGameObject("Gate");
        gate = object->AddComponent<JumpGate>();
        enabled = runtime.CreateGameObject("Enabled", nullptr, object);
        alignment = runtime.CreateGameObject("DirectionAlignment", nullptr, object);
        gate->m_enabledHierarchy = enabled;
        gate->m_directionAlignment = &alignment->GetTransform();
        gate->SetState(GS::Available);
    }
    void Seconds(float s) {
        for (int i = 0; i < static_cast<int>(s * 30.0f); ++i) gate->Tick();
    }
    engine::Runtime runtime;
    // Members are built before the constructor's body runs, so the mission is already registered
    // when the gate is added.
    Routes routes;
    JumpGate* gate = nullptr;
    engine::GameObject* enabled = nullptr;
    engine::GameObject* alignment = nullptr;
};

TEST_F(Gate, AnInstantOpenShowsChargedAndSettlesAfterFiveSeconds) {
    // InstantOpen does not set the state, and the tick below would otherwise clear the charged
    // flag again.
    gate->SetState(GS::Charged);
    gate->InstantOpen();
    gate->Tick();
    EXPECT_TRUE(gate->GetChargedFlag().GetCurrentValue());
    EXPECT_TRUE(gate->GetChargingFlag().GetCurrentValue());
    // 144 ticks and the one above make 145, or about 4.83 s: just short of the five seconds.
    Seconds(4.8f);
    EXPECT_EQ(gate->GetState(), GS::Charged);
    // Twelve more bring it to 157 ticks, about 5.23 s, past the close.
    Seconds(0.4f);
    EXPECT_EQ(gate->GetState(), GS::Available);
    EXPECT_FALSE(gate->GetChargedFlag().GetCurrentValue());
    EXPECT_TRUE(gate->IsSoftColliderEnabled()) << "an idle gate with an empty queue pushes ships off";
    // The booking alone turns the soft collider off; the gate is still Available.
    auto request = gate->GetQueue().BookWaypoint();
    gate->Tick();
    EXPECT_FALSE(gate->IsSoftColliderEnabled());
}

TEST_F(Gate, TheMissionShutsAndLocksTheGateAndBreakingOverridesBoth) {
    routes.open = false;
    gate->Tick();
    EXPECT_EQ(gate->GetState(), GS::Disabled);
    EXPECT_FALSE(enabled->GetActiveSelf());
    EXPECT_TRUE(gate->GetDisabledFlag().GetCurrentValue());
    routes.open = true;
    routes.locked = true;
    // One tick does both: the mission's open answer raises the gate to Available, then the lock
    // hides it.
    gate->Tick();
    EXPECT_EQ(gate->GetState(), GS::Available);
    EXPECT_FALSE(enabled->GetActiveSelf()) << "locked: hidden without changing its state";
    EXPECT_TRUE(gate->GetDisabledFlag().GetCurrentValue());
    routes.locked = false;
    gate->SetBroken(true);
    // Refused while Broken. The gate has no repair state set, so the tick does not mend it either.
    gate->SetState(GS::Charging);
    gate->Tick();
    EXPECT_EQ(gate->GetState(), GS::Broken);
    EXPECT_TRUE(gate->GetBrokenFlag().GetCurrentValue());
}

// The direction is kept between ticks: it must follow the map, and hold against a turn from elsewhere.
TEST_F(Gate, TheJumpDirectionFacesTheTargetOnTheMap) {
    // Asked before any tick, so this first call has to do the turn itself.
    const engine::Vector3 forward = gate->GetForwardDirection();
    EXPECT_NEAR(forward.x, 1.0f, 1e-4f);
    EXPECT_NEAR(forward.z, 0.0f, 1e-4f);

    struct Step {
        const char* what;
        engine::Vector2 homeOnMap;
        bool turnedElsewhere;
        engine::Vector3 forward;
    };
    // The steps run on one gate in this order, each starting from the direction the last one left.
    // Home at (1, -1) with the target at (1, 0) gives (0, 0, 1).
    const Step steps[] = {
        {"the map unchanged", {0.0f, 0.0f}, false, {1.0f, 0.0f, 0.0f}},
        {"home moved behind the target", {1.0f, -1.0f}, false, {0.0f, 0.0f, 1.0f}},
        {"turned by something else", {1.0f, -1.0f}, true, {0.0f, 0.0f, 1.0f}},
        {"home moved back", {0.0f, 0.0f}, false, {1.0f, 0.0f, 0.0f}},
    };
    for (const Step& step : steps) {
        routes.homeOnMap = step.homeOnMap;
        // The map is the same as in the step before, so the gate must put back the rotation it
        // kept rather than rely on a change to notice.
        if (step.turnedElsewhere) alignment->GetTransform().SetRotation(engine::Quaternion::Euler(0.0f, 90.0f, 0.0f));
        gate->Tick();
        const engine::Vector3 now = alignment->GetTransform().GetForward();
        EXPECT_NEAR(now.x, step.forward.x, 1e-4f) << step.what;
        EXPECT_NEAR(now.z, step.forward.z, 1e-4f) << step.what;
    }
}

struct HintCase {
    const char* name;
    bool safest;
    bool fastest;
    bool home;
    int hint;
};

// Each case gets a fresh fixture, so its hint is worked out from scratch on the first tick.
class GateRouteHint : public Gate, public ::testing::WithParamInterface<HintCase> {};

TEST_P(GateRouteHint, TellsWhichRouteRunsThroughTheGate) {
    // Any area other than the gate's target will do for a route that runs elsewhere.
    routes.safest = GetParam().safest ? &routes.next : &routes.other;
    routes.fastest = GetParam().fastest ? &routes.next : &routes.other;
    routes.home_objective = GetParam().home;
    gate->Tick();
    EXPECT_EQ(gate->GetRouteHint(), GetParam().hint);
}

// The home objective matters only when both routes run through the gate, so it is set in the last
// case alone.
INSTANTIATE_TEST_SUITE_P(Routes, GateRouteHint,
                         ::testing::Values(HintCase{"Neither", false, false, false, JumpGate::NoHint},
                                           HintCase{"Fastest", false, true, false, JumpGate::Fastest},
                                           HintCase{"Safest", true, false, false, JumpGate::Safest},
                                           HintCase{"Both", true, true, false, JumpGate::FastestAndSafest},
                                           HintCase{"BothHome", true, true, true, JumpGate::FastestAndSafestHome}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Gate, TheRouteHintIsWorkedOutAgainOnlyWhenTheTargetChangesOrTheStationIsRemanned) {
    gate->Tick();
    // Same target as the tick before, so the hint is kept and no route is asked for.
    gate->Tick();
    EXPECT_EQ(routes.asked, 1);
    routes.target = &routes.other;
    gate->Tick();
    EXPECT_EQ(routes.asked, 2);
    // Leaving the station clears the hint at once and forgets the target.
    routes.manned = false;
    gate->Tick();
    EXPECT_EQ(gate->GetRouteHint(), JumpGate::NoHint);
    routes.manned = true;
    gate->Tick();
    // The target has not changed since the second count; the return of the crew alone causes the
    // third.
    EXPECT_EQ(routes.asked, 3);
    EXPECT_EQ(gate->GetRouteHint(), JumpGate::FastestAndSafest);
}

}  // namespace
