/*
 * Runs the aligning behaviours frame by frame in a small test world and checks when they book a
 * slot, what they switch on while holding it and whether the slot comes back. The AligningShips
 * fixture sets up a player ship with three slots; a test then adds a ship, attaches a behaviour to
 * it, queues it on the ship's runner and steps frames. Outcomes are read from the head of the
 * runner's queue, the behaviour's booking and the number of free slots. BoardingShips extends this
 * with start points, doors and a boarder template. Components and their handles have to be wired
 * before the first frame that uses them.
 */
#include "game/combat/npc/NonPlayerShipAlignInstructions.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/npc/testing/NonPlayerShipTestWorld.h"
#include "game/combat/weapons/SystemDisableBeam.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/hub/PlayerShipSource.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/navigation/ShipAlignmentSlotBooking.h"
#include "game/flight/npc/ChampionPlayTrickAnimation.h"
#include "engine/model/AnimationClip.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using engine::Vector3;
using npc_test::Fighter;
using Type = ShipAlignmentSlotBooking::ShipAlignmentHintType;
using Boarding = NonPlayerShipInstructionAlignToPlayerForBoarding;

// Stands in for the game's ship spawner: the hub's ContextControl asks it for the player ship's
// systems, so the behaviours find the booking without the test handing it to them.
class ShipSource : public engine::Component, public PlayerShipSource {
public:
    ShipSystems* GetShipSystems() const override { return ship; }
    ShipSystems* ship = nullptr;
};

// The player ship at the origin heading +z in normal flight, with a slot on each flank and one
// above, reached through the hub as the game reaches it. Ships are held on their station by hand
// where a test is about what happens there, not about the flight.
class AligningShips : public ::testing::Test {
protected:
    // Each offset serves twice, as a slot's offset and as a world position for a ship. That works
    // because the player ship sits unturned at the origin; moved or turned, it would make the two
    // differ.
    static inline const Vector3 kLeft{-45.0f, 0.0f, 0.0f};
    static inline const Vector3 kRight{45.0f, 0.0f, 0.0f};
    static inline const Vector3 kAbove{0.0f, 35.0f, 0.0f};

    AligningShips() {
        // A fixed seed makes random draws repeat from run to run, so a failure can be reproduced.
        engine::SharedRandom::InitState(5);
        engine::GameObject& player = world.playerRecord->GetGameObject();
        systems = player.AddComponent<ShipSystems>();
        booking = player.AddComponent<ShipAlignmentSlotBooking>();
        booking->m_defaultAlignments = {{kLeft, Type::Left}, {kRight, Type::Right}, {kAbove, Type::Above}};
        systems->m_alignmentBooking = booking;
        flight = world.runtime.CreateGameObject("Flight", nullptr, &player)->AddComponent<PlayerShipMotionControl>();
        flight->SetState(CurrentShipState::NormalFlight);
        systems->m_playerShipMotion = flight;
        engine::GameObject* hubObject = world.runtime.CreateGameObject("Hub");
        auto* source = hubObject->AddComponent<ShipSource>();
        source->ship = systems;
        hubObject->AddComponent<ContextControl>()->m_shipSpawner = source;
        // A step of zero length lets the new components start up without any flight time passing.
        world.runtime.Step(0.0);  // every slot free
    }

    // With its playlist off the ship queues nothing of its own, so an empty head means that the
    // behaviour under test has ended.
    Fighter& Ship(const Vector3& at) {
        Fighter& f = world.AddFighter(at);
        f.usePlaylist = false;
        return f;
    }
    // Asks for the Above slot alone, of which the booking has one, so a single booking elsewhere
    // is enough to leave this behaviour without a station. Settings not assigned here keep the
    // class defaults, such as 10 s of time near.
    NonPlayerShipInstructionAlignToPlayer& Aligner(Fighter& f) {
        auto* align = f.object->AddComponent<NonPlayerShipInstructionAlignToPlayer>();
        align->m_ship = f.ship;
        align->m_alignmentTypePreferences = {Type::Above};
        return *align;
    }
    // The delays set the timetable that the boarding tests compute with: 1 s on station before the
    // boarders are prepared, 2 s for the doors and 1.5 s for each boarder. Changing one of them
    // shifts the expected times below.
    Boarding& Boarder(Fighter& f) {
        auto* board = f.object->AddComponent<Boarding>();
        board->m_ship = f.ship;
        board->m_instructionRunner = f.runner;
        board->m_escapeInstruction = f.flee;
        board->m_useAlignmentLimit = false;
        board->m_validAlignDistance = 20.0f;
        board->m_releaseBoarderDelayShipAligned = 1.0f;
        board->m_releaseBoarderDelayDoorsOpen = 2.0f;
        board->m_consecutiveBoarderDelay = 1.5f;
        return *board;
    }
    // Frames with the ship put back on its slot's station after each one.
    void HoldOnStation(Fighter& f, const NonPlayerShipAlignInstruction& align, float seconds) {
        // Adding 0.5 rounds to the nearest whole number of frames; plain truncation could drop a
        // frame when the division comes out just under a whole number.
        for (int i = 0; i < static_cast<int>(seconds / npc_test::kDt + 0.5f); ++i) {
            world.Frame();
            // The ship is moved after the frame, so the behaviour sees the corrected position one
            // frame later. Until a slot is booked, or once it is given back, the ship is left
            // where it is.
            if (const auto* slot = align.GetCurrentBooking()) f.object->GetTransform().SetPosition(slot->m_offset);
        }
    }
    size_t FreeSlots() const { return booking->GetCurrentlyFreeAlignments().size(); }

    // Before the world: what the runtime makes from it is taken down first.
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    // Declared ahead of the world for the same reason as the content: members are destroyed in
    // reverse order, so the animators go before the state machine they point to.
    engine::AnimationStateMachine doors;
    npc_test::World world;
    ShipSystems* systems = nullptr;
    ShipAlignmentSlotBooking* booking = nullptr;
    PlayerShipMotionControl* flight = nullptr;
};

TEST_F(AligningShips, TheDecisionRunsTheAligningBehaviourOnlyWhenASlotIsFreeThePlayerIsSeenAndItLeadsNoWing) {
    Fighter& f = Ship({0.0f, 0.0f, 300.0f});
    NonPlayerShipInstructionAlignToPlayer& align = Aligner(f);
    auto* decision = f.object->AddComponent<NonPlayerShipInstructionAlignmentDecision>();
    decision->m_instructionRunner = f.runner;
    decision->m_slotsToLookFor = {Type::Above};
    decision->m_instructionIfCanAlign = &align;
    decision->m_instructionIfNoAlign = f.attack;
    // Takes one decision from an empty queue. Cancelling first also makes an aligning behaviour
    // chosen last time give back any slot it holds, which would otherwise spoil the next case.
    const auto decide = [&] {
        f.runner->CancelAll();
        f.runner->QueueAction(decision->AsQueued(), false);
        f.runner->DoUpdate();
        return f.Head();
    };
    EXPECT_EQ(decide(), &align) << "the decision gives way to what it chose";

    // Slot taken by another ship: the alternative.
    ShipAlignmentSlotBooking::ShipAlignment* taken = booking->BookShipAlignment(Type::Above);
    // Left and Right are still free at this point, yet they do not count, because the decision
    // looks just for the kinds in its own list.
    EXPECT_EQ(decide(), f.attack);
    booking->ReturnAlignment(taken);
    world.playerRecord->m_isStealthModeActive = true;
    EXPECT_EQ(decide(), f.attack) << "a stealthed player ship";
    world.playerRecord->m_isStealthModeActive = false;
    // A wing's leader keeps leading it.
    auto wing = std::make_shared<FighterWing>();
    // As the sole member this ship leads the wing. The decision's wing member stays empty until
    // the next line, so leadership cannot have caused the earlier refusals.
    f.wing->AddToWing(wing);
    decision->m_wingMember = f.wing;
    EXPECT_EQ(decide(), f.attack);
}

TEST_F(AligningShips, OnStationTheDisableBeamComesOnAfterTheHoldAndTheShipLeavesOnceItHasSwitchedTarget) {
    Fighter& f = Ship(kAbove);
    NonPlayerShipInstructionAlignToPlayer& align = Aligner(f);
    auto* beam = f.object->AddComponent<SystemDisableBeam>();
    align.m_disableBeam = beam;
    align.m_alignUntilWeaponFired = true;
    // One use is enough to end the behaviour, so the single event raised near the end of the test
    // must finish it.
    align.m_numTimesToFire = 1;
    world.runtime.Step(0.0);  // subscribed to the beam
    int aligned = 0;
    align.OnAligned.Subscribe([&](ShipAlignmentSlotBooking::ShipAlignment*) { ++aligned; });
    f.runner->QueueAction(align.AsQueued(), true);

    // Against a player ship of no evasiveness the hold is 0.5 / 0.75 s.
    float firstOn = -1.0f;
    // Holds one frame at a time, so the moment the beam comes on is known to within a frame.
    for (float t = 0.0f; t < 2.0f; t += npc_test::kDt) {
        HoldOnStation(f, align, npc_test::kDt);
        if (firstOn < 0.0f && beam->IsEnabled()) firstOn = t + npc_test::kDt;
    }
    // 0.5 / 0.75 is about 0.667 s.
    EXPECT_NEAR(firstOn, 0.5f / 0.75f, 0.05f);
    // The event is raised again on frame after frame while the ship is on station, not once per
    // arrival, so subscribers must cope with repeats.
    EXPECT_GT(aligned, 50);
    EXPECT_EQ(f.ship->GetDifficultyModifier(), 0.75f);
    EXPECT_EQ(FreeSlots(), 2u) << "its slot is booked";

    // Drawn off its station, the beam goes off and the ship tries again.
    f.object->GetTransform().SetPosition({0.0f, 200.0f, 0.0f});
    world.Frame();
    EXPECT_FALSE(beam->IsEnabled());
    EXPECT_EQ(align.m_timeClose, 0.0f);
    EXPECT_EQ(f.ship->GetDifficultyModifier(), 0.0f);

    // One switch of target (a system given out) is its one use.
    beam->OnTargetChange.Invoke();
    world.Frame();
    EXPECT_EQ(f.Head(), nullptr);
    EXPECT_EQ(FreeSlots(), 3u) << "the slot went back";
    EXPECT_FALSE(beam->IsEnabled());
}

TEST_F(AligningShips, AShipForcedToKeepItsStationIgnoresItsCountsButNotTenSecondsOfLossOrStealth) {
    for (const bool stealth : {false, true}) {
        SCOPED_TRACE(stealth);
        Fighter& f = Ship(kAbove);
        NonPlayerShipInstructionAlignToPlayer& align = Aligner(f);
        // The 3 s hold below is three times this limit, so only the forced keeping can explain a
        // ship that is still there.
        align.m_maxTimeToBeNear = 1.0f;
        f.runner->QueueAction(align.AsQueued(), true);
        align.SetForceKeepAlignment(true);
        HoldOnStation(f, align, 3.0f);
        ASSERT_EQ(f.Head(), &align) << "held past its time near";
        if (stealth) {
            world.playerRecord->m_isStealthModeActive = true;
            world.Frame();
            EXPECT_EQ(f.Head(), nullptr);
            world.playerRecord->m_isStealthModeActive = false;
        } else {
            // Lost twice; the count of lost time runs on across the return to the station.
            int lostFrames = 0;
            for (int round = 0; round < 2 && f.Head(); ++round) {
                // Each round loses the station for at most 180 frames, 6 s at 30 frames a second.
                // The total should reach 10 s about 4 s into the second round; if the second of
                // holding in between cleared the count, both rounds would run out with the
                // behaviour still queued.
                for (int i = 0; i < 30 * 6 && f.Head(); ++i, ++lostFrames) {
                    // Repeated before each frame, since the ship would otherwise fly back towards
                    // its station.
                    f.object->GetTransform().SetPosition({0.0f, 600.0f, 0.0f});
                    world.Frame();
                }
                HoldOnStation(f, align, 1.0f);
            }
            EXPECT_EQ(f.Head(), nullptr);
            EXPECT_NEAR(lostFrames * npc_test::kDt, 10.0f, 0.2f);
        }
        EXPECT_EQ(FreeSlots(), 3u);
        // Removes this pass's ship, so the next pass begins with a fresh one and no leftover
        // counts.
        world.runtime.Destroy(f.object);
        world.Frame();
    }
}

// A boarding ship's approach from the flank with three boarders of the shipped jetpack kind.
class BoardingShips : public AligningShips {
protected:
    BoardingShips() {
        world.runtime.SetContent(&content);
        doors.GetParameters().push_back({"DoorOpen", engine::AnimatorParameterType::Bool, 0.0f});
        android = content.Load<engine::Template>("templates/boarders/AndroidBoarder.json");
        // With these numbers an approach launches exactly three boarders, the count the door test
        // computes with.
        world.mission.boarders = {3, 3, 0, 0};
    }
    Boarding& Board(Fighter& f) {
        Boarding& b = Boarder(f);
        b.m_validBoarderPrefabs = {Prefab(android)};
        // Four start points a side leave room for all three boarders, so the cap by start points
        // does not come into play unless a test shortens the lists.
        for (auto* side : {&b.m_startTransformsLeft, &b.m_startTransformsRight})
            for (int i = 0; i < 4; ++i)
                side->push_back(&world.runtime.CreateGameObject("Start", nullptr, f.object)->GetTransform());
        return b;
    }
    static Boarding::AndroidPrefabSpawnChance Prefab(engine::Template* t) {
        Boarding::AndroidPrefabSpawnChance c;
        c.m_prefab = t;
        return c;
    }
    // Finds boarders as children of the start points, so it counts those still attached there;
    // empty handles are skipped.
    static int Launched(const std::vector<engine::Handle<engine::Transform>>& starts) {
        int n = 0;
        for (const auto& start : starts)
            for (size_t i = 0; start && i < start->GetChildCount(); ++i)
                if (start->GetChild(i)->GetGameObject().GetComponent<EnemyAndroidBoarderController>()) ++n;
        return n;
    }
    // Puts the animator on a child object of its own. Tests without a door leave the behaviour's
    // animator handles empty.
    engine::Animator* Door(Fighter& f) {
        auto* animator = world.runtime.CreateGameObject("Door", nullptr, f.object)->AddComponent<engine::Animator>();
        animator->SetStateMachine(&doors);
        return animator;
    }

    engine::Template* android = nullptr;
};

TEST_F(BoardingShips, OnTheRightFlankTheLeftDoorOpensForThreeJetpackBoardersAndClosesAfterSevenPointSevenFive) {
    Fighter& f = Ship(kRight);
    Boarding& board = Board(f);
    engine::Animator* left = Door(f);
    board.m_leftAnimator = left;
    booking->BookShipAlignment(Type::Left);  // only the right flank is free
    f.runner->QueueAction(board.AsQueued(), true);
    float preparedAt = -1.0f, closedAt = -1.0f, t = 0.0f;
    // The 15 s cap turns an approach that does not end into a failed check instead of an endless
    // loop.
    for (; t < 15.0f && f.Head() == &board; t += npc_test::kDt) {
        HoldOnStation(f, board, npc_test::kDt);
        // Taken in the first frame after the preparing. All three boarders exist by then; their
        // start delays just space out the flights.
        if (preparedAt < 0.0f && board.m_preppedBoarders) {
            preparedAt = t;
            EXPECT_TRUE(left->GetBool("DoorOpen"));
            EXPECT_FALSE(board.CanCancel()) << "boarders prepared: no cancelling now";
            EXPECT_EQ(Launched(board.m_startTransformsLeft), 3);
            EXPECT_EQ(Launched(board.m_startTransformsRight), 0);
        }
    }
    closedAt = t;
    ASSERT_GE(preparedAt, 0.0f);
    EXPECT_NEAR(preparedAt, 1.0f, 0.1f) << "after holding its station 1 s";
    EXPECT_EQ(board.m_numBoardersSpawned, 3);
    // 2 s for the doors, 3 * 1.5 = 4.5 s for the boarders and the margin of 1.25 s make 7.75 s.
    // The behaviour leaves the queue as the door closes, so the end of the loop stands for the
    // closing time.
    EXPECT_NEAR(closedAt - preparedAt, 2.0f + 3 * 1.5f + 1.25f, 0.1f);
    EXPECT_FALSE(left->GetBool("DoorOpen"));
    EXPECT_TRUE(board.m_releasedLeftSide);
    EXPECT_FALSE(board.m_releasedRightSide);
    EXPECT_EQ(Boarding::GetCurrentAlignment(), nullptr) << "the next boarding ship may come";
}

TEST_F(BoardingShips, OneBoardingApproachAtATimeAndNeverMoreBoardersThanTheSideHasStartPoints) {
    Fighter& first = Ship(kRight);
    Boarding& a = Board(first);
    Fighter& second = Ship(kLeft);
    Boarding& b = Board(second);
    first.runner->QueueAction(a.AsQueued(), true);
    world.Frame();
    ASSERT_EQ(Boarding::GetCurrentAlignment(), &a);
    // Each attempt as the playlist makes it, after something else ran.
    const auto requeue = [](Fighter& f, Boarding& board) {
        f.runner->TotalBreakingReset();
        f.runner->QueueAction(board.AsQueued(), true);
    };
    // Repeating the attempt shows that a refused approach leaves nothing behind: it books no slot
    // and does not displace the approach that is running.
    for (int attempt = 0; attempt < 3; ++attempt) {
        requeue(second, b);
        world.Frame();
        EXPECT_EQ(second.Head(), nullptr) << "finished at once, attempt " << attempt;
        EXPECT_EQ(b.GetCurrentBooking(), nullptr);
    }
    // The first one gone, the second takes its turn.
    world.runtime.Destroy(first.object);
    world.Frame();
    EXPECT_EQ(Boarding::GetCurrentAlignment(), nullptr);

    // More boarders drawn than its right side's two start points, tough ones too.
    b.m_startTransformsLeft.resize(2);
    b.m_startTransformsRight.resize(2);
    b.m_validBoarderPrefabsTougher = {Prefab(android)};
    world.mission.boarders = {5, 5, 2, 2};
    requeue(second, b);
    // 1.5 s is past the 1 s on station but well short of the door closing, 2 + 2 * 1.5 + 1.25 =
    // 6.25 s after the preparing, so the approach is still in its prepared state when checked.
    HoldOnStation(second, b, 1.5f);
    ASSERT_TRUE(b.m_preppedBoarders);
    // Either flank may have been booked, so both sides are added up.
    EXPECT_EQ(Launched(b.m_startTransformsLeft) + Launched(b.m_startTransformsRight), 2);
    EXPECT_EQ(b.m_numBoardersSpawned, 2);
}

TEST_F(BoardingShips, WithBothSidesSpentTheShipEscapes) {
    Fighter& f = Ship(kRight);
    Boarding& board = Board(f);
    // Without boarders the door closes 2 + 1.25 = 3.25 s after the preparing. With the 1 s on
    // station that is 4.25 s, so each 5 s hold below covers a whole approach.
    world.mission.boarders = {0, 0, 0, 0};
    // The ship starts on the right, but a spent side is not used again, so the second pass has to
    // take the other flank; HoldOnStation moves the ship there.
    for (int side = 0; side < 2; ++side) {
        f.runner->TotalBreakingReset();
        f.runner->QueueAction(board.AsQueued(), true);
        HoldOnStation(f, board, 5.0f);
        EXPECT_NE(f.Head(), &board);
    }
    EXPECT_TRUE(board.m_releasedLeftSide && board.m_releasedRightSide);
    EXPECT_EQ(f.Head(), f.flee) << "the second flank spent: it makes off";
    // Queued again all the same, it says so and makes off.
    engine::LogCapture log;
    f.runner->TotalBreakingReset();
    f.runner->QueueAction(board.AsQueued(), true);
    world.Frame();
    EXPECT_EQ(f.Head(), f.flee);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1u);
}

TEST_F(AligningShips, TheEscortHoldsAStationWithoutTheAlignmentLimitAndGivesItBackWhenCancelled) {
    Fighter& f = Ship(kAbove);
    auto* escort = f.object->AddComponent<NonPlayerShipInstructionAlignToPlayerFriendlyShip>();
    escort->m_ship = f.ship;
    escort->m_alignmentTypePreferences = {Type::Above};
    f.runner->QueueAction(escort->AsQueued(), true);
    HoldOnStation(f, *escort, 2.0f);
    EXPECT_EQ(f.Head(), escort);
    EXPECT_TRUE(escort->m_hadAlign);
    EXPECT_EQ(FreeSlots(), 2u);
    f.runner->CancelAll();
    // Checked without another frame: cancelling gives the slot back at once.
    EXPECT_EQ(FreeSlots(), 3u);
}

TEST_F(AligningShips, TheSmartShipTakesTheSideOfAnUnmannedWeaponStationOrElseItsOwnPreference) {
    Fighter& f = Ship({0.0f, 0.0f, 200.0f});
    auto* smart = f.object->AddComponent<NonPlayerShipInstructionAlignToPlayerSmart>();
    smart->m_ship = f.ship;
    smart->m_alignmentTypePreferences = {Type::Above};
    // No stations known: nothing unmanned to aim for, its own preference.
    EXPECT_TRUE(smart->WishList().empty());
    f.runner->QueueAction(smart->AsQueued(), true);
    // One frame is enough for the booking.
    world.Frame();
    ASSERT_NE(smart->GetCurrentBooking(), nullptr);
    EXPECT_EQ(smart->GetCurrentBooking()->m_alignmentType, Type::Above);
    // Switched on after the booking because flip tricks add to the wish list, which had to be
    // empty above. The ship, about 200 ahead of the player ship, is within the 300 that blocks
    // tricks.
    smart->m_doFlipTrickOnAboveAlign = true;
    EXPECT_TRUE(smart->IsBlockingTricks()) << "closer than 300 on the Above slot with flip tricks";
    f.runner->CancelAll();
    EXPECT_EQ(FreeSlots(), 3u);
}

// Held above with flip tricks on, the smart ship flips once it has held the station 0.5 s, one
// flip at a time; on a flank, or with its tricks switched off, it plays none.
TEST_F(AligningShips, TheSmartShipFlipsAboveThePlayerShipOnceOnStationAndOnlyThere) {
    engine::AnimationClip flip, roll;
    flip.SetName("Flip");
    flip.SetLength(1.0f);
    roll.SetName("Roll");
    roll.SetLength(1.0f);
    struct Case {
        Type slot;
        bool switchedOff;
        bool flips;
    };
    // The cases differ in one respect each from the first: the second changes the slot, the third
    // switches the tricks off.
    for (const Case c :
         {Case{Type::Above, false, true}, Case{Type::Left, false, false}, Case{Type::Above, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.slot));
        Fighter& f = Ship(c.slot == Type::Above ? kAbove : kLeft);
        auto* player = f.object->AddComponent<engine::ClipPlayer>();
        auto* tricks = f.object->AddComponent<ChampionPlayTrickAnimation>();
        tricks->m_animation = player;
        tricks->m_dontPlay = c.switchedOff;
        auto* smart = f.object->AddComponent<NonPlayerShipInstructionAlignToPlayerSmart>();
        smart->m_ship = f.ship;
        smart->m_alignmentTypePreferences = {c.slot};
        // Long enough that the time near cannot end the behaviour during the checks.
        smart->m_maxTimeToBeNear = 60.0f;
        smart->m_doFlipTrickOnAboveAlign = true;
        // Rolls belong to slots ahead and behind, and the booking has neither, so the roll clip
        // must stay silent in each case even though it is enabled.
        smart->m_doLongRotateAnimationOnInfrontBehind = true;
        smart->m_trickAnimController = tricks;
        smart->m_flipTrickAnimation = {&flip};
        smart->m_longRotateTrickAnimation = {&roll};
        // Stations unknown, so only the flip slots are wished for; with the one above taken, the
        // ship falls back on its own preference.
        ShipAlignmentSlotBooking::ShipAlignment* taken =
            c.slot == Type::Above ? nullptr : booking->BookShipAlignment(Type::Above);
        f.runner->QueueAction(smart->AsQueued(), true);
        HoldOnStation(f, *smart, 0.4f);
        ASSERT_NE(smart->GetCurrentBooking(), nullptr);
        EXPECT_FALSE(player->IsPlaying()) << "not yet held long enough";
        // 0.4 s and 0.3 s make 0.7 s on station, past the 0.5 s hold that the first check fell
        // short of.
        HoldOnStation(f, *smart, 0.3f);
        EXPECT_EQ(player->IsPlaying("Flip"), c.flips);
        if (c.flips) {
            // Half of the 1 s clip is 0.5 s; a flip started afresh would put the time back to the
            // beginning.
            player->SetNormalizedTime(0.5f);
            HoldOnStation(f, *smart, 0.2f);
            EXPECT_FLOAT_EQ(player->GetTime(), 0.5f) << "the flip under way is not started again";
        }
        EXPECT_FALSE(player->IsPlaying("Roll"));
        EXPECT_EQ(smart->GetCurrentBooking()->m_alignmentType, c.slot);
        f.runner->CancelAll();
        // The third case needs the Above slot again, so the booking made for the flank case must
        // be returned first.
        if (taken) booking->ReturnAlignment(taken);
    }
}

}  // namespace
