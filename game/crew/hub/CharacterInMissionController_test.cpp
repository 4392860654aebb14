/*
 * Checks how orders, falls, revivals and item uses change a character's queue, its seat and the
 * item in its hand. Most tests assemble characters in code and advance the queue one DoUpdate at a
 * time, so the exact sequence of instructions can be read off. The tests aboard the ship load the
 * interior scene and step whole frames instead, so that doors, walking and animations take part. A
 * seat is followed through three answers that change at different moments: the controller's
 * current station, and the station's reservation and occupant.
 */
#include "game/crew/hub/CharacterInMissionController.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/fire/CharacterFireController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/instructions/CharacterInstructionAnimationNonInterruptable.h"
#include "game/crew/health/CharacterInstructionDead.h"
#include "game/crew/health/CharacterInstructionIncapacitated.h"
#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/instructions/CharacterInstructionWaitForStationReady.h"
#include "game/crew/movement/CharacterInstructionWalkToLocation.h"
#include "game/crew/targeting/OnBoardTarget.h"
#include "game/crew/testing/OnBoardCombatTestWorld.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/InteractionPosition.h"
#include "game/ship/testing/ShipInteractionTestHub.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

namespace {

using engine::Vector3;

// A use that takes `m_pumpsToFinish` pumps after its start (never, when negative).
class CountingItem : public InteractiveItem {
public:
    // Offers the same option to whoever asks, so an order for this item never fails for lack of an
    // interaction.
    const InteractionOption* GetInteraction(InteractiveItemUser*) override { return &m_option; }
    void StartContractInternal(InteractionContract&, InteractionPosition*) override { ++m_starts; }
    bool PumpContract(InteractionContract&, InteractionPosition*) override {
        ++m_pumps;
        // The pump is counted before the comparison, so with 2 the second pump already reports the
        // end.
        return m_pumpsToFinish >= 0 && m_pumps >= m_pumpsToFinish;
    }
    void FinishContractInternal(InteractionContract&, InteractionPosition*) override { ++m_finishes; }
    // A fixed value, so the tests can tell how it is turned round: a progress of 0.25 shows in the
    // controller as 0.75, the share still to go.
    float GetContractProgress() const override { return 0.25f; }
    bool ShowContractProgress() const override { return true; }
    std::optional<std::string> GetContractProgressIcon() const override { return "Repair"; }

    InteractionOption m_option;
    int m_pumpsToFinish = -1;
    int m_starts = 0;
    int m_pumps = 0;
    int m_finishes = 0;
};

// Hands that only say where they are.
class TestHands : public engine::Component, public CarryableItemCarrier {
public:
    // Holds nothing itself, as the controller keeps the record of the item; the tests only compare
    // this object's address with the one given to OnDrop.
    CarryableItem* GetCarriedItem() const override { return nullptr; }
    void DropItem() override {}
    void PickUpItem(CarryableItem*) override {}
    engine::Transform* GetHoldItemTransform(CarryingHand) const override { return &GetTransform(); }
    Vector3 GetShipLocalPosition() const override { return GetTransform().GetPosition(); }
    bool FindDropSquareCentre(Vector3&) const override { return false; }
};

// Refuses every leave, which makes LeaveStation return early and a walk order be turned down.
class StuckStation : public Station {
public:
    bool CanLeaveStation() const override { return false; }
};

// Characters assembled in code, their queues ticked by hand; without movement they stand where
// the test puts them.
class InMissionTest : public ::testing::Test {
protected:
    // Plain pointers to components owned by the runtime, so a copy refers to the same character
    // and is valid only while that object exists.
    struct Crew {
        CharacterAvatar* avatar = nullptr;
        CharacterInMissionController* controller = nullptr;
        CharacterHealthState* health = nullptr;
        InstructionRunner* runner = nullptr;
        CharacterFireController* fire = nullptr;
    };

    InMissionTest() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        runtime.CreateGameObject("GameState", scene)->AddComponent<CurrentGameState>();
        station = MakeWithPosition<Station>("Pilot", Vector3{0, 0, 10});
        // Differs from 1, so that the scale tells a seated character from a standing one.
        station->m_crewmemberRootScale = 0.9f;
        crew = MakeCrew("Crew");
        runtime.Step(1.0 / 30);  // the controllers start and listen to their health
    }

    template <class T>
    T* MakeWithPosition(const std::string& name, Vector3 at) {
        // The interaction position hangs under the item as a child object, so item and position
        // share the place `at` and the reach is measured from there.
        engine::GameObject* o = runtime.CreateGameObject(name, scene);
        o->GetTransform().SetPosition(at);
        engine::GameObject* p = runtime.CreateGameObject(name + "Position", scene);
        p->GetTransform().SetParent(&o->GetTransform(), false);
        T* item = o->AddComponent<T>();
        item->m_interactionStartPositions.push_back(p->AddComponent<InteractionPosition>());
        return item;
    }

    Crew MakeCrew(const std::string& name) {
        engine::GameObject* o = runtime.CreateGameObject(name, scene);
        Crew c;
        c.runner = o->AddComponent<InstructionRunner>();
        // The queue moves only when a test calls DoUpdate; stepping the runtime starts components
        // without using up instructions.
        c.runner->SetRunStyle(InstructionRunner::RunStyle::Manual);
        c.health = o->AddComponent<CharacterHealthState>();
        c.controller = o->AddComponent<CharacterInMissionController>();
        c.fire = o->AddComponent<CharacterFireController>();
        c.avatar = o->AddComponent<CharacterAvatar>();
        // Only the avatar is wired up. The controller's own handles stay empty, so these tests
        // also run its fallbacks: avatar found beside it, then runner and health state through the
        // avatar.
        c.avatar->m_instructionRunner = c.runner;
        c.avatar->m_healthState = c.health;
        c.avatar->m_inMissionController = c.controller;
        c.fire->m_character = c.avatar;
        return c;
    }

    void Order(Crew& c, InteractiveItem* item) {
        const InteractiveItem::InteractionOption* option = item->GetInteraction(c.avatar);
        // A fatal assertion returns from this helper only; the calling test goes on and fails at
        // its later checks.
        ASSERT_NE(option, nullptr);
        c.controller->GiveInteractionOrder(item->CreateContract(c.avatar, *option));
    }

    // The type of each instruction that comes to the head of the queue, in turn, over `ticks`.
    std::vector<std::string> Heads(Crew& c, int ticks) {
        std::vector<std::string> heads;
        const InstructionBase* last = nullptr;
        for (int i = 0; i < ticks; ++i) {
            InstructionBase* head = c.runner->GetCurrentInstruction();
            // Noted before the tick, so an instruction that ends within a single tick is still
            // listed. Comparing with the last head keeps one that lasts several ticks from being
            // listed again.
            if (head && head != last) heads.push_back(Name(head));
            last = head;
            c.runner->DoUpdate();
        }
        return heads;
    }

    static std::string Name(InstructionBase* instruction) {
        // The first match wins, so a type has to stand before any base class of its own in this
        // list.
        if (dynamic_cast<CharacterInstructionWaitForStationReady*>(instruction)) return "wait";
        if (dynamic_cast<CharacterInstructionInteractWithItem*>(instruction)) return "interact";
        if (dynamic_cast<CharacterInstructionWalkToLocation*>(instruction)) return "walk";
        if (dynamic_cast<CharacterInstructionIncapacitated*>(instruction)) return "incapacitated";
        if (dynamic_cast<CharacterInstructionDead*>(instruction)) return "dead";
        if (dynamic_cast<CharacterInstructionAnimationNonInterruptable*>(instruction)) return "animation";
        return "other";
    }

    CarryableItem* GiveItem(Crew& c) {
        CarryableItem* item = runtime.CreateGameObject("Rifle", scene)->AddComponent<CarryableItem>();
        // Goes through the controller alone, so only its record of the carried item is set up.
        c.controller->PickUpItem(item);
        return item;
    }

    engine::Runtime runtime;
    ship_test::TestHub hub;
    engine::Scene* scene = nullptr;
    Station* station = nullptr;
    Crew crew;
};

TEST_F(InMissionTest, AFinishedContractMakesTheStationCurrentButSeatsOnlyAfterTheSitDown) {
    InteractiveItem::InteractionContract ic;
    ic.m_forCharacter = crew.avatar;
    ic.m_forItem = station;
    // Finishing the contract enters the station the slow way, with the sit-down queued. The queue
    // is not ticked here, so the station stays without an occupant.
    station->FinishContract(ic, nullptr);
    EXPECT_EQ(crew.avatar->GetCurrentStation(), station);
    EXPECT_EQ(station->GetOccupiedBy(), nullptr);
    EXPECT_EQ(crew.controller->GetCurrentStationFullySeated(), nullptr);
    // Takes the place of the callback at the end of the sit-down animation.
    station->SetFullyInStation(crew.avatar);
    EXPECT_EQ(station->GetOccupiedBy(), crew.avatar);
    EXPECT_EQ(crew.controller->GetCurrentStationFullySeated(), station);
}

TEST_F(InMissionTest, ImmediateEnterSeatsAndScalesImmediateLeaveFreesAndRestores) {
    crew.controller->EnterStation(station, true, nullptr);
    EXPECT_EQ(station->GetOccupiedBy(), crew.avatar);
    EXPECT_FLOAT_EQ(crew.controller->GetTransform().GetLocalScale().x, 0.9f);
    // Asks for the return to be remembered, which must work although the current station is
    // cleared in the same call.
    crew.controller->LeaveStation(station, true, true);
    EXPECT_EQ(crew.controller->GetCurrentStation(), nullptr);
    EXPECT_EQ(crew.controller->GetReturnToStation(), station);
    EXPECT_EQ(station->GetReservedBy(), nullptr);
    // A station that offers an interaction again shows that the seat is really free, beyond the
    // reservation being gone.
    EXPECT_NE(station->GetInteraction(crew.avatar), nullptr);
    EXPECT_FLOAT_EQ(crew.controller->GetTransform().GetLocalScale().x, 1.0f);
}

TEST_F(InMissionTest, AnOrderToASeatedCrewMemberLeavesTheStationFirstAndDropsTheQueuedWalk) {
    crew.controller->EnterStation(station, true, nullptr);
    // Queued with `false`, so it cancels nothing itself; it is there to be cancelled by the order
    // below.
    crew.runner->QueueAction(
        std::make_shared<CharacterInstructionWalkToLocation>(crew.avatar, Vector3{5, 0, 0}, nullptr, false), false);
    CountingItem* item = MakeWithPosition<CountingItem>("Console", Vector3{0, 0, 0});
    Order(crew, item);
    EXPECT_EQ(crew.controller->GetCurrentStation(), nullptr) << "the station stops being current at once";
    EXPECT_TRUE(crew.controller->IsLeavingStation());
    EXPECT_EQ(station->GetReservedBy(), crew.avatar) << "the seat is held until the exit has played";

    // No "walk" appears because the order cancelled it, while the wait and the exit animation
    // survive the instructions queued after them. Six ticks are enough for all three heads.
    EXPECT_EQ(Heads(crew, 6), (std::vector<std::string>{"wait", "animation", "interact"}));
    EXPECT_EQ(station->GetReservedBy(), nullptr);
    EXPECT_FALSE(crew.controller->IsLeavingStation());
    EXPECT_EQ(crew.controller->GetReturnToStation(), nullptr) << "an order forgets the station to go back to";
    // Character and item both stand at the origin, so the use starts without any walking.
    EXPECT_EQ(item->m_starts, 1);
}

TEST_F(InMissionTest, AStationThatCannotBeLeftRefusesWalksButAnInteractionIsQueuedAndLeavesNothing) {
    StuckStation* stuck = MakeWithPosition<StuckStation>("EscapePod", Vector3{0, 0, 0});
    crew.controller->EnterStation(stuck, true, nullptr);
    crew.controller->GiveWalkOrder(Vector3{3, 0, 0}, nullptr);
    // Idle proves that the walk was refused outright; had it been accepted, at least the walk
    // itself would be queued.
    EXPECT_TRUE(crew.runner->IsIdle());
    Order(crew, MakeWithPosition<CountingItem>("Console", Vector3{0, 0, 0}));
    EXPECT_EQ(Name(crew.runner->GetCurrentInstruction()), "interact");
    // The interaction order called LeaveStation too, but the refusal left seat and occupant as
    // they were.
    EXPECT_EQ(crew.controller->GetCurrentStation(), stuck);
    EXPECT_EQ(stuck->GetOccupiedBy(), crew.avatar);
}

TEST_F(InMissionTest, FallingAtAStationLeavesItRememberedDropsTheItemAndLiesDown) {
    crew.controller->EnterStation(station, true, nullptr);
    TestHands* hands = crew.avatar->GetGameObject().AddComponent<TestHands>();
    // Handed over after sitting down, because entering a seat makes the character drop what it
    // holds unless the station is a standing one.
    CarryableItem* rifle = GiveItem(crew);
    int drops = 0;
    rifle->OnDrop.Subscribe([&](CarryableItemCarrier* by) {
        ++drops;
        EXPECT_EQ(by, hands) << "it falls from the character's hands";
    });
    crew.health->InstantIncapacitate(false);
    // Checked before any tick: the return, the empty hand and the drop all happen within the
    // fall's own event, and only the exit and the lying down are left to the queue.
    EXPECT_EQ(crew.controller->GetReturnToStation(), station);
    EXPECT_EQ(crew.controller->GetCurrentCarriedItem(), nullptr);
    EXPECT_EQ(drops, 1);
    // Last in the queue, behind the wait and the exit animation that free the seat.
    EXPECT_EQ(Name(crew.runner->GetFinalInstruction()), "incapacitated");
    Heads(crew, 5);
    EXPECT_EQ(station->GetReservedBy(), nullptr);
    EXPECT_EQ(Name(crew.runner->GetCurrentInstruction()), "incapacitated");
    // The fall is not cancelled by a new order, so it stays at the head and the walk does not take
    // its place.
    crew.controller->GiveWalkOrder(Vector3{3, 0, 0}, nullptr);
    EXPECT_EQ(Name(crew.runner->GetCurrentInstruction()), "incapacitated") << "no order moves the fallen";
}

TEST_F(InMissionTest, RevivalSendsTheCrewMemberBackToItsStationOnlyWhileTheStationStillOffersIt) {
    // Both passes use the same station, so each has to leave it empty at its end.
    for (bool taken : {false, true}) {
        SCOPED_TRACE(taken ? "taken meanwhile" : "still free");
        Crew c = MakeCrew(taken ? "Second" : "First");
        // Standing at the station puts its interaction position within reach, so the return order
        // takes effect in one tick, without a walk.
        c.avatar->GetTransform().SetPosition(station->GetTransform().GetPosition());
        // Runs the new controller's Start, without which it would not hear the fall or the
        // revival.
        runtime.Step(1.0 / 30);
        c.controller->EnterStation(station, true, nullptr);
        c.health->InstantIncapacitate(false);
        // Plays the exit, so the seat is free for the other character before the revival.
        Heads(c, 5);
        Crew other = MakeCrew("Other");
        if (taken) other.controller->EnterStation(station, true, nullptr);
        c.health->Revive(true);
        if (taken) {
            // The station has no option for the revived character, so no order is queued and the
            // return is forgotten.
            EXPECT_TRUE(c.runner->IsIdle());
            EXPECT_EQ(c.controller->GetReturnToStation(), nullptr);
            other.controller->LeaveStation(station, true, false);
        } else {
            ASSERT_EQ(Name(c.runner->GetCurrentInstruction()), "interact");
            // The cast is sound because the assertion above has just confirmed the type and would
            // have ended the test otherwise.
            auto* interact = static_cast<CharacterInstructionInteractWithItem*>(c.runner->GetCurrentInstruction());
            EXPECT_EQ(interact->GetContract()->m_forItem.Get(), station);
            c.runner->DoUpdate();
            EXPECT_EQ(c.controller->GetCurrentStation(), station) << "the station's use is instant";
            // Vacates the station immediately, although the sit-down is still queued, so that the
            // next pass finds it free.
            c.controller->LeaveStation(station, true, false);
        }
    }
}

TEST_F(InMissionTest, DyingAtAStationLeavesItWithoutAReturn) {
    crew.controller->EnterStation(station, true, nullptr);
    // The argument decides between the two events: `true` kills, where the other tests pass
    // `false` for a fall that can be revived.
    crew.health->InstantIncapacitate(true);
    EXPECT_EQ(crew.controller->GetReturnToStation(), nullptr);
    EXPECT_EQ(Name(crew.runner->GetFinalInstruction()), "dead");
    Heads(crew, 5);
    EXPECT_EQ(station->GetReservedBy(), nullptr);
    // With no station remembered it answers false without giving an order.
    EXPECT_FALSE(crew.controller->TryReturnToStation());
}

class InteractTest : public InMissionTest {
protected:
    InteractTest() {
        item = MakeWithPosition<CountingItem>("Console", Vector3{0, 0, 0});
        // A reach of 1 along x makes the distances easy to read: 0.5 is in reach and 3 is not.
        item->m_interactionStartPositions.front()->m_nearnessThreshold = 1.0f;
    }
    void StandAt(float x) { crew.avatar->GetTransform().SetPosition({x, 0, 0}); }
    void Tick() { crew.runner->DoUpdate(); }
    CountingItem* item = nullptr;
};

TEST_F(InteractTest, TheUseStartsOnArrivalIsPumpedAndFinishesOnce) {
    item->m_pumpsToFinish = 2;
    StandAt(3.0f);
    Order(crew, item);
    Tick();
    EXPECT_EQ(item->m_starts, 0) << "out of reach: it walks";
    StandAt(0.5f);
    // The arriving tick starts the use without pumping it. The next tick is pump 1 and the one
    // after is pump 2, which finishes; that is why two more ticks follow before a finish is
    // expected.
    Tick();
    EXPECT_EQ(item->m_starts, 1);
    EXPECT_TRUE(crew.controller->IsActionInProgress());
    EXPECT_FLOAT_EQ(crew.controller->GetCurrentActionProgress(), 0.75f);
    EXPECT_EQ(crew.controller->GetProgressActionIcon(), std::optional<std::string>("Repair"));
    Tick();
    EXPECT_EQ(item->m_finishes, 0);
    Tick();
    EXPECT_EQ(item->m_finishes, 1);
    // The finish has to clear all three traces of the use: the instruction, the contract on the
    // item and the progress shown.
    EXPECT_TRUE(crew.runner->IsIdle());
    EXPECT_EQ(item->GetNumCurrentContracts(), 0);
    EXPECT_FALSE(crew.controller->IsActionInProgress());
}

TEST_F(InteractTest, OnceInUseTheItemIsKeptUntilFartherThanTheSlackedReach) {
    StandAt(0.5f);
    Order(crew, item);
    Tick();
    ASSERT_EQ(item->m_starts, 1);
    // Once in use the reach is stretched from 1 to 1.15: 1.1 still counts and the pump runs, while
    // 1.2 below does not. After that break the limit is 1 again, so the same 1.1 is now too far
    // and only 0.9 resumes the use.
    StandAt(1.1f);
    Tick();
    EXPECT_EQ(item->m_pumps, 1) << "within 1.15 of the reach it keeps using";
    StandAt(1.2f);
    Tick();
    EXPECT_EQ(item->m_pumps, 1);
    // The progress disappears while out of reach, although the contract goes on and can be
    // resumed.
    EXPECT_FALSE(crew.controller->IsActionInProgress());
    StandAt(1.1f);
    Tick();
    EXPECT_EQ(item->m_pumps, 1) << "having stepped away, the plain reach counts again";
    StandAt(0.9f);
    Tick();
    EXPECT_EQ(item->m_pumps, 2);
    EXPECT_EQ(item->m_starts, 1) << "started only once";
}

TEST_F(InteractTest, ABurningCharacterReachingTheItemCallsTheUseOff) {
    StandAt(0.5f);
    // Set before the order, so the character is already burning when it first comes within reach.
    crew.fire->m_isOnFire = true;
    Order(crew, item);
    Tick();
    EXPECT_EQ(item->m_starts, 0);
    // The contract itself is cancelled, so the item is left free and not merely waiting for the
    // character.
    EXPECT_EQ(item->GetNumCurrentContracts(), 0);
    EXPECT_TRUE(crew.runner->IsIdle());
}

TEST_F(InteractTest, AContractTheItemCancelsEndsTheInstructionOnItsNextTick) {
    StandAt(0.5f);
    Order(crew, item);
    Tick();
    // Someone else takes the single-use item.
    Crew other = MakeCrew("Other");
    // Only the contract is made and no order is given, so the other character's queue plays no
    // part. Making it is enough for the item to cancel the first contract.
    item->CreateContract(other.avatar, item->m_option);
    Tick();
    EXPECT_TRUE(crew.runner->IsIdle());
    // The cancelled contract is noticed before pumping, so the item gets no pump on behalf of
    // someone who has lost it.
    EXPECT_EQ(item->m_pumps, 0);
    EXPECT_EQ(item->GetNumCurrentContracts(), 1) << "the newcomer's contract stays";
}

TEST_F(InteractTest, ANewOrderCancelsTheUseOnTheItem) {
    StandAt(0.5f);
    Order(crew, item);
    Tick();
    crew.controller->GiveWalkOrder(Vector3{4, 0, 0}, nullptr);
    // Checked without a tick in between: the use is cancelled inside the walk order itself, which
    // also clears the contract and the progress.
    EXPECT_EQ(item->GetNumCurrentContracts(), 0);
    EXPECT_FALSE(crew.controller->IsActionInProgress());
    EXPECT_EQ(Name(crew.runner->GetCurrentInstruction()), "walk");
}

// The shipped interior: the pilot on the bridge, the engineer in the corridor, every station
// with its sit-down and stand-up animations.
class OrdersAboard : public ::testing::Test {
protected:
    static constexpr double kFrame = 1.0 / 30;

    OrdersAboard() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        // Lets the scene's components start before their parts are looked up and used.
        runtime.StepFrames(2, kFrame);
        ship = engine::GameObject::Find("PlayerShip01")->GetComponent<ShipSystems>();
        pilot = engine::GameObject::Find("Pilot")->GetComponent<CharacterAvatar>();
        // Puts both characters under the ship's movement before any order, as the orders here are
        // walked through its interior.
        for (const char* name : {"Pilot", "Engineer"})
            engine::GameObject::Find(name)->GetComponent<CharacterAvatar>()->GetMovementController()->AttachToShip();
        stations = ship->GetShipStations();
    }

    ShipOpenableDoor* Door(const std::string& name) {
        return ship->GetTransform().Find("Doors/" + name)->GetGameObject().GetComponent<ShipOpenableDoor>();
    }
    void Order(Station* station) {
        // The option depends on who asks and on the station's state, so it is fetched anew for
        // each order.
        const InteractiveItem::InteractionOption* option = station->GetInteraction(pilot);
        ASSERT_NE(option, nullptr);
        pilot->GetInMissionController()->GiveInteractionOrder(station->CreateContract(pilot, *option));
    }
    // Steps until `done` holds; false when that takes longer than `seconds`.
    bool RunUntil(const std::function<bool()>& done, double seconds, const std::function<void()>& each = {}) {
        for (int frame = 0; frame < seconds / kFrame; ++frame) {
            // Tested before stepping, so a condition that already holds costs no frame. A limit of
            // 60 seconds is about 1800 frames.
            if (done()) return true;
            runtime.Step(kFrame);
            if (each) each();
        }
        // Covers the state reached by the very last step, which the loop has not looked at.
        return done();
    }

    engine::ContentLibrary content;
    engine::Runtime runtime;
    ShipSystems* ship = nullptr;
    CharacterAvatar* pilot = nullptr;
    ShipStations* stations = nullptr;
};

TEST_F(OrdersAboard, OrderedThroughTwoDoorsTheCrewMemberSitsDownAndIsTheOccupantFromTheAnimationsEnd) {
    Station* engineering = stations->GetEngineerStation();
    ASSERT_NE(engineering, nullptr);
    CharacterInMissionController* controller = pilot->GetInMissionController();
    CharacterAnimation* animation = pilot->GetAnimation();
    engine::Animator* animator = animation->GetAnimator();

    int sitDownsEnded = 0;
    // Called by the animator at the moment the state is left, which allows a check at the exact
    // end of the sit-down and not just once a frame.
    animation->OnExitState.Subscribe([&](const engine::AnimatorStateInfo& state) {
        if (state.m_name != "EnterStation") return;
        ++sitDownsEnded;
        EXPECT_EQ(engineering->GetOccupiedBy(), nullptr) << "not the occupant before the animation's end";
    });
    bool bridgeDoorOpened = false, engineeringDoorOpened = false, sawSitDown = false;
    CharacterHealthState* health = pilot->GetHealthState();
    auto watch = [&] {
        // The ship's air is full everywhere on the way: no lack, whichever room it is in.
        health->DoHealthUpdate();
        // Having a room area at each step means that the pilot does not lose its room while
        // crossing a doorway.
        EXPECT_NE(pilot->GetMovementController()->GetRoomArea(), nullptr);
        EXPECT_EQ(health->m_oxygenResistTimer, 0.0f);
        // Kept once true, since a door may have closed again by the time the pilot sits.
        bridgeDoorOpened = bridgeDoorOpened || Door("Door_BridgeCorridor")->IsOpen();
        engineeringDoorOpened = engineeringDoorOpened || Door("Door_Engineering")->IsOpen();
        sawSitDown = sawSitDown || animator->GetCurrentStateName() == "EnterStation";
        // Reserved with no sit-down ended marks the span from the contract's finish to the end of
        // the animation, in which the station is current but not yet occupied.
        if (engineering->GetReservedBy() == pilot && sitDownsEnded == 0) {
            EXPECT_EQ(engineering->GetOccupiedBy(), nullptr);
            EXPECT_EQ(controller->GetCurrentStation(), engineering) << "current from the contract's finish";
            EXPECT_EQ(controller->GetCurrentStationFullySeated(), nullptr);
        }
    };
    Order(engineering);
    // `watch` runs after each step, so its checks hold for the whole way and not only for the
    // final state.
    ASSERT_TRUE(RunUntil([&] { return engineering->GetOccupiedBy() == pilot; }, 60, watch));
    EXPECT_TRUE(bridgeDoorOpened);
    EXPECT_TRUE(engineeringDoorOpened);
    EXPECT_TRUE(sawSitDown);
    EXPECT_EQ(sitDownsEnded, 1);
    EXPECT_EQ(controller->GetCurrentStationFullySeated(), engineering);
    EXPECT_EQ(pilot->GetMovementController()->GetCurrentMovementMode(),
              CharacterMovementController::MovementMode::Locked);
    // The character is locked to the station, so the two positions must agree; the small tolerance
    // only allows for float rounding.
    EXPECT_LT(engine::Vector3::Distance(pilot->GetTransform().GetPosition(), engineering->GetTransform().GetPosition()),
              1e-3f);
}

TEST_F(OrdersAboard, ASecondOrderWhileSeatedStandsUpFirstThenWalksToTheOtherStation) {
    Station* engineering = stations->GetEngineerStation();
    Station* captain = stations->GetPilotStation();
    Order(engineering);
    // The second order is given only once the pilot is really the occupant, so that it must start
    // by standing up.
    ASSERT_TRUE(RunUntil([&] { return engineering->GetOccupiedBy() == pilot; }, 60));

    std::vector<std::string> heads;
    bool stoodUp = false;
    pilot->GetAnimation()->OnExitState.Subscribe([&](const engine::AnimatorStateInfo& state) {
        if (state.m_name == "ExitStation") stoodUp = true;
    });
    auto watch = [&] {
        if (InstructionBase* head = pilot->GetInstructionRunner()->GetCurrentInstruction()) {
            std::string name = dynamic_cast<CharacterInstructionWaitForStationReady*>(head)         ? "wait"
                               : dynamic_cast<CharacterInstructionAnimationNonInterruptable*>(head) ? "animation"
                               : dynamic_cast<CharacterInstructionInteractWithItem*>(head)          ? "interact"
                                                                                                    : "other";
            // Adds an entry only when the kind changes, so an instruction lasting many frames
            // appears once. Two neighbours of the same kind would merge, but here the stand-up and
            // the sit-down animations are parted by "interact".
            if (heads.empty() || heads.back() != name) heads.push_back(name);
        }
        // Stops checking once the exit state has ended, because the seat is released after that.
        if (!stoodUp) {
            EXPECT_EQ(engineering->GetReservedBy(), pilot) << "the seat is held until it has stood up";
        }
    };
    Order(captain);
    // The occupant goes when the wait for the station ends, well before the reservation does. The
    // same `watch` serves both calls, so `heads` carries on across them.
    EXPECT_TRUE(RunUntil([&] { return engineering->GetOccupiedBy() == nullptr; }, 0.2, watch))
        << "no longer fully seated as soon as the leave begins";
    ASSERT_TRUE(RunUntil([&] { return captain->GetOccupiedBy() == pilot; }, 60, watch));
    EXPECT_TRUE(stoodUp);
    EXPECT_EQ(engineering->GetReservedBy(), nullptr);
    EXPECT_EQ(heads, (std::vector<std::string>{"wait", "animation", "interact", "animation"}))
        << "stand up, walk and use, sit down";
    // The stand-up brings the scale back to 1 and the second sit-down applies the other station's
    // scale, so the final value must be the captain station's.
    EXPECT_FLOAT_EQ(pilot->GetTransform().GetLocalScale().x, captain->GetCrewMemberRootScale());
}

// Sitting down with a boarder close by is remembered (a seated crew member then stays put when
// shot); the flag is judged afresh at every entry, against enemy targets only, within 7.5.
TEST(InMissionStationEntry, RemembersWhetherAnEnemyTargetWasNearWhenItSatDown) {
    struct Case {
        const char* what;
        float boarderDistance;  // negative: no boarder
        OnBoardTarget::TargetTeam team;
        bool nearby;
    };
    // The distances sit on both sides of the limit and on it: 7.0 and 7.5 count, 8.0 does not. The
    // crew mate at 1.0 is well within it and shows that the team decides as well.
    const Case cases[] = {
        {"a boarder within reach", 7.0f, OnBoardTarget::TargetTeam::EnemyTeam, true},
        {"a boarder at the edge", 7.5f, OnBoardTarget::TargetTeam::EnemyTeam, true},
        {"a boarder too far", 8.0f, OnBoardTarget::TargetTeam::EnemyTeam, false},
        {"a crew mate beside it", 1.0f, OnBoardTarget::TargetTeam::PlayerTeam, false},
        {"nobody", -1.0f, OnBoardTarget::TargetTeam::EnemyTeam, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new world for each case, so that no target of an earlier one can be counted.
        onboard_test::OnBoardCombatTestWorld w;
        onboard_test::Fighter& crew = w.Make("Crew", {0, 0, 0}, OnBoardTarget::TargetTeam::PlayerTeam);
        Station* station = w.runtime.CreateGameObject("Pilot", w.scene)->AddComponent<Station>();
        // The crew member stands at the origin, so the x coordinate is the distance itself. A
        // negative distance creates no second fighter.
        onboard_test::Fighter* other =
            c.boarderDistance >= 0 ? &w.Make("Other", {c.boarderDistance, 0, 0}, c.team) : nullptr;
        crew.controller->EnterStation(station, true, nullptr);
        EXPECT_EQ(crew.controller->EnteredWhileReravidsNearby(), c.nearby);
        if (!other) continue;
        // Once the boarder is gone, the next entry finds nobody near.
        crew.controller->LeaveStation(station, true, false);
        // Disabling the target is enough to take it out of the count; its object stays where it
        // was.
        other->target->SetEnabled(false);
        // The first entry may have set the flag, so false here shows that the entry overwrites it.
        crew.controller->EnterStation(station, true, nullptr);
        EXPECT_FALSE(crew.controller->EnteredWhileReravidsNearby());
    }
}

}  // namespace

// Without an authored avatar the parts beside one find it on first use and keep it; one that is
// destroyed must not be answered any longer, and one added later is found.
TEST(AvatarBesideIt, IsFoundOnceAndForgottenWhenDestroyed) {
    engine::Runtime runtime;
    engine::GameObject* o = runtime.CreateGameObject("Crew");
    auto* controller = o->AddComponent<CharacterInMissionController>();
    auto* boarder = o->AddComponent<EnemyAndroidBoarderController>();
    // Both are asked before an avatar exists, to show that an empty answer is not remembered and
    // the one added next is still found.
    EXPECT_EQ(controller->GetAvatar(), nullptr);
    EXPECT_EQ(boarder->GetAvatar(), nullptr);

    auto* first = o->AddComponent<CharacterAvatar>();
    EXPECT_EQ(controller->GetAvatar(), first);
    EXPECT_EQ(boarder->GetAvatar(), first);
    // By now both have cached this avatar, so the null answers below come from handles that notice
    // its destruction.
    runtime.DestroyImmediate(first);
    EXPECT_EQ(controller->GetAvatar(), nullptr);
    EXPECT_EQ(boarder->GetAvatar(), nullptr);

    // A second avatar on the same object must be found although the cache was filled once before.
    auto* second = o->AddComponent<CharacterAvatar>();
    EXPECT_EQ(controller->GetAvatar(), second);
    EXPECT_EQ(boarder->GetAvatar(), second);
}
