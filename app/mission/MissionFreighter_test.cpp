// The freighter convoy as shipped (C02_M07): a freighter leaves Haven with the ship, crosses Orrin
// Reach and docks at Cinder Veil. Out of the player's sight it is simulated and harassed; in the
// player's area it flies to the gate, waits its turn, lines up, charges and jumps.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/frame/FlashManager.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/freighters/FreighterEnemySpawner.h"
#include "game/missions/freighters/FreighterInstructions.h"
#include "game/missions/freighters/FreighterObjectives.h"
#include "game/missions/freighters/FreighterRouteInstructions.h"
#include "game/missions/freighters/FreighterWorld.h"
#include "game/missions/freighters/MissionEventActionFreighterArrive.h"
#include "game/missions/freighters/NonPlayerShipDockingStation.h"
#include "game/missions/freighters/NonPlayerShipFreighterBehaviour.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/objectives/MissionObjective.h"

namespace {

using engine::Vector3;

// Steps a headless mission and checks the freighter's instruction runner, route planner and
// objectives as it goes. SetUp looks these up and takes the route's three areas from the mission
// and the planner's path. Tests that begin mid-route place the freighter with PutOnRoute; where an
// instruction has to be started afresh, Restart queues it. Time passes through Seconds or through
// frame loops with an upper bound that stop once the awaited state is reached, so an ASSERT after
// such a loop tells success from running out of frames. Each test ends by requiring an empty error
// log.
class MissionFreighter : public HeadlessMissionFixture {
protected:
    MissionFreighter() : HeadlessMissionFixture("veltranix-freighter") {}

    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M07"));
        freighter = runtime.FindObjectOfType<NonPlayerShipFreighterBehaviour>();
        ASSERT_NE(freighter, nullptr);
        planner = freighter->GetRoutePlanner();
        ASSERT_NE(planner, nullptr);
        defend = runtime.FindObjectOfType<MissionObjectiveDefendFreighter>();
        escort = runtime.FindObjectOfType<MissionObjectiveEscortFreighter>();
        ASSERT_NE(defend, nullptr);
        ASSERT_NE(escort, nullptr);
        const MissionData* mission = MissionManager::Instance()->GetCurrentMission();
        haven = mission->GetStartArea();
        cinder = mission->GetTargetArea();
        // Also guards the index below: the middle area is known only from the planner's path,
        // while the two ends come from the mission.
        ASSERT_EQ(planner->GetPath().size(), 3u) << "the escort gives the route on enable";
        orrin = planner->GetPath()[1];
    }
    // The extra frame lets the mission run once in the new area before a test looks at it.
    void JumpTo(AreaData* area) {
        AreaManager::Instance()->JumpToArea(area);
        runtime.Step(kFrame);
    }
    engine::Transform& Ship() { return FreighterWorld::ShipTransform(*freighter); }
    // Puts the freighter into `index` of its route, in that area's hierarchy, at `position`.
    void PutOnRoute(int index, const Vector3& position) {
        // The route is set again first so that the moves count from its start: index 2 takes two
        // moves, from Haven through Orrin Reach to Cinder Veil.
        planner->SetPath(planner->GetPath());
        for (int i = 0; i < index; ++i) planner->MoveToNextArea();
        AreaData* area = planner->GetCurrentArea();
        // The planner, the tracker and the hierarchy each hold the freighter's area, so all three
        // are changed together. The position comes last, so that it is applied under the new
        // parent.
        freighter->GetObjectTracker()->SetCurrentAreaData(area);
        FreighterWorld::MoveIntoArea(*freighter, area);
        Ship().SetPosition(position);
    }
    void Restart(FreighterInstructionBase* first) {
        freighter->GetInstructionRunner()->QueueAction(first->AsQueued(), true);
    }
    // The route's instructions are components of the freighter itself, which is why the pointer
    // found here can be compared with the runner's current instruction.
    template <class T>
    T* Step() const {
        return freighter->GetComponent<T>();
    }
    // Counts over the whole log so far, not since the last call, so an unchanged number after a
    // second attempt means that nothing was added.
    int Warnings(const std::string& part) const {
        int n = 0;
        for (const engine::LogLine& line : log.GetLines())
            if (line.level == engine::LogLevel::Warning && line.message.find(part) != std::string::npos) ++n;
        return n;
    }
    // Compares addresses: this very alert object must be listed, not merely one with the same
    // content.
    static bool Registered(const EventAlertController::ActiveEventAlert* alert) {
        const auto& list = EventAlertController::Instance()->GetActiveAlerts();
        return std::find(list.begin(), list.end(), alert) != list.end();
    }

    NonPlayerShipFreighterBehaviour* freighter = nullptr;
    FreighterInstructionRoutePlanner* planner = nullptr;
    MissionObjectiveDefendFreighter* defend = nullptr;
    MissionObjectiveEscortFreighter* escort = nullptr;
    AreaData* haven = nullptr;
    AreaData* orrin = nullptr;
    AreaData* cinder = nullptr;
};

TEST_F(MissionFreighter, TheConvoyWaitsAtTheBaseUntilTakeOffItsObjectivesListedAndNoErrorLogged) {
    EXPECT_TRUE(FreighterWorld::SameArea(freighter->GetCurrentArea(), haven));
    EXPECT_EQ(planner->GetCurrentAreaIndex(), 0);
    EXPECT_EQ(freighter->GetInstructionRunner()->GetCurrentInstruction(),
              static_cast<InstructionBase*>(Step<FreighterInstructionOrbitBase>()))
        << "it circles the base before the first take-off";
    // Checked again after a second of frames, to show that circling lasts and is not just the
    // state of the first frame.
    Seconds(1.0f);
    EXPECT_EQ(freighter->GetInstructionRunner()->GetCurrentInstruction(),
              static_cast<InstructionBase*>(Step<FreighterInstructionOrbitBase>()));
    EXPECT_EQ(defend->GetOpenTasks(), 1) << "the escort is open";
    EXPECT_EQ(defend->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    EXPECT_EQ(escort->GetCurrentObjectiveState(), MissionObjectiveState::InProgress);
    EXPECT_TRUE(FreighterWorld::SameArea(escort->GetAssociatedArea(), cinder));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The player stays at Haven while the freighter, halfway across Orrin Reach, is simulated: a
// quarter of its top speed from where it was, two waves at 20 s and 40 s, the red alert, the hull
// worn at its damage per second, and the pleas for help.
TEST_F(MissionFreighter, AheadOfThePlayerItResumesHalfwayUnderTwoWavesTheAlertDamageAndSpeech) {
    // Gate takes the area the gate stands in, then the neighbour it leads to. Both gates here
    // stand in Orrin Reach: the freighter enters by the one towards Haven and leaves by the one
    // towards Cinder Veil.
    HyperspaceWaypoint* in = FreighterWorld::Gate(orrin, haven);
    HyperspaceWaypoint* out = FreighterWorld::Gate(orrin, cinder);
    ASSERT_NE(in, nullptr);
    ASSERT_NE(out, nullptr);
    PutOnRoute(1, {});
    // The progress, not the position passed above, decides where the crossing resumes: 0.5 is the
    // midpoint between the two gate positions compared below.
    planner->SetCurrentAreaProgress(0.5f);
    // The planner is itself an instruction. Once queued, it hands over to the one that suits where
    // the freighter and the player are, and two frames are enough for that.
    Restart(planner);
    runtime.Step(kFrame);
    runtime.Step(kFrame);
    auto* ahead = Step<FreighterInstructionUpdateAheadOfPlayer>();
    ASSERT_EQ(freighter->GetInstructionRunner()->GetCurrentInstruction(), static_cast<InstructionBase*>(ahead));
    const Vector3 start = FreighterWorld::PastSpawn(*in);
    const Vector3 end = FreighterWorld::SpawnPosition(*out);
    EXPECT_LT(Vector3::Distance(ahead->GetInitialPosition(), (start + end) * 0.5f), 0.01f);
    // Half the crossing is left, flown at 0.25 * 60 = 15 units per second. With 3000 units between
    // the two points, that would be 1500 / 15 = 100 s.
    EXPECT_NEAR(ahead->GetTimeToNextGate(), Vector3::Distance(start, end) * 0.5f / (0.25f * 60.0f), 0.01f);
    // The hidden hierarchy makes the freighter inactive too, yet its instruction keeps running, as
    // the progress checked at the end shows.
    EXPECT_FALSE(freighter->GetGameObject().IsActiveInHierarchy()) << "Orrin Reach is hidden";

    auto* spawner = Step<FreighterEnemySpawner>();
    DamageableFighterShipHull* hull = freighter->GetHullHealth();
    const float full = hull->GetCurrentHealth();
    // Stops just short of the first wave at 20 s. The next second crosses that mark, so the two
    // sets of checks pin the wave's time from both sides.
    Seconds(19.5f);
    EXPECT_EQ(spawner->GetNumberOfSpawns(), 0);
    EXPECT_EQ(hull->GetCurrentHealth(), full) << "no damage before the first wave";
    EXPECT_FALSE(Registered(spawner->GetAlert()));
    Seconds(1.0f);
    EXPECT_EQ(spawner->GetNumberOfSpawns(), 1);
    EXPECT_TRUE(Registered(spawner->GetAlert()));
    EXPECT_EQ(spawner->GetRequestsCreated().size(), 1u) << "the first line comes with the first wave";
    engine::GameObject* orrinHierarchy = AreaManager::Instance()->GetSpawningHierarchy(orrin, true);
    // Taken after the first wave has spawned, so that any growth seen later comes on top of it.
    const size_t wave = orrinHierarchy->GetTransform().GetChildCount();
    Seconds(20.0f);
    EXPECT_EQ(spawner->GetNumberOfSpawns(), 2);
    EXPECT_GT(orrinHierarchy->GetTransform().GetChildCount(), wave) << "the second wave came in Orrin Reach";
    EXPECT_EQ(spawner->GetRequestsCreated().size(), 2u) << "one line every 20 s";
    // Damage starts with the first wave at 20 s and the clock now stands at about 40.5 s, so 6 per
    // second over 20.5 s gives 123. The tolerance of 6 is one second's worth.
    EXPECT_NEAR(full - hull->GetCurrentHealth(), 6.0f * 20.5f, 6.0f);
    EXPECT_GT(planner->GetCurrentAreaProgress(), 0.5f);
    EXPECT_TRUE(FreighterWorld::SameArea(freighter->GetCurrentArea(), orrin));
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The player is with the freighter at Haven: it flies to the gate, waits while another ship holds
// the gate, lines up within 5 facing the gate, charges at the rate for no enemies, jumps and comes
// out 100 past the arrival gate in Orrin Reach, which opens.
TEST_F(MissionFreighter, WithThePlayerItWaitsItsTurnAlignsChargesJumpsAndArrivesPastTheGate) {
    HyperspaceWaypoint* gate = FreighterWorld::Gate(haven, orrin);
    ASSERT_NE(gate, nullptr);
    JumpGate* flight = FreighterWorld::FlightGate(gate);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    // Booked straight into the gate's queue to stand in for another ship. It has to happen before
    // the freighter gets near, so that this request is ahead of the freighter's own.
    std::shared_ptr<HyperspaceRequest> other = flight->GetQueue().BookWaypoint();
    const Vector3 at = gate->GetTransform().GetPosition();
    // Moves the freighter along the line it is already on to 330 from the gate. That is outside
    // the 300 at which it hands over to the jump, so about 30 units are left to fly and the
    // handover itself is tested.
    Ship().SetPosition(at + (Ship().GetPosition() - at).Normalized() * 330.0f);
    auto* navigate = Step<FreighterInstructionNavigateToHyperspaceWaypoint>();
    auto* jump = Step<FreighterInstructionHyperjump>();
    InstructionRunner* runner = freighter->GetInstructionRunner();
    for (int frame = 0; frame < 30 * 10 && runner->GetCurrentInstruction() != jump; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(runner->GetCurrentInstruction(), static_cast<InstructionBase*>(jump));
    // The 5 on top is slack around the handover distance.
    EXPECT_LT(Vector3::Distance(Ship().GetPosition(), at), 300.0f + 5.0f);
    EXPECT_EQ(jump->GetCurrentWaypoint(), gate);
    (void)navigate;
    Seconds(2.0f);
    EXPECT_EQ(jump->GetState(), FreighterInstructionHyperjump::State::WaitingInQueue) << "another ship holds the gate";
    // The cancellation comes before UpdateQueue, so that this pass over the queue already sees the
    // released request and the freighter's turn can come.
    other->SignalCancelled();
    flight->GetQueue().UpdateQueue();
    for (int frame = 0; frame < 30 * 20 && jump->GetState() != FreighterInstructionHyperjump::State::Charging; ++frame)
        runtime.Step(kFrame);
    ASSERT_EQ(jump->GetState(), FreighterInstructionHyperjump::State::Charging);
    const JumpGate* g = flight;
    const Vector3 enter = g->GetShipLocatorEnterHyperspace()->GetPosition();
    EXPECT_LE(Vector3::Distance(Ship().GetPosition(), enter), 5.0f + 2.0f);
    // Both vectors have length 1, so the dot product is the cosine of the angle between them:
    // above 0.85 means within about 32 degrees of the gate's direction.
    EXPECT_GT(Vector3::Dot(Ship().GetForward(), flight->GetForwardDirection().Normalized()), 0.85f);
    EXPECT_TRUE(Registered(jump->GetAlert()));
    EXPECT_FLOAT_EQ(jump->GetChargeRate(), 0.25f) << "no enemies: the maximum rate";
    Seconds(2.0f);
    // 2 s at 0.25 per second make 0.5, and a full charge takes 4 s. The tolerance of 0.05 equals
    // 0.2 s of charging, the same slack as the timer gets below.
    EXPECT_NEAR(jump->GetChargeProgress(), 0.5f, 0.05f);
    EXPECT_NEAR(jump->GetAlert()->m_timer, 2.0f, 0.2f);
    EXPECT_EQ(jump->GetAlert()->m_progress, jump->GetChargeProgress());
    // Stops on the first frame in which the area has changed, so the position, progress and gate
    // checks below see the arrival before the crossing has carried the ship far.
    for (int frame = 0; frame < 30 * 10 && FreighterWorld::SameArea(freighter->GetCurrentArea(), haven); ++frame)
        runtime.Step(kFrame);
    ASSERT_TRUE(FreighterWorld::SameArea(freighter->GetCurrentArea(), orrin));
    EXPECT_FALSE(Registered(jump->GetAlert()));
    HyperspaceWaypoint* back = FreighterWorld::Gate(orrin, haven);
    EXPECT_LT(Vector3::Distance(Ship().GetPosition(), FreighterWorld::PastSpawn(*back)), 2.0f)
        << "the simulated crossing of Orrin Reach starts there";
    // The arrival gate's forward points back towards Haven, so a ship coming out of it faces the
    // opposite way, hence the minus sign.
    EXPECT_GT(Vector3::Dot(Ship().GetForward(), -FreighterWorld::Forward(*back).Normalized()), 0.99f);
    EXPECT_EQ(FreighterWorld::FlightGate(back)->GetState(), JumpGate::State::Charged) << "the arrival gate opens";
    EXPECT_EQ(planner->GetCurrentAreaIndex(), 1);
    EXPECT_EQ(planner->GetCurrentAreaProgress(), 0.0f);
    EXPECT_EQ(Ship().GetParent(), &AreaManager::Instance()->GetSpawningHierarchy(orrin, true)->GetTransform());
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// At Cinder Veil with the ship there, the escort has the freighter dock: drawn in, parented at the
// berth, the clamps close and the escort completes; the defend objective's tasks all close.
TEST_F(MissionFreighter, AtItsDestinationTheFreighterDocksAndTheEscortCompletes) {
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    // The player has to be at Cinder Veil before the freighter is put there, since a freighter
    // away from the player is simulated instead of docking in view.
    JumpTo(cinder);
    auto* station = runtime.FindObjectOfType<NonPlayerShipDockingStation>();
    ASSERT_NE(station, nullptr);
    engine::Transform* berth = station->GetParentTransform();
    // 30 units behind the berth on its own axis, and turned the same way below, so the approach is
    // a straight line forward.
    PutOnRoute(2, berth->GetPosition() - berth->GetForward() * 30.0f);
    Ship().SetRotation(engine::Quaternion::LookRotation(berth->GetForward()));
    // Index 2 is the last of the route's three areas, which is what counts as arrived.
    ASSERT_TRUE(freighter->HasArrived());
    int docked = 0;
    auto* dock = Step<FreighterInstructionDockWithStation>();
    // Subscribed before the first frame so that the event cannot be missed, and counted rather
    // than flagged so that the check a second later would notice it firing twice.
    dock->OnDockingComplete.Subscribe([&] { ++docked; });
    // No Restart is needed here: one frame is enough for the runner to be on the docking
    // instruction.
    runtime.Step(kFrame);
    EXPECT_EQ(freighter->GetInstructionRunner()->GetCurrentInstruction(), static_cast<InstructionBase*>(dock));
    for (int frame = 0; frame < 30 * 30 && !docked; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(docked, 1);
    EXPECT_EQ(Ship().GetParent(), berth);
    // The berth is now the parent, so a local position near zero means that the ship sits exactly
    // on it.
    EXPECT_LT(Ship().GetLocalPosition().Magnitude(), 0.01f);
    EXPECT_EQ(escort->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_EQ(defend->GetOpenTasks(), 0);
    EXPECT_EQ(defend->GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    Seconds(1.0f);
    EXPECT_EQ(docked, 1) << "the completion fires once";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// Its hull destroyed, the freighter stops whatever it did, tumbles, explodes and is removed; both
// freighter objectives fail.
TEST_F(MissionFreighter, ADestroyedFreighterTumblesExplodesAndFailsItsObjectives) {
    // The raw `freighter` pointer cannot tell that its object is gone and must not be used after
    // the removal. The handle can be asked, and turns false.
    engine::Handle<NonPlayerShipFreighterBehaviour> alive(freighter);
    auto* destroy = Step<FreighterInstructionDestroySelfFreighter>();
    freighter->GetHullHealth()->ForceDestroy();
    runtime.Step(kFrame);
    EXPECT_EQ(freighter->GetInstructionRunner()->GetCurrentInstruction(), static_cast<InstructionBase*>(destroy));
    const engine::Quaternion before = Ship().GetRotation();
    Seconds(1.0f);
    // For unit quaternions the dot product is the cosine of half the angle between them, so below
    // 0.999 means a turn of more than about 5 degrees. The absolute value is needed because q and
    // -q are the same rotation.
    EXPECT_LT(std::fabs(engine::Quaternion::Dot(before, Ship().GetRotation())), 0.999f) << "it tumbles";
    auto* flashes = freighter->GetComponent<FlashManager>();
    ASSERT_NE(flashes, nullptr);
    // The flash is looked for about 1.2 s after the destruction, while the freighter still exists.
    // The 2.3 s that follow bring the total to about 3.5 s, past its removal.
    Seconds(0.2f);
    EXPECT_EQ(flashes->GetActiveCount(), 1u) << "it flashes before it explodes";
    Seconds(2.3f);
    EXPECT_FALSE(alive) << "removed after its delay";
    EXPECT_EQ(defend->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
    EXPECT_EQ(escort->GetCurrentObjectiveState(), MissionObjectiveState::Failed);
    // The objective outlives the freighter and must still answer for its health once the ship is
    // gone.
    EXPECT_EQ(defend->GetHealthBar(), 0.0f);
    // Runs on without the freighter, so that an error logged by something still reaching for it
    // would show in the check below.
    Seconds(0.5f);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// A route through areas without gates between them, and a freighter without a route: warnings,
// an arrival at the area's centre, and no crash.
TEST_F(MissionFreighter, AFreighterWithoutARouteAndARouteWithoutReturnGatesKeepGoingWithWarnings) {
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    JumpTo(cinder);
    InstructionRunner* runner = freighter->GetInstructionRunner();
    planner->SetPath({});
    // Drops whatever the freighter was doing, so that it has to pick an instruction again and
    // meets the empty route.
    runner->CancelAll();
    Seconds(1.0f);
    // An empty route must not count as one whose last area has been reached, or the freighter
    // would try to dock.
    EXPECT_FALSE(freighter->HasArrived());
    EXPECT_EQ(Warnings("has no route"), 1) << "logged once";
    EXPECT_EQ(runner->GetCurrentInstruction(), static_cast<InstructionBase*>(Step<FreighterInstructionOrbitBase>()));
    // Asks for the update directly, on top of the one the frames bring. The count below must still
    // be 1, so the warning is not repeated.
    freighter->DoDifferentAreaUpdate();
    Seconds(0.5f);
    EXPECT_EQ(Warnings("has no route"), 1);

    // The new route starts at Haven while the player is at Cinder Veil, which puts the freighter
    // one area behind.
    planner->SetPath({haven, cinder});  // not neighbours: no gate either way
    Restart(planner);
    Seconds(0.5f);
    EXPECT_EQ(runner->GetCurrentInstruction(),
              static_cast<InstructionBase*>(Step<FreighterInstructionHyperjumpArrive>()))
        << "behind the player with no gate to fly to, it catches up at once";
    Seconds(11.0f);
    EXPECT_TRUE(FreighterWorld::SameArea(freighter->GetCurrentArea(), cinder));
    EXPECT_EQ(planner->GetCurrentAreaIndex(), 1);
    // With no gate back there is no gate position to come out at, so the area's centre is the
    // reference, with room of 40 around it.
    EXPECT_LT(Vector3::Distance(Ship().GetPosition(), FreighterWorld::AreaCentre(cinder)), 40.0f);
    EXPECT_GE(Warnings("has no gate back"), 1);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

// The dock's tender, outside any route: a little after the ship first reaches Cinder Veil it jumps
// in through the gate from Orrin Reach and comes out past it; a while later it flies back to that
// gate, jumps without charging and is gone from the mission.
TEST_F(MissionFreighter, AtCinderVeilTheDocksTenderJumpsInAndLaterJumpsOutTheWayItCame) {
    std::vector<NonPlayerShipFreighterBehaviour*> all;
    // The flag makes the search take in inactive objects, as the tender is hidden at this point.
    // It has the same behaviour class as the convoy's freighter, so only the name tells the two
    // apart.
    runtime.FindObjectsOfType(all, true);
    NonPlayerShipFreighterBehaviour* tender = nullptr;
    for (NonPlayerShipFreighterBehaviour* f : all)
        if (f->GetGameObject().GetName() == "Tender") tender = f;
    ASSERT_NE(tender, nullptr);
    auto* arrive = tender->GetComponent<FreighterInstructionHyperjumpArriveStandalone>();
    auto* leave = tender->GetComponent<FreighterInstructionHyperjumpFakeStandalone>();
    ASSERT_NE(arrive, nullptr);
    ASSERT_NE(leave, nullptr);
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    JumpTo(cinder);
    EXPECT_FALSE(tender->GetGameObject().IsActiveInHierarchy()) << "hidden until it jumps in";
    // Still hidden at 6 s and present at 9 s: the two checks bracket the moment at which the
    // tender jumps in.
    Seconds(6.0f);
    EXPECT_FALSE(tender->GetGameObject().IsActiveInHierarchy());
    Seconds(3.0f);
    ASSERT_TRUE(tender->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(arrive->IsRunning());
    // Waits for the arrival to finish, because the tender's position past the gate is only checked
    // once that instruction has stopped running.
    for (int frame = 0; frame < 30 * 15 && arrive->IsRunning(); ++frame) runtime.Step(kFrame);
    ASSERT_FALSE(arrive->IsRunning());
    HyperspaceWaypoint* gate = FreighterWorld::Gate(cinder, orrin);
    ASSERT_NE(gate, nullptr);
    EXPECT_LT(Vector3::Distance(FreighterWorld::ShipTransform(*tender).GetPosition(), FreighterWorld::PastSpawn(*gate)),
              2.0f)
        << "it comes out 100 past the gate from Orrin Reach";
    EXPECT_TRUE(FreighterWorld::SameArea(tender->GetCurrentArea(), cinder));
    EXPECT_TRUE(tender->IsManualMode());
    EXPECT_EQ(defend->GetOpenTasks(), 1) << "the tender is no task of the convoy";

    // Remembers that the jump state was passed. The loop ends when the tender has become inactive,
    // so looking at the state only afterwards could miss it.
    int jumped = 0;
    for (int frame = 0; frame < 30 * 45 && tender->GetGameObject().IsActiveInHierarchy(); ++frame) {
        runtime.Step(kFrame);
        if (leave->GetState() == FreighterInstructionHyperjumpFakeStandalone::State::Jumping) jumped = 1;
    }
    EXPECT_EQ(jumped, 1) << "it leaves by the jump";
    EXPECT_FALSE(tender->GetGameObject().IsActiveInHierarchy()) << "gone from the mission";
    EXPECT_EQ(leave->GetCurrentWaypoint(), gate) << "back the way it came";
    // A gate left charging would mean that the tender went without giving it up.
    EXPECT_NE(FreighterWorld::FlightGate(gate)->GetState(), JumpGate::State::Charging) << "the gate is released";
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
