/*
 * Tests the docking flight, the docking decision and the list of boarders against a small world.
 * The fixture builds a player ship at the origin with its booking, soft collider and motion
 * control, and publishes it through a hub, where the instructions look it up. Each test then adds
 * a ship, queues an instruction on its runner, and either updates that runner once or steps whole
 * frames. Results are read from the booking, the truces, the runner's queue and a count of docking
 * events.
 */
#include "game/combat/npc/NonPlayerShipDockingInstructions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/content/ContentLibrary.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/npc/NonPlayerShipBoardingInstructions.h"
#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using engine::Vector3;
using npc_test::Fighter;
using Type = ShipAlignmentSlotBooking::ShipAlignmentHintType;

// Stands in for the game's ship spawner: it hands the hub whichever ship the fixture has put in
// it.
class ShipSource : public engine::Component, public PlayerShipSource {
public:
    ShipSystems* GetShipSystems() const override { return ship; }
    ShipSystems* ship = nullptr;
};

// The player ship at the origin heading +z, in normal flight, with a cargo-bay dock and one side
// slot, reached through the hub as the game reaches it; one docking ship driven by hand.
class DockingShips : public ::testing::Test {
protected:
    // Has to equal the default of m_minimumTimeBeforeClose, because no test sets that field.
    static constexpr float kHoldTime = 10.0f;
    // A lies 60 behind D at the same height, so the closing path runs straight along +z. The
    // distance is more than the closing radius of 45, so a ship at A is not yet near D.
    static inline const Vector3 kA{0.0f, -18.0f, -60.0f};
    static inline const Vector3 kD{0.0f, -18.0f, 0.0f};

    DockingShips() {
        // A fixed seed makes the random draws the same in every run.
        engine::SharedRandom::InitState(11);
        engine::GameObject& player = world.playerRecord->GetGameObject();
        systems = player.AddComponent<ShipSystems>();
        // A motion model to hold station on: the docking ship blends into its frame.
        auto* model = player.AddComponent<GenericShipMotionController>();
        model->m_maxSpeed = 60.0f;
        world.playerRecord->m_movementController = model;
        booking = player.AddComponent<ShipAlignmentSlotBooking>();
        // With two slots in all, the free count tells the state: 2 when nothing is booked, 1 when
        // the dock is taken.
        booking->m_defaultAlignments = {{kD, Type::CargoBayDock}, {{45.0f, 0.0f, 0.0f}, Type::Right}};
        systems->m_alignmentBooking = booking;
        playerSoft = world.runtime.CreateGameObject("PlayerSoft", nullptr, &player)->AddComponent<SoftCollider>();
        systems->m_softCollider = playerSoft;
        flight = world.runtime.CreateGameObject("Flight", nullptr, &player)->AddComponent<PlayerShipMotionControl>();
        // The decision chooses to dock only in this state, so it is the starting point for the
        // cases that change it.
        flight->SetState(CurrentShipState::NormalFlight);
        systems->m_playerShipMotion = flight;
        engine::GameObject* hubObject = world.runtime.CreateGameObject("Hub");
        auto* source = hubObject->AddComponent<ShipSource>();
        source->ship = systems;
        hubObject->AddComponent<ContextControl>()->m_shipSpawner = source;
        world.runtime.Step(0.0);  // every slot free
    }

    // Points share and dock at the newest ship, so the helpers below speak of that one. No
    // animator is set, which the flight accepts by skipping its animator calls.
    Fighter& Docker(const Vector3& at) {
        Fighter& f = world.AddFighter(at);
        f.usePlaylist = false;
        share = f.object->AddComponent<NonPlayerShipAlignmentBookingShare>();
        dock = f.object->AddComponent<NonPlayerShipInstructionDockWithPlayer>();
        dock->m_ship = f.ship;
        dock->m_alignVector = kA;
        dock->m_dockVector = kD;
        dock->m_sharedDockingStatus = share;
        dock->OnDock.Subscribe([this] { ++docks; });
        return f;
    }
    bool HoldsDockSlot() const {
        // An empty share counts as not holding the dock, which lets the tests ask before any
        // booking was made.
        return share->GetCurrentAlignment() && share->GetCurrentAlignment()->m_alignmentType == Type::CargoBayDock;
    }
    static bool InTruce(const SoftCollider* a, const SoftCollider* b) { return a->IsInTruceWith(b); }

    npc_test::World world;
    ShipSystems* systems = nullptr;
    ShipAlignmentSlotBooking* booking = nullptr;
    SoftCollider* playerSoft = nullptr;
    PlayerShipMotionControl* flight = nullptr;
    NonPlayerShipAlignmentBookingShare* share = nullptr;
    NonPlayerShipInstructionDockWithPlayer* dock = nullptr;
    int docks = 0;
};

TEST_F(DockingShips, BeyondAHundredTheShipFliesStraightAtThePlayerShipAndWithinItBooksTheDockAndAligns) {
    // One unit on either side of c_flyInDistance, so the two cases differ only in which branch of
    // Run they take.
    for (const float distance : {101.0f, 99.0f}) {
        SCOPED_TRACE(distance);
        Fighter& f = Docker({0.0f, 0.0f, distance});
        f.runner->QueueAction(dock->AsQueued(), true);
        // A single update is enough, since branch, booking and movement order all come from the
        // same call of Run.
        f.runner->DoUpdate();
        const Vector3 wish = f.movement->GetTargetVelocity().Normalized();
        if (distance > 100.0f) {
            EXPECT_FALSE(HoldsDockSlot()) << "no slot is booked on the way in";
            EXPECT_GT(Vector3::Dot(wish, {0.0f, 0.0f, -1.0f}), 0.99f) << "straight at the player ship";
        } else {
            EXPECT_TRUE(HoldsDockSlot());
            // The dock has left the free list and only the side slot remains.
            EXPECT_EQ(booking->GetCurrentlyFreeAlignments().size(), 1u);
            // From z = 99 the direction to A is (0, -18, -159), almost the same as straight at the
            // player ship, so it is the booking above that tells the two cases apart.
            EXPECT_GT(Vector3::Dot(wish, (kA - f.Position()).Normalized()), 0.5f) << "towards the waiting point";
        }
        // Cancelling runs the flight's clean-up. In the 101 case there was no slot to return, so
        // the check says something only for 99.
        f.runner->CancelAll();
        EXPECT_FALSE(HoldsDockSlot()) << "a cancelled flight gives its slot back";
        // Takes this ship out before the next distance adds another one beside the same player
        // ship.
        world.runtime.Destroy(f.object);
        world.Frame();
    }
}

TEST_F(DockingShips, TheShipHoldsAtTheWaitingPointThenClosesUnderATruceAndDocksKeepingItsSlot) {
    // Starting on A lets the hold begin in the first frame, so the closing time can be compared
    // with the hold time directly.
    Fighter& f = Docker(kA);
    f.runner->QueueAction(dock->AsQueued(), true);
    float time = 0.0f;
    float closingFrom = -1.0f;
    bool truceWhileClosing = false;
    // The limit of 30 s ends the loop when no docking comes, and the count checked after it then
    // fails the test.
    for (; time < 30.0f && docks == 0; time += npc_test::kDt) {
        world.Frame();
        // Catches only the first frame with the flag set, which is when the truce is arranged and
        // closing starts.
        if (closingFrom < 0.0f && dock->m_isCloseDock) closingFrom = time;
        truceWhileClosing = truceWhileClosing || (InTruce(f.soft, playerSoft) && InTruce(playerSoft, f.soft));
    }
    ASSERT_EQ(docks, 1);
    EXPECT_NEAR(closingFrom, kHoldTime, 0.2f) << "held at A for the minimum time";
    EXPECT_TRUE(truceWhileClosing) << "the avoidance spheres make a truce both ways";
    // Docking needs the ship within 15 of D. The aim point itself comes that close only after 1.5
    // s, when it has covered 45 of the 60 units, so a docking within the first second would mean
    // the slide was skipped.
    EXPECT_GT(time - closingFrom, 1.0f) << "the aim point slides to D over about 2 s";
    EXPECT_LT(time - closingFrom, 8.0f);
    EXPECT_LT((f.Position() - kD).Magnitude(), NonPlayerShipInstructionDockWithPlayer::c_dockedRadius);
    EXPECT_EQ(f.Head(), nullptr) << "docked: the flight is done";
    EXPECT_TRUE(HoldsDockSlot()) << "the slot stays with the docked ship";
    EXPECT_TRUE(dock->m_isCloseDock) << "and so does the truce";
}

TEST_F(DockingShips, DriftingOffTheWaitingPointBeforeClosingRestartsTheHold) {
    Fighter& f = Docker(kA);
    f.runner->QueueAction(dock->AsQueued(), true);
    // Just short of the 10 s hold, so the timer is nearly full but closing has not begun.
    world.Seconds(9.9f);
    EXPECT_NEAR(dock->m_closeTimer, 9.9f, 0.1f);
    EXPECT_FALSE(dock->m_isCloseDock);
    // 30 to the side is outside the holding radius of 25. D is then about 67 away, and the ship is
    // not closing, so neither test in Run keeps the docking going.
    f.object->GetTransform().SetPosition(kA + Vector3{30.0f, 0.0f, 0.0f});
    world.Frame();
    // Exactly zero, because that branch sets the timer and adds no frame time to it.
    EXPECT_EQ(dock->m_closeTimer, 0.0f);
    EXPECT_EQ(docks, 0);
}

TEST_F(DockingShips, AStealthedPlayerShipEndsTheClosingFlightItsTruceAndItsBooking) {
    Fighter& f = Docker(kA);
    f.runner->QueueAction(dock->AsQueued(), true);
    // The frame limit stops the wait if closing never starts, and the assertion after it ends the
    // test at that point.
    for (int i = 0; i < 30 * 20 && !dock->m_isCloseDock; ++i) world.Frame();
    ASSERT_TRUE(dock->m_isCloseDock);
    ASSERT_TRUE(InTruce(playerSoft, f.soft));
    // Stealth is tested at the top of Run, so one frame is enough to see the flight ended and
    // everything undone.
    world.playerRecord->SetStealthMode(true);
    world.Frame();
    EXPECT_EQ(f.Head(), nullptr);
    EXPECT_FALSE(dock->m_isCloseDock);
    EXPECT_FALSE(InTruce(f.soft, playerSoft));
    EXPECT_FALSE(InTruce(playerSoft, f.soft));
    EXPECT_FALSE(HoldsDockSlot());
    EXPECT_EQ(booking->GetCurrentlyFreeAlignments().size(), 2u);
    EXPECT_EQ(docks, 0);
}

// The decision puts one behaviour ahead of itself and is gone in the same frame.
TEST_F(DockingShips, TheDecisionChoosesTheNextStepOfTheDockingCycle) {
    // The distance plays no part in the choice, as the decision looks only at states and slots.
    Fighter& f = Docker({0.0f, 0.0f, 300.0f});
    auto* unload = f.object->AddComponent<NonPlayerShipInstructionSpawnBoarders>();
    unload->m_ship = f.ship;
    auto* undock = f.object->AddComponent<NonPlayerShipInstructionUndockFromPlayer>();
    undock->m_ship = f.ship;
    auto* decision = f.object->AddComponent<NonPlayerShipInstructionDockingDecision>();
    decision->m_ship = f.ship;
    decision->m_dockInstruction = dock;
    decision->m_waitInstruction = f.orbit;
    decision->m_escapeInstruction = f.flee;
    decision->m_undockInstruction = undock;
    decision->m_unloadWhileDockedInstruction = unload;
    decision->m_instructionRunner = f.runner;
    decision->m_alignmentBookingShare = share;
    decision->m_playlist = f.playlist;
    world.Frame();  // subscribes to the docking and release events

    using State = NonPlayerShipInstructionSpawnBoarders::State;
    // Each row gives everything the choice depends on while the ship is not fleeing: docked flag,
    // unloading state, flight state and whether another ship has the dock.
    const struct {
        const char* what;
        bool docked;
        State unloading;
        CurrentShipState flight;
        bool slotTaken;
        NonPlayerShipInstructionBase* expected;
    } cases[] = {
        {"free dock, normal flight", false, State::PreSpawn, CurrentShipState::NormalFlight, false, dock},
        {"dock taken by another", false, State::PreSpawn, CurrentShipState::NormalFlight, true, f.orbit},
        {"player ship landing", false, State::PreSpawn, CurrentShipState::Landing, false, f.orbit},
        {"docked, unloading not done", true, State::Spawning, CurrentShipState::NormalFlight, false, unload},
        {"docked, unloaded", true, State::Finished, CurrentShipState::NormalFlight, false, undock},
        {"released, unloaded", false, State::Finished, CurrentShipState::NormalFlight, false, f.flee},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        decision->m_isDocked = c.docked;
        unload->m_state = c.unloading;
        flight->SetState(c.flight);
        // Booked straight from the player ship and not put in this ship's share, so to the
        // decision the dock belongs to someone else.
        ShipAlignmentSlotBooking::ShipAlignment* other =
            c.slotTaken ? booking->BookShipAlignment(Type::CargoBayDock) : nullptr;
        f.runner->QueueAction(decision->AsQueued(), false);
        f.runner->DoUpdate();
        // Head and final instruction being the same one shows that the queue holds the chosen
        // behaviour alone.
        EXPECT_EQ(f.Head(), c.expected);
        EXPECT_EQ(f.runner->GetFinalInstruction(), c.expected) << "the decision itself has finished";
        // The chosen behaviour is still queued, so it has to go before the next row, as does the
        // other ship's booking.
        f.runner->TotalBreakingReset();
        if (other) booking->ReturnAlignment(other);
    }

    // Docked, the decision cannot be cut short; the events keep its docked flag.
    decision->m_isDocked = false;
    dock->OnDock.Invoke();
    EXPECT_TRUE(decision->m_isDocked);
    EXPECT_FALSE(decision->CanCancel());
    undock->OnDockRelease.Invoke();
    EXPECT_FALSE(decision->m_isDocked);
    EXPECT_TRUE(decision->CanCancel());

    // A fleeing ship's decision chooses nothing.
    f.playlist->Flee();
    // The last row left the ship released with its unloading finished, which would lead to escape.
    // An empty queue therefore shows that fleeing is tested first.
    f.runner->QueueAction(decision->AsQueued(), false);
    f.runner->DoUpdate();
    EXPECT_EQ(f.Head(), nullptr);
}

TEST_F(DockingShips, TheBoarderListHoldsTheDrawnTotalWithTheToughOnesFirst) {
    Fighter& f = Docker({0.0f, 0.0f, 300.0f});
    auto* unload = f.object->AddComponent<NonPlayerShipInstructionSpawnBoarders>();
    engine::Template normal, tough;
    unload->m_normalReravidPrefab = &normal;
    unload->m_tougherReravidPrefab = {&tough};
    // The first pair bounds the total, here 2 to 4, and the second pair the tough ones among them,
    // here exactly 1.
    world.mission.boarders = {2, 4, 1, 1};
    std::set<size_t> sizes;
    // Many draws are needed to see every total from 2 to 4 at least once. With the fixed seed the
    // outcome is the same each time.
    for (int draw = 0; draw < 60; ++draw) {
        const std::vector<engine::Template*> list = unload->GetSpawningList();
        sizes.insert(list.size());
        ASSERT_GE(list.size(), 2u);
        EXPECT_EQ(list.front(), &tough);
        EXPECT_EQ(std::count(list.begin(), list.end(), &tough), 1);
    }
    EXPECT_EQ(sizes, (std::set<size_t>{2, 3, 4})) << "both bounds inclusive";

    // The mission still asks for one tough boarder, so the flag has to win over it.
    unload->m_neverSpawnToughVariant = true;
    const std::vector<engine::Template*> plain = unload->GetSpawningList();
    EXPECT_EQ(std::count(plain.begin(), plain.end(), &tough), 0);

    // More tough boarders asked than the total: the total still holds.
    unload->m_neverSpawnToughVariant = false;
    // A total of 1 against 3 tough ones leaves a list of one, and that one is tough.
    world.mission.boarders = {1, 1, 3, 3};
    EXPECT_EQ(unload->GetSpawningList(), (std::vector<engine::Template*>{&tough}));
    // A difficulty without boarders brings none.
    world.mission.boarders = {0, 0, 0, 0};
    EXPECT_TRUE(unload->GetSpawningList().empty());
}

// A docked ship rides in the player ship's hierarchy; taking the player ship down takes it along.
TEST_F(DockingShips, ADockedShipGoesWithThePlayerShipWhenThatIsTakenDown) {
    Fighter& f = Docker(kD);
    auto* unload = f.object->AddComponent<NonPlayerShipInstructionSpawnBoarders>();
    unload->m_ship = f.ship;
    unload->m_alignmentBookingShare = share;
    unload->m_dockVector = kD;
    // Unloading is queued directly, with no docking flight before it, so the ship is placed at D
    // by hand and the share is empty.
    f.runner->QueueAction(unload->AsQueued(), true);
    world.Frame();
    // Asserted first, because without the parent link the check at the end would prove nothing
    // about the hierarchy.
    ASSERT_EQ(f.object->GetParent(), &world.playerRecord->GetGameObject()) << "held in the player ship's frame";
    world.runtime.Destroy(&world.playerRecord->GetGameObject());
    world.runtime.Step(0.0);
    EXPECT_FALSE(f.Alive());
}

}  // namespace
