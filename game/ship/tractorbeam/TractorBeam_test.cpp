/*
 * Steps the tractor beam frame by frame through grabs, cancels, ejections and deposits, on a small
 * ship built in code and, in the last test, on the ship template loaded from content. In the
 * fixture, Floating makes a target, Grab runs a whole operation, and the beam's finish event
 * raises the finishes counter that ends the waiting loops. The tests then check where the object
 * rests, what its parent is and whether the doors, locks and alert have been given back. Two tests
 * do without the beam and exercise the grabbable object alone.
 */
#include "game/ship/tractorbeam/TractorBeam.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/SimpleBeamDisplay.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamInstructions.h"
#include "game/frame/core/InstructionRunner.h"

namespace {

using engine::Vector3;

// The ship at the origin with its cargo bay along +z: the door point at z = 10, the bay's main
// resting point at z = 5 and a ring of three small ones beside it; space beyond.
class TractorBeamTest : public ::testing::Test {
protected:
    // No frame is stepped here, so the components see their first frame only later, inside a test,
    // when the beam already has its room, doors and points.
    TractorBeamTest() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        runtime.CreateGameObject("System", scene)->AddComponent<UpdateList>();
        ship = runtime.CreateGameObject("Ship", scene);
        beam = Make<TractorBeam>("Beam", ship);
        room = Make<ShipRoomArea>("CargoBay", ship);
        internalDoor = Make<ShipOpenableDoor>("InternalDoor", ship);
        cargoDoor = Make<ShipExternalDoor>("CargoBayDoor", ship);
        cargoDoor->m_room = room;
        cargoDoor->m_totalShipDrainTime = 60.0f;
        beam->m_cargoBayRoom = room;
        beam->m_internalDoor = internalDoor;
        beam->m_cargoBayDoor = cargoDoor;
        beam->m_shipHierarchyTransform = &ship->GetTransform();
        beam->m_pullTowardsMainTransform = Point("External", {0, 0, 10});
        beam->m_pullTowardsFinalTransform = Point("Main", {0, 0, 5});
        for (int i = 0; i < 3; ++i)
            beam->m_pullTowardsSmallTransforms.push_back(Point("Small", {2.0f + static_cast<float>(i), 0, 5}));
        beam->m_ejectPos = Point("Eject", {0, 0, 40});
        // The loops below wait on this count, and the cancel tests rely on it staying at 0.
        beam->OnTractorBeamFinish.Subscribe([this] { ++finishes; });
    }

    template <class T>
    T* Make(const std::string& name, engine::GameObject* parent = nullptr) {
        engine::GameObject* object = runtime.CreateGameObject(name, scene);
        if (parent) object->GetTransform().SetParent(&parent->GetTransform(), false);
        return object->AddComponent<T>();
    }
    // The position is set after parenting and is a world position; it equals the ship-local one
    // because the ship stands at the origin.
    engine::Transform* Point(const std::string& name, Vector3 at) {
        engine::GameObject* object = runtime.CreateGameObject(name, scene);
        object->GetTransform().SetParent(&ship->GetTransform(), false);
        object->GetTransform().SetPosition(at);
        return &object->GetTransform();
    }
    TractorBeamGrabbableObject* Floating(Vector3 at, bool blocking) {
        auto* object = Make<TractorBeamGrabbableObject>(blocking ? "Crate" : "Canister");
        object->m_isBlockingItem = blocking;
        object->GetTransform().SetPosition(at);
        // This steps the whole scene, so a beam operation already under way would also move on by
        // 0.1 s.
        runtime.StepFrames(1, kDt);  // its Start makes it grabbable
        return object;
    }
    // Frames run one at a time so that longestStep holds the largest move within a single frame.
    // Over several frames at once a jump could not be told from steady travel.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            const Vector3 before = moving ? moving->GetTransform().GetPosition() : Vector3{};
            runtime.StepFrames(1, kDt);
            if (moving)
                longestStep = std::max(longestStep, Vector3::Distance(before, moving->GetTransform().GetPosition()));
        }
    }
    // Steps until the finish event (or a long while).
    void RunToFinish() {
        // Waiting for a change, not for a fixed count, lets this serve a second operation in the
        // same test. The limit is 600 frames of 0.1 s, or 60 s; on running out it returns quietly,
        // so callers check finishes or the end state themselves.
        const int before = finishes;
        for (int i = 0; i < 600 && finishes == before; ++i) Step();
    }
    void Grab(TractorBeamGrabbableObject* object) {
        moving = object;
        beam->SetTarget(object);
        // A failed fatal assertion leaves only this helper, not the test that called it, so the
        // caller's own checks still run.
        ASSERT_TRUE(beam->CanGrab());
        beam->GrabObject();
        RunToFinish();
    }
    int Posted(const std::string& name) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), name));
    }
    // The head of the beam's runner is an action of this kind.
    template <class T>
    bool Running() const {
        // Casting a null current instruction gives null, so an idle runner answers false for
        // whatever kind is asked.
        return dynamic_cast<T*>(beam->GetInstructionRunner()->GetCurrentInstruction()) != nullptr;
    }

    static constexpr double kDt = 0.1;
    // Members are built in this order before the constructor's body runs, so the audio layer and
    // the test services exist before the first object is created.
    engine::Runtime runtime;
    engine::AudioLayer audio;
    ShipInteriorTestServices services;
    engine::Scene* scene = nullptr;
    engine::GameObject* ship = nullptr;
    TractorBeam* beam = nullptr;
    ShipRoomArea* room = nullptr;
    ShipOpenableDoor* internalDoor = nullptr;
    ShipExternalDoor* cargoDoor = nullptr;
    TractorBeamGrabbableObject* moving = nullptr;
    float longestStep = 0.0f;
    int finishes = 0;
};

bool Near(Vector3 a, Vector3 b) { return Vector3::Distance(a, b) < 1e-3f; }

TEST_F(TractorBeamTest, AGrabPullsTheObjectAlongTheBeamOntoTheMainRestingPoint) {
    TractorBeamGrabbableObject* crate = Floating({0, 0, 30}, true);
    Grab(crate);
    ASSERT_EQ(finishes, 1);
    EXPECT_TRUE(Near(crate->GetTransform().GetPosition(), {0, 0, 5}));
    EXPECT_EQ(crate->GetTransform().GetParent(), &ship->GetTransform());
    // At rest the object is neither held by the beam nor open to being targeted again; it is
    // tracked as the blocking item instead.
    EXPECT_TRUE(crate->IsOnBoardShip());
    EXPECT_FALSE(crate->IsGrabbed());
    EXPECT_FALSE(crate->IsGrabbable());
    EXPECT_EQ(beam->GetBlockingItem(), crate);
    // One unit per 0.1 s frame is a speed of 10 units a second. The crate travels 25 units, from z
    // = 30 to z = 5, so being put straight onto the rest would far exceed the bound.
    EXPECT_LE(longestStep, 1.0f + 1e-4f) << "moved along the beam, never jumped";
    // Keeps the upper bound from passing merely because no movement was measured.
    EXPECT_GT(longestStep, 0.0f);
    // Every door, lock and alert it took is given back.
    EXPECT_EQ(internalDoor->GetLockRequests(), 0);
    EXPECT_EQ(cargoDoor->m_openRequests, 0);
    EXPECT_EQ(cargoDoor->m_breachBlockedCounter, 0);
    EXPECT_FALSE(room->IsShowingAlert());
    EXPECT_FALSE(beam->IsBeamShown());
    EXPECT_EQ(Posted("TRACTORBEAM_START"), 1);
    EXPECT_EQ(Posted("TRACTORBEAM_END"), 1);
    // Extra frames would bring out a finish event raised a second time after the operation has
    // ended.
    Step(3);
    EXPECT_EQ(finishes, 1) << "one finish per operation";
}

TEST_F(TractorBeamTest, ThreeSmallObjectsGoToSlotsOneTwoAndZeroAndNeverBlock) {
    // The expected order has the index move on before it is used, starting from 0 and wrapping
    // after 2.
    const int expected[] = {1, 2, 0};
    for (int slot : expected) {
        TractorBeamGrabbableObject* canister = Floating({0, 0, 20}, false);
        Grab(canister);
        EXPECT_EQ(beam->GetSmallTransformIndex(), slot);
        // The points were laid out from x = 2, so slot 1 lies at x = 3, slot 2 at x = 4 and slot 0
        // at x = 2.
        EXPECT_TRUE(Near(canister->GetTransform().GetPosition(), {2.0f + static_cast<float>(slot), 0, 5}));
        EXPECT_FALSE(beam->HasBlockingItem());
    }
}

TEST_F(TractorBeamTest, ABlockingItemIsRefusedWhileAnotherSitsInTheCargoBayButASmallOneIsNot) {
    Grab(Floating({0, 0, 20}, true));
    TractorBeamGrabbableObject* second = Floating({0, 0, 20}, true);
    beam->SetTarget(second);
    EXPECT_FALSE(beam->CanGrab());
    // Same place and same full bay as the refused crate; only the blocking flag differs, so the
    // refusal must come from that flag.
    beam->SetTarget(Floating({0, 0, 20}, false));
    EXPECT_TRUE(beam->CanGrab());
}

// The beam is drawn from its origin out to the tip that reaches for the object and follows it in,
// and is hidden once the object rests in the bay.
TEST_F(TractorBeamTest, TheBeamIsDrawnFromItsOriginToTheTipOnlyWhileItWorks) {
    // Moves the beam's own origin to z = 8 and to the height of the crate below, so the beam runs
    // straight along z and is 22 units long at full reach.
    beam->GetTransform().SetPosition({0, 1, 8});
    engine::GameObject* displayObject = runtime.CreateGameObject("BeamDisplay", scene, ship);
    engine::GameObject* visual = runtime.CreateGameObject("BeamMesh", scene, displayObject);
    auto* display = displayObject->AddComponent<SimpleBeamDisplay>();
    display->m_beamHierarchy = visual;
    beam->m_tractorBeamDisplay = display;
    runtime.StepFrames(1, kDt);
    EXPECT_FALSE(visual->GetActiveSelf()) << "hidden from the start";

    TractorBeamGrabbableObject* crate = Floating({0, 1, 30}, true);
    beam->SetTarget(crate);
    // The Grab helper would run to the end unseen; here the display has to be looked at after each
    // frame.
    beam->GrabObject();
    bool reachedOut = false;
    for (int i = 0; i < 600 && finishes == 0; ++i) {
        Step();
        if (!beam->IsBeamShown()) continue;
        ASSERT_TRUE(visual->GetActiveSelf());
        const Vector3 origin{0, 1, 8};
        const Vector3 tip = beam->GetTractorBeamWorldSpace();
        EXPECT_TRUE(Near(displayObject->GetTransform().GetPosition(), origin));
        // The display is stretched along its z axis by the beam's length, so a tip at z = 20 means
        // a scale of 12, while the width stays 1.
        EXPECT_NEAR(displayObject->GetTransform().GetLocalScale().z, Vector3::Distance(origin, tip), 1e-3f);
        EXPECT_FLOAT_EQ(displayObject->GetTransform().GetLocalScale().x, 1.0f);
        // With the tip still at the origin there is no direction to compare, so the turn is
        // checked only once the beam has some length.
        if (Vector3::Distance(origin, tip) > 1e-3f) {
            const Vector3 along = displayObject->GetTransform().GetForward();
            EXPECT_NEAR(Vector3::Dot(along, (tip - origin).Normalized()), 1.0f, 1e-3f) << "turned along the beam";
        }
        // More than 15 of the 22 units shows that the tip really went out towards the crate.
        // Without this, a beam that stayed short would pass the checks above.
        reachedOut = reachedOut || Vector3::Distance(origin, tip) > 15.0f;
    }
    ASSERT_EQ(finishes, 1);
    EXPECT_TRUE(reachedOut);
    EXPECT_FALSE(visual->GetActiveSelf());
    EXPECT_FALSE(display->IsShown());
}

TEST(TractorBeamTargetName, TheDisplayNameIsLookedUpOnceAndCanBeReplaced) {
    engine::Runtime runtime;
    runtime.SetActiveScene(runtime.CreateScene("Mission"));
    auto* crate = runtime.CreateGameObject("Crate")->AddComponent<TractorBeamGrabbableObject>();
    crate->m_objectName = "TRACTOR_OBJECT_CRATE";
    const ProcessedStringPtr first = crate->GetObjectName();
    ASSERT_NE(first, nullptr);
    // Compares the pointers, not the text, so a second lookup that built a new string would fail
    // here.
    EXPECT_EQ(crate->GetObjectName(), first);
    const ProcessedStringPtr renamed = ProcessedString::Make(u"Lost cargo", 0);
    crate->SetObjectName(renamed);
    EXPECT_EQ(crate->GetObjectName(), renamed);
}

// Cancelled at a given point of the grab: the object floats free in space, grabbable again, and
// the doors and the alert are as before; no finish event follows.
struct CancelCase {
    const char* name;
    // Frames of 0.1 s stepped between GrabObject and Cancel; 27 means cancelling after 2.7 s.
    int frames;
    // Whether the internal door is expected to be locked by the beam at that moment.
    bool doorsTaken;
};

// TractorBeamTest already derives from testing::Test, so only the parameter interface is added.
class TractorBeamCancel : public TractorBeamTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(TractorBeamCancel, LeavesTheObjectInSpaceAndGivesBackTheDoors) {
    TractorBeamGrabbableObject* crate = Floating({0, 0, 30}, true);
    moving = crate;
    beam->SetTarget(crate);
    beam->GrabObject();
    Step(GetParam().frames);
    // Confirms that the cancel comes at the intended stage. If the beam's timing changed, a case
    // could otherwise end up cancelling at another stage unnoticed.
    EXPECT_EQ(internalDoor->GetLockRequests() > 0, GetParam().doorsTaken);
    // Read before Cancel, so that the check after five more frames catches both a jump on
    // cancelling and any later drift.
    const Vector3 where = crate->GetTransform().GetPosition();
    beam->Cancel();
    EXPECT_EQ(crate->GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(crate->IsGrabbable());
    EXPECT_FALSE(crate->IsGrabbed());
    EXPECT_FALSE(crate->IsOnBoardShip());
    EXPECT_EQ(internalDoor->GetLockRequests(), 0);
    EXPECT_EQ(cargoDoor->m_openRequests, 0);
    EXPECT_FALSE(room->IsShowingAlert());
    EXPECT_FALSE(beam->IsBeamShown());
    EXPECT_FALSE(beam->IsTractorBeamActive());
    Step(5);
    EXPECT_TRUE(Near(crate->GetTransform().GetPosition(), where)) << "left where it was, not put back";
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(beam->HasBlockingItem());
}

// The case names become part of the gtest test names, so they must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Points, TractorBeamCancel,
                         ::testing::Values(CancelCase{"BeforeTheFirstTick", 0, false},
                                           CancelCase{"WhileReachingOut", 10, false},
                                           CancelCase{"JustAfterReachingIt", 27, false},
                                           CancelCase{"WithTheDoorsOpen", 45, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TractorBeamTest, OnceInsideTheGrabCannotBeCalledOffButNoFinishEventFollows) {
    TractorBeamGrabbableObject* crate = Floating({0, 0, 30}, true);
    beam->SetTarget(crate);
    beam->GrabObject();
    // Steps until the stage is reached, not for a fixed number of frames; the assertion after it
    // tells arrival from running out of the 200 frames.
    for (int i = 0; i < 200 && !Running<TractorBeamInstructionMoveToInternalTransform>(); ++i) Step();
    ASSERT_TRUE(Running<TractorBeamInstructionMoveToInternalTransform>());
    beam->Cancel();
    // The cancel is accepted but the move inside carries on: the beam stays active, then rests the
    // crate and gives the doors back within the next 10 s. Only the finish event is dropped.
    EXPECT_TRUE(beam->IsTractorBeamActive());
    Step(100);
    EXPECT_FALSE(beam->IsTractorBeamActive());
    EXPECT_EQ(beam->GetBlockingItem(), crate);
    EXPECT_EQ(internalDoor->GetLockRequests(), 0);
    EXPECT_EQ(cargoDoor->m_openRequests, 0);
    EXPECT_EQ(finishes, 0);
}

TEST_F(TractorBeamTest, TheEjectWarningLastsFourSecondsAndCanBeCancelled) {
    TractorBeamGrabbableObject* crate = Floating({0, 0, 30}, true);
    Grab(crate);
    beam->EjectObject();
    Step(39);  // 3.9 s
    EXPECT_TRUE(room->IsShowingAlert());
    EXPECT_TRUE(Running<TractorBeamInstructionEjectTargetStart>());
    EXPECT_TRUE(Near(crate->GetTransform().GetPosition(), {0, 0, 5}));
    beam->Cancel();
    EXPECT_FALSE(room->IsShowingAlert());
    EXPECT_FALSE(beam->IsTractorBeamActive());
    Step(20);
    EXPECT_EQ(beam->GetBlockingItem(), crate);
    EXPECT_TRUE(Near(crate->GetTransform().GetPosition(), {0, 0, 5}));
    EXPECT_EQ(finishes, 1) << "only the grab's";

    // A second ejection after the cancel gets the full warning again, not the 0.1 s that was left
    // of the first.
    beam->EjectObject();
    Step(40);  // the timer is not yet below zero
    EXPECT_TRUE(Running<TractorBeamInstructionEjectTargetStart>());
    // Two more frames, 4.2 s in all, take the timer below zero and let the runner reach the next
    // instruction.
    Step(2);
    EXPECT_TRUE(Running<TractorBeamInstructionEjectTarget>());
    beam->Cancel();  // too late now
    EXPECT_TRUE(beam->IsTractorBeamActive());
}

TEST_F(TractorBeamTest, AnEjectWithoutADepositEndsAtTheEjectPointInSpace) {
    TractorBeamGrabbableObject* crate = Floating({0, 0, 30}, true);
    Grab(crate);
    beam->EjectObject();
    RunToFinish();
    // One finish from the grab and one from the ejection.
    EXPECT_EQ(finishes, 2);
    // Looser than Near: the crate only has to end within half a unit of the eject point, not
    // exactly on it.
    EXPECT_LT(Vector3::Distance(crate->GetTransform().GetPosition(), {0, 0, 40}), 0.5f);
    EXPECT_EQ(crate->GetTransform().GetParent(), nullptr);
    EXPECT_FALSE(crate->IsOnBoardShip());
    EXPECT_TRUE(crate->IsGrabbable());
    EXPECT_FALSE(beam->HasBlockingItem());
    EXPECT_EQ(internalDoor->GetLockRequests(), 0);
    EXPECT_EQ(cargoDoor->m_openRequests, 0);
}

TEST_F(TractorBeamTest, AnEjectDeliversOntoTheAlignedDeposit) {
    TractorBeamGrabbableObject* crate = Floating({0, 0, 30}, true);
    Grab(crate);
    auto* deposit = Make<TractorBeamDeposit>("Deposit");
    // Set off the beam's axis, about 16 units from the eject point at z = 40, so a crate ending
    // here cannot have taken the plain ejection path.
    deposit->GetTransform().SetPosition({6, 0, 25});
    deposit->SetTargetGrabbable(crate);
    EXPECT_TRUE(deposit->IsAvailableForDeposit(crate));
    // The canister is refused although the deposit is still empty, since the crate was named as
    // its target.
    EXPECT_FALSE(deposit->IsAvailableForDeposit(Floating({0, 0, 60}, false)));
    deposit->SetAligned(true, beam);
    ASSERT_TRUE(beam->WillDeposit());
    beam->EjectObject();
    // Stops at the first engaged frame, because the deposit is no longer engaged once the delivery
    // has finished and a check made then would miss it.
    for (int i = 0; i < 600 && !deposit->IsEngaged(); ++i) Step();
    EXPECT_TRUE(deposit->IsEngaged());
    RunToFinish();
    EXPECT_LT(Vector3::Distance(crate->GetTransform().GetPosition(), {6, 0, 25}), 0.5f);
    EXPECT_EQ(crate->GetTransform().GetParent(), nullptr);
    EXPECT_EQ(deposit->GetOccupiedBy(), crate);
    EXPECT_TRUE(deposit->IsOccupiedByTargetGrabbable());
    EXPECT_FALSE(deposit->IsAvailableForDeposit(crate)) << "occupied";
    EXPECT_FALSE(deposit->IsEngaged());
    EXPECT_FALSE(crate->IsGrabbable()) << "the deposit holds it";
    EXPECT_EQ(beam->GetDepositTarget(), deposit);
    deposit->SetAligned(false, beam);
    EXPECT_EQ(beam->GetDepositTarget(), nullptr) << "once the ship turns away the full deposit is no target";
    EXPECT_FALSE(beam->WillDeposit());

    // Aligning with the occupied deposit targets its occupant; grabbing it empties the deposit.
    deposit->SetAligned(true, beam);
    EXPECT_EQ(beam->GetTarget(), crate);
    beam->GrabObject();
    // One frame is enough: the deposit is emptied as the grab begins, not when the crate arrives
    // in the bay.
    Step();
    EXPECT_EQ(deposit->GetOccupiedBy(), nullptr);
}

TEST_F(TractorBeamTest, WhileLandedOnlyThePanelsEjectOrDepositTestFails) {
    Grab(Floating({0, 0, 30}, true));
    services.landed = true;
    // The two queries differ here only in the landed state, so code that must respect landing
    // cannot rely on CanEject alone.
    EXPECT_FALSE(beam->CanEjectOrDeposit());
    EXPECT_TRUE(beam->CanEject());
    beam->GetBlockingItem()->SetUnejectable(true);
    EXPECT_FALSE(beam->CanEject());
}

TEST(TractorBeamGrabbable, TheReleaseEventSeesTheOldOnBoardFlagAndAnUngrabbableObjectStaysPut) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("Mission");
    runtime.SetActiveScene(scene);
    engine::GameObject* parent = runtime.CreateGameObject("Ship", scene);
    auto* object = runtime.CreateGameObject("Pod", scene)->AddComponent<TractorBeamGrabbableObject>();
    // The first frame makes the object grabbable, which SetGrabbed below needs.
    runtime.StepFrames(1, 0.1);
    object->SetGrabbed(&parent->GetTransform());
    std::vector<std::pair<bool, bool>> seen;
    // Each entry pairs the event's argument with what IsOnBoardShip answers during the event. The
    // expected (true, false) means the flag changes only after the subscribers have run, so a
    // handler has to go by its argument.
    object->OnTractorBeamRelease.Subscribe([&](bool inShip) { seen.emplace_back(inShip, object->IsOnBoardShip()); });
    object->SetReleased(&parent->GetTransform(), true);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], std::make_pair(true, false));
    EXPECT_TRUE(object->IsOnBoardShip());
    // Already ungrabbable: a second "ungrabbable and release" leaves it under the ship.
    object->SetGrabbable(false, true);
    EXPECT_EQ(object->GetTransform().GetParent(), &parent->GetTransform());
    // The call on an already ungrabbable object raised no second release event either.
    EXPECT_EQ(seen.size(), 1u);
}

}  // namespace

#include "engine/content/ContentLibrary.h"
#include "game/ship/testing/ShipInteractionTestHub.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

namespace {

// The shipped ship's beam brings a crate in through the cargo-bay door and pushes it back out.
TEST(TractorBeamAboard, TheShippedBeamPullsACrateOntoTheBayRestAndEjectsIt) {
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    engine::Runtime runtime;
    runtime.SetContent(&content);
    engine::Scene* scene = runtime.CreateScene("Mission");
    runtime.SetActiveScene(scene);
    runtime.CreateGameObject("System", scene)->AddComponent<UpdateList>();
    engine::GameObject* copy = content.Instantiate(*content.Load<engine::Template>("templates/ship/PlayerShip01.json"));
    copy->SetActive(true);
    auto* crate = runtime.CreateGameObject("Crate", scene)->AddComponent<TractorBeamGrabbableObject>();
    crate->m_isBlockingItem = true;
    crate->GetTransform().SetPosition({40, 0, -3.5f});
    // Lets the crate and the ship's components have their first frame before anyone is seated or a
    // target is set.
    runtime.StepFrames(1, 0.1);
    // The beam works only while someone sits at its station.
    ship_test::TestHub hub;
    copy->GetComponent<ShipSystems>()->GetShipStations()->GetTractorBeamStation()->SetImmediateInStation(
        runtime.CreateGameObject("Operator", scene)->AddComponent<ship_test::TestUser>());
    TractorBeam* beam = copy->GetComponent<ShipSystems>()->GetTractorBeam();
    ASSERT_NE(beam, nullptr);
    ASSERT_NE(beam->GetInternalDoor(), nullptr);
    ASSERT_NE(beam->GetExternalDoor(), nullptr);
    int finishes = 0;
    beam->OnTractorBeamFinish.Subscribe([&] { ++finishes; });
    beam->SetTarget(crate);
    ASSERT_TRUE(beam->CanGrab());
    beam->GrabObject();
    bool doorSeenOpen = false;
    for (int i = 0; i < 600 && finishes == 0; ++i) {
        runtime.StepFrames(1, 0.1);
        // Remembers the door being open in any frame, since it need not still be open when the
        // grab finishes.
        doorSeenOpen = doorSeenOpen || beam->GetExternalDoor()->IsOpen();
    }
    ASSERT_EQ(finishes, 1);
    EXPECT_TRUE(doorSeenOpen);
    EXPECT_EQ(beam->GetBlockingItem(), crate);
    EXPECT_LT(
        engine::Vector3::Distance(crate->GetTransform().GetPosition(), beam->GetMainObjectTransform()->GetPosition()),
        1e-3f);
    EXPECT_TRUE(crate->GetTransform().IsChildOf(&copy->GetTransform()));
    beam->EjectObject();
    // Runs on while only the grab's finish has been counted, for at most another 60 s.
    for (int i = 0; i < 600 && finishes == 1; ++i) runtime.StepFrames(1, 0.1);
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(beam->HasBlockingItem());
    EXPECT_FALSE(crate->GetTransform().IsChildOf(&copy->GetTransform()));
    // One more frame passes after the finish event before the doors are checked for being shut and
    // unlocked.
    runtime.StepFrames(1, 0.1);
    EXPECT_FALSE(beam->GetExternalDoor()->IsOpen());
    EXPECT_FALSE(beam->GetInternalDoor()->IsLocked());
}

}  // namespace
