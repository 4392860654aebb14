// The navigation instructions on the player ship's queue, flown by the flight controller.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "game/flight/navigation/NavigationInstructionAlignToTransform.h"
#include "game/flight/navigation/NavigationInstructionAlignWithPositionStop.h"
#include "game/flight/navigation/NavigationInstructionAlignWithShip.h"
#include "game/flight/navigation/NavigationInstructionFlyInDirection.h"
#include "game/flight/navigation/NavigationInstructionOccupySlotBookedAlignment.h"
#include "game/flight/navigation/NavigationInstructionOrbit.h"
#include "game/flight/navigation/NavigationInstructionOrbitToAlignment.h"
#include "game/flight/navigation/NavigationInstructionReachPosition.h"
#include "game/flight/testing/FakeFlightServices.h"
#include "game/flight/testing/FlightTestWorld.h"

namespace {

using engine::Vector3;
using flight_test::FlightWorld;
using flight_test::kDt;

// The empty override makes the abstract base concrete. Tests place a point and queue the
// instructions themselves instead of sending the ship to it.
class Point : public NavigationObject {
public:
    void StartNavigateUsing(ShipSystems&) override {}
};

// It reports a constant velocity and heading whatever its transform does, so the tests need not
// move it.
class Escort : public engine::Component, public INavigationTargetShip {
public:
    Vector3 GetVelocity() const override { return {0, 0, 20}; }
    Vector3 GetForward() const override { return Vector3::Forward; }
};

// Catches NaN as well as infinity; a division by zero in the steering could leave either one in a
// vector.
bool IsFinite(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

class NavigationInstructionsTest : public ::testing::Test {
protected:
    NavigationInstructionsTest() { world.SeatPilot(); }

    // The game object owns the returned component, so the pointer is good only until a test
    // destroys that object.
    Point* MakePoint(const char* name, const Vector3& at) {
        Point* point = world.runtime.CreateGameObject(name)->AddComponent<Point>();
        point->GetTransform().SetPosition(at);
        return point;
    }
    // Ownership is shared with the queue. A test that keeps its own pointer can still question the
    // instruction after it has left the queue.
    void Queue(std::shared_ptr<NavigationInstructionBase> instruction) {
        world.navigation->AddInstruction(std::move(instruction), true);
    }
    // Tests use this for comparing addresses only: an instruction that has ended is recognised by
    // no longer being the head.
    InstructionBase* Head() const { return world.navigationRunner->GetCurrentInstruction(); }
    // The set that sampling instructions join while they run; tests look in it to see whether
    // sampling is on.
    static UpdateList::UpdateListSet& FixedSet() { return *UpdateList::GetSets().m_fixedUpdateList; }

    FlightWorld world;
    flight_test::FakeFlightServices services;
};

TEST_F(NavigationInstructionsTest, AlignToTransformMatchesTheVelocityAveragedOverThirtyFixedSteps) {
    Point* escort = MakePoint("Escort", {0, 0, 200});
    auto align = std::make_shared<NavigationInstructionAlignToTransform>(world.ship, escort, &escort->GetTransform());
    Queue(align);
    world.Step();
    ASSERT_TRUE(FixedSet().Contains(align.get())) << "begun: it samples each fixed step";
    const Vector3 velocity{0, 0, 30};
    auto move = [&](int steps) {
        for (int i = 0; i < steps; ++i) {
            // The escort moves by one step's worth of 30 units per second before each hand-made
            // tick, so each new sample should read 30 along z.
            escort->GetTransform().SetPosition(escort->GetTransform().GetPosition() + velocity * kDt);
            align->Tick();
        }
    };
    // Ten samples of 30 and twenty of zero average to (10 * 30 + 20 * 0) / 30 = 10.
    move(10);
    EXPECT_NEAR(align->GetAveragedVelocity().z, 10.0f, 1e-2f) << "20 of the 30 samples are still zero";
    // Thirty moving samples now fill the whole window: 30 * 30 / 30 = 30.
    move(20);
    EXPECT_NEAR(align->GetAveragedVelocity().z, 30.0f, 1e-2f);
    // Another full window at the same speed must leave the average alone. A sum that kept the old
    // samples would read 60 here.
    move(30);
    EXPECT_NEAR(align->GetAveragedVelocity().z, 30.0f, 1e-2f) << "old samples are overwritten";
    // Finishing is called directly to show that it takes the instruction off the fixed list. A
    // leftover entry would go on being ticked.
    align->DoFinish();
    EXPECT_FALSE(FixedSet().Contains(align.get()));
}

TEST_F(NavigationInstructionsTest, AFollowedObjectDestroyedMidAlignStopsTheSamplingAndEndsTheInstruction) {
    Point* escort = MakePoint("Escort", {0, 0, 200});
    auto align = std::make_shared<NavigationInstructionAlignToTransform>(world.ship, escort, &escort->GetTransform());
    Queue(align);
    // The instruction has to begin and join the fixed list before the escort goes, or the
    // destruction would not hit a running alignment.
    world.Step(3);
    ASSERT_EQ(Head(), align.get());
    world.runtime.DestroyImmediate(&escort->GetGameObject());
    // The fixed-step pass comes before any navigation step: the sample must not read the dead object.
    UpdateList::DoUpdate(FixedSet());
    // The entry must be gone after the fixed pass alone, so the instruction has to leave the set
    // while that same set is being updated.
    EXPECT_FALSE(FixedSet().Contains(align.get()));
    // Leaving the fixed list does not take the instruction off the queue; the runner needs a
    // navigation step to drop it.
    world.Step();
    EXPECT_NE(Head(), align.get());
    EXPECT_TRUE(IsFinite(world.Position()));
}

TEST_F(NavigationInstructionsTest, ASlotHolderBooksAtOnceKeepsPaceAndGivesTheSlotBackWhenCancelled) {
    Point* friendShip = MakePoint("Friend", {0, 0, 150});
    auto* booking = friendShip->GetGameObject().AddComponent<ShipAlignmentSlotBooking>();
    // A single alignment means a single slot, 40 to the side along x, so the booked count can only
    // be 0 or 1.
    booking->m_defaultAlignments = {{{40, 0, 0}, ShipAlignmentSlotBooking::ShipAlignmentHintType::Right}};
    booking->Start();
    auto occupy = std::make_shared<NavigationInstructionOccupySlotBookedAlignment>(world.ship, friendShip, booking);
    ASSERT_NE(occupy->GetBookedAlignment(), nullptr);
    // The slot is taken in the constructor, before the instruction is queued, so nobody else can
    // book it while the instruction waits.
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 1);
    Queue(occupy);
    for (int i = 0; i < 30 * 8; ++i) {
        // The friend moves ahead of every ship step at 10 units per second, so a ship that merely
        // flew to the slot's first place would fall behind.
        friendShip->GetTransform().SetPosition(friendShip->GetTransform().GetPosition() + Vector3{0, 0, 10} * kDt);
        world.Step();
    }
    EXPECT_EQ(Head(), occupy.get());
    // The offset is added in world axes, which matches the friend's own frame because nothing in
    // this test turns the friend.
    const Vector3 slot = friendShip->GetTransform().GetPosition() + Vector3{40, 0, 0};
    EXPECT_LT(Vector3::Distance(world.Position(), slot), 60.0f) << "beside the friend, not where it started";
    world.navigation->ClearAll();
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 0);
    // The instruction's own pointer is cleared along with the count, so it no longer refers to a
    // slot that another ship may book.
    EXPECT_EQ(occupy->GetBookedAlignment(), nullptr);
}

TEST_F(NavigationInstructionsTest, ASlotHolderWithoutAFreeSlotEndsAtOnceAndGivesNothingBack) {
    Point* friendShip = MakePoint("Friend", {0, 0, 150});
    auto* booking = friendShip->GetGameObject().AddComponent<ShipAlignmentSlotBooking>();
    booking->m_defaultAlignments = {{{40, 0, 0}, ShipAlignmentSlotBooking::ShipAlignmentHintType::Right}};
    booking->Start();
    // The test takes the only slot itself, so the instruction built next finds none free.
    ShipAlignmentSlotBooking::ShipAlignment* taken = booking->BookShipAlignment();
    ASSERT_NE(taken, nullptr);
    auto occupy = std::make_shared<NavigationInstructionOccupySlotBookedAlignment>(world.ship, friendShip, booking);
    Queue(occupy);
    world.Step();
    EXPECT_NE(Head(), occupy.get());
    // Giving back a slot it never held would bring this count down to 0.
    EXPECT_EQ(booking->GetCurrentlyBookedAligns(), 1) << "the other holder keeps its slot";
}

TEST_F(NavigationInstructionsTest, ASlotHolderInAStepOfNoTimeMatchesNoVelocity) {
    Point* friendShip = MakePoint("Friend", {0, 0, 150});
    auto* booking = friendShip->GetGameObject().AddComponent<ShipAlignmentSlotBooking>();
    booking->m_defaultAlignments = {{{40, 0, 0}, ShipAlignmentSlotBooking::ShipAlignmentHintType::Right}};
    booking->Start();
    Queue(std::make_shared<NavigationInstructionOccupySlotBookedAlignment>(world.ship, friendShip, booking));
    // A velocity worked out as distance over frame time would divide by zero in this step.
    world.runtime.GetTime().deltaTime = 0.0;
    world.Step();
    world.runtime.GetTime().deltaTime = kDt;
    // Normal steps follow because NaN spreads through later sums. A bad velocity from the empty
    // step would show in the position or the model's velocity by now.
    world.Step(10);
    EXPECT_TRUE(IsFinite(world.Position()));
    EXPECT_TRUE(IsFinite(world.model->GetVelocity()));
}

// One instruction alone on the queue, and whether it ends on its first step.
struct FirstStepCase {
    // Used as the test's suffix, so gtest needs it unique and free of spaces and punctuation.
    const char* name;
    // A factory rather than a finished instruction, because the cases are listed before any world
    // or ship exists.
    std::function<std::shared_ptr<NavigationInstructionBase>(FlightWorld&, NavigationObject*)> make;
    bool endsAtOnce;
};

class FirstStepTest : public ::testing::TestWithParam<FirstStepCase> {};

TEST_P(FirstStepTest, EndsOnItsFirstStepOnlyWhenItsGoalIsMet) {
    FlightWorld world;
    flight_test::FakeFlightServices services;
    world.SeatPilot();
    Point* point = world.runtime.CreateGameObject("Point")->AddComponent<Point>();
    point->GetTransform().SetPosition({0, 0, 100});
    auto instruction = GetParam().make(world, point);
    world.navigation->AddInstruction(instruction, true);
    world.Step();
    // A head other than the instruction means it has ended. Comparing that with the expected flag
    // checks both ways: ending too early fails as much as not ending.
    EXPECT_EQ(world.navigationRunner->GetCurrentInstruction() != instruction.get(), GetParam().endsAtOnce);
}

// The target gets an object of its own, so the place to reach is set by the case and not by the
// shared point at z = 100.
std::shared_ptr<NavigationInstructionBase> Reach(FlightWorld& w, NavigationObject* p, const Vector3& at) {
    engine::Transform& target = w.runtime.CreateGameObject("Target")->GetTransform();
    target.SetPosition(at);
    return std::make_shared<NavigationInstructionReachPosition>(w.ship, p, &target);
}

INSTANTIATE_TEST_SUITE_P(
    NavigationInstructions, FirstStepTest,
    ::testing::Values(FirstStepCase{"FlyInDirectionForNoTime",
                                    [](FlightWorld& w, NavigationObject*) {
                                        // With a duration of zero the time is already up when the
                                        // first step is flown.
                                        return std::make_shared<NavigationInstructionFlyInDirection>(
                                            w.ship, Vector3::Right, 0.0f);
                                    },
                                    true},
                      FirstStepCase{"FlyInDirectionForAWhile",
                                    [](FlightWorld& w, NavigationObject*) {
                                        return std::make_shared<NavigationInstructionFlyInDirection>(
                                            w.ship, Vector3::Right, 15.0f);
                                    },
                                    false},
                      FirstStepCase{"ReachAPointAlreadyNear",
                                    [](FlightWorld& w, NavigationObject* p) {
                                        return Reach(w, p, {0, 0, 20});
                                    },
                                    true},
                      FirstStepCase{"ReachAPointFarOff",
                                    [](FlightWorld& w, NavigationObject* p) {
                                        return Reach(w, p, {0, 0, 500});
                                    },
                                    false},
                      FirstStepCase{"StopAtAPointAlreadyThere",
                                    [](FlightWorld& w, NavigationObject* p) {
                                        return std::make_shared<NavigationInstructionAlignWithPositionStop>(
                                            w.ship, p, Vector3{0, 0, 5}, Vector3::Zero, false);
                                    },
                                    true},
                      FirstStepCase{"OrbitToNoAlignmentFromInside",
                                    [](FlightWorld& w, NavigationObject* p) {
                                        // The ship is 100 from the point, already inside the inner
                                        // bound of 110. With no bearings listed nothing is left to
                                        // wait for.
                                        return std::make_shared<NavigationInstructionOrbitToAlignment>(
                                            w.ship, p, 110.0f, 190.0f, std::vector<Vector3>{});
                                    },
                                    true},
                      FirstStepCase{"OrbitToNoAlignmentFromOutside",
                                    [](FlightWorld& w, NavigationObject* p) {
                                        // Here the same 100 lies beyond the outer bound of 60, so
                                        // the ship must close in first even though no bearing is
                                        // asked for.
                                        return std::make_shared<NavigationInstructionOrbitToAlignment>(
                                            w.ship, p, 20.0f, 60.0f, std::vector<Vector3>{});
                                    },
                                    false},
                      // The ship lies behind the point (toward -z): the bearing from the ship to the point is +z.
                      FirstStepCase{"OrbitToTheBearingItIsOn",
                                    [](FlightWorld& w, NavigationObject* p) {
                                        // One matching bearing is enough: +x does not fit, but +z
                                        // is the one the ship is on.
                                        return std::make_shared<NavigationInstructionOrbitToAlignment>(
                                            w.ship, p, 110.0f, 190.0f, std::vector<Vector3>{{1, 0, 0}, {0, 0, 1}});
                                    },
                                    true},
                      FirstStepCase{"OrbitToAnotherBearing",
                                    [](FlightWorld& w, NavigationObject* p) {
                                        // The distance is the same as in the case before, but +x
                                        // is 90 degrees from the present bearing, so the ship has
                                        // to circle on.
                                        return std::make_shared<NavigationInstructionOrbitToAlignment>(
                                            w.ship, p, 110.0f, 190.0f, std::vector<Vector3>{{1, 0, 0}});
                                    },
                                    false},
                      FirstStepCase{"OrbitNeverEnds",
                                    [](FlightWorld& w, NavigationObject* p) {
                                        // A plain orbit has no bearing to reach, so being at the
                                        // inner edge of its band, 100 from the point, does not end
                                        // it.
                                        return std::make_shared<NavigationInstructionOrbit>(w.ship, p, 100.0f, 200.0f,
                                                                                            true);
                                    },
                                    false}),
    [](const ::testing::TestParamInfo<FirstStepCase>& info) { return std::string(info.param.name); });

TEST_F(NavigationInstructionsTest, AlignWithShipEndsWithItsShipOrWithoutOneWithItsPoint) {
    Point* point = MakePoint("Point", {0, 0, 100});
    engine::GameObject* escortObject = world.runtime.CreateGameObject("Escort");
    Escort* escort = escortObject->AddComponent<Escort>();
    // The station hangs under the escort's object, which outlives the escort component destroyed
    // later.
    engine::Transform& station = world.runtime.CreateGameObject("Station", nullptr, escortObject)->GetTransform();
    auto withShip = std::make_shared<NavigationInstructionAlignWithShip>(world.ship, point, &station, escort);
    Queue(withShip);
    world.Step(5);
    ASSERT_EQ(Head(), withShip.get());
    // The ship goes, its station point stays: the alignment is over.
    engine::Transform& keptStation = world.runtime.CreateGameObject("KeptStation")->GetTransform();
    // Null from the start means there is no ship to follow, which must not be confused with a ship
    // that was given and has since gone.
    auto noShip = std::make_shared<NavigationInstructionAlignWithShip>(world.ship, point, &keptStation, nullptr);
    // Only the component is destroyed. The station's transform is still there, so the instruction
    // can end only by noticing that its ship is gone.
    world.runtime.DestroyImmediate(escort);
    world.Step();
    EXPECT_NE(Head(), withShip.get());

    Queue(noShip);
    world.Step(5);
    EXPECT_EQ(Head(), noShip.get()) << "without a ship it follows the point alone";
    // With no ship to watch, losing the followed transform is what has to end this one.
    world.runtime.DestroyImmediate(&keptStation.GetGameObject());
    world.Step();
    EXPECT_NE(Head(), noShip.get());
}

}  // namespace
