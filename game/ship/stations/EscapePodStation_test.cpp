/*
 * Takes escape pods through ejection, count-down, launch, drift and retrieval, first on pods wired
 * by hand and then on the ship's own template. The fixture seats someone in each of two pods
 * behind a shared outer hatch; its tests call the pod's entry points directly and step fixed
 * frames to see which state follows. The order they rely on is EjectPod, the count-down or
 * DoLaunch, OnEjectComplete, then OnTractorBeamRelease. Where the crew's answers matter, a
 * replacement crew stands in for the world's own. In the last test the animation and the beam have
 * to make the later calls themselves.
 */
#include "game/ship/stations/EscapePodStation.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Transform.h"
#include "engine/physics/RigidBody.h"
#include "game/ship/doors/EscapePodExternalHatch.h"
#include "game/ship/testing/ShipInteriorTestServices.h"
#include "game/ship/testing/StationTestWorld.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

// Two pods behind one outer hatch; each pod's own inner hatch names the outer one.
class EscapePods : public ::testing::Test {
protected:
    // The 100 s count-down is 400 frames of 0.25 s, far more than any test here steps, so a pod
    // launches only where a test shortens the time before EjectPod or calls DoLaunch itself. Both
    // pods are occupied from the start because an empty one has its ejection called off on the
    // next frame.
    EscapePods() {
        outer = world.Make<EscapePodExternalHatch>("OuterHatch");
        for (int i = 0; i < 2; ++i) {
            hatches[i] = world.Make<EscapePodHatch>("Hatch");
            hatches[i]->m_externalHatch = outer;
            pods[i] = world.Make<EscapePodStation>("Pod");
            pods[i]->m_podHatch = hatches[i];
            pods[i]->m_countdownTime = 100.0f;
            pods[i]->m_shipMotionControl = world.flight;
            occupants[i] = world.Seat(pods[i], "Evacuee");
        }
    }
    // A quarter second is exact in binary, so adding up frames brings no rounding error and a test
    // can tell exactly 7 s from one frame past it.
    void Step(int frames) { world.runtime.StepFrames(frames, 0.25); }
    // Counts whole-name matches only; each comparison adds 0 or 1 to the total.
    int Posted(const std::string& name) const {
        int n = 0;
        for (const std::string& e : audio.GetPostedEventNames()) n += e == name;
        return n;
    }

    // Members are built in this order before the constructor body runs, so the audio layer and the
    // services already exist when the pods are made. They are destroyed in reverse, which leaves
    // the world until last.
    station_test::World world;
    engine::AudioLayer audio;
    ShipInteriorTestServices services;
    EscapePodExternalHatch* outer = nullptr;
    EscapePodHatch* hatches[2] = {};
    EscapePodStation* pods[2] = {};
    ship_test::TestUser* occupants[2] = {};
};

using State = IEscapePod::State;

TEST_F(EscapePods, TwoLaunchesKeepTheOuterHatchOpenUntilSevenSecondsAfterTheLater) {
    pods[0]->EjectPod();
    Step(1);
    EXPECT_TRUE(outer->IsHatchOpen());
    // With the first frame this makes 12 frames, so the second launch starts 3 s after the first
    // and the two overlap.
    Step(11);  // 3 s in
    pods[1]->EjectPod();
    Step(17);  // 7.25 s after the first, 4.25 s after the second
    EXPECT_TRUE(outer->IsHatchOpen());
    // The first launch is dropped from the list at its own time, while the second alone still
    // holds the hatch open.
    EXPECT_EQ(outer->m_allLaunches.size(), 1u) << "the first pod's launch ran out";
    // 17 + 11 = 28 frames of 0.25 s bring the second launch to exactly 7 s, the boundary case; the
    // frame after it takes the timer below zero.
    Step(11);  // 7 s after the second
    EXPECT_TRUE(outer->IsHatchOpen()) << "a launch only ends once its timer is below zero";
    Step(1);
    EXPECT_FALSE(outer->IsHatchOpen());
}

TEST_F(EscapePods, CancellingBothClosesTheOuterHatchOnTheNextFrame) {
    pods[0]->EjectPod();
    pods[1]->EjectPod();
    Step(2);
    pods[0]->CancelEjection();
    pods[1]->CancelEjection();
    // Cancelling does not close the hatch by itself: it is still open right after both calls and
    // closes when the next frame is stepped.
    EXPECT_TRUE(outer->IsHatchOpen());
    Step(1);
    EXPECT_FALSE(outer->IsHatchOpen());
    EXPECT_EQ(pods[0]->GetState(), State::Normal);
}

TEST_F(EscapePods, AnEjectionDuringAJumpIsCalledOffOnTheNextFrame) {
    world.flight->m_hyperspace = HyperspaceState::Jumping;
    pods[0]->EjectPod();
    // EjectPod accepts the order even in mid-jump and the start line is spoken; the jump is
    // noticed only when the pod next updates. Code that reads the state straight after EjectPod
    // can therefore see a launch that will not happen.
    EXPECT_EQ(pods[0]->GetState(), State::PreppingLaunch);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::EscapePodStart), 1);
    Step(1);
    EXPECT_EQ(pods[0]->GetState(), State::Normal);
    EXPECT_EQ(world.crew->Count(StationSpeechLine::EscapePodCancel), 1);
    // Calling off also stops the charging sound, and a count of one shows it is not posted twice.
    EXPECT_EQ(Posted("ESCAPEPOD_CHARGE_STOP"), 1);
    // The neighbour was never ejected, so the cancellation must not reach it.
    EXPECT_EQ(pods[1]->GetState(), State::Normal);
}

TEST_F(EscapePods, AForbiddingAreaOrAnEmptyPodCallsItOffToo) {
    services.blockCallIn = true;
    pods[0]->EjectPod();
    Step(1);
    EXPECT_EQ(pods[0]->GetState(), State::Normal);
    // The block is lifted before the second half, so that an empty seat is the only reason left
    // for the second pod to be called off.
    services.blockCallIn = false;
    pods[1]->EjectPod();
    pods[1]->StartLeavingStation(occupants[1]);
    pods[1]->FinishLeavingStation(occupants[1]);
    Step(1);
    EXPECT_EQ(pods[1]->GetState(), State::Normal);
}

// While the away team is out, the ship's own crew cannot take the pods.
TEST_F(EscapePods, TheShipsCrewCannotUseThePodsWhileTheAwayTeamIsOut) {
    // Overrides a single answer of the fake crew and keeps it in a flag, so the test can end the
    // away mission without changing anything else.
    struct AwayCrew : station_test::FakeCrew {
        bool IsShipCrewDuringAwayTeam(const InteractiveItemUser*) const override { return away; }
        bool away = true;
    };
    // The world's own crew is switched off before the replacement is made, so that the pod puts
    // its questions to the replacement.
    world.crew->GetGameObject().SetActive(false);
    auto* crew = world.Make<AwayCrew>("AwayCrew");
    ship_test::TestUser* member = world.MakeCharacter("Member");
    // The seat has to be free first, or an occupied pod could be what turns the member away.
    pods[0]->StartLeavingStation(occupants[0]);
    pods[0]->FinishLeavingStation(occupants[0]);
    EXPECT_EQ(pods[0]->GetInteraction(member), nullptr);
    // Only this flag changes between the two checks, which ties the refusal to the away team and
    // not to the seat or the member.
    crew->away = false;
    EXPECT_NE(pods[0]->GetInteraction(member), nullptr);
}

// Brought back aboard by the beam, the pod lets its occupant go and the occupant gets out.
TEST_F(EscapePods, ARetrievedPodLetsItsOccupantOut) {
    // Records just whether the occupant is attached: a transform means held by the pod, null means
    // let go. Counting the leave orders shows that release in space gives none and release aboard
    // gives exactly one.
    struct RetrievingCrew : station_test::FakeCrew {
        void SetEscapePod(InteractiveItemUser*, engine::Transform* attach) override { attached = attach != nullptr; }
        void LeaveStation(InteractiveItemUser*) override { ++leaves; }
        bool attached = false;
        int leaves = 0;
    };
    world.crew->GetGameObject().SetActive(false);
    auto* crew = world.Make<RetrievingCrew>("RetrievingCrew");
    pods[0]->m_attachTransform = &pods[0]->GetTransform();
    // Shorter than one 0.25 s frame, so a single step runs the count-down out and launches.
    pods[0]->m_countdownTime = 0.1f;
    pods[0]->EjectPod();
    Step(1);
    ASSERT_EQ(pods[0]->GetState(), State::Launching);
    EXPECT_TRUE(crew->attached);
    // This pod has been given no animator, so the test itself reports the end of the eject
    // animation.
    pods[0]->OnEjectComplete();
    pods[0]->OnTractorBeamRelease(false);
    EXPECT_EQ(crew->leaves, 0) << "still out in space";
    pods[0]->OnTractorBeamRelease(true);
    EXPECT_FALSE(crew->attached);
    EXPECT_EQ(crew->leaves, 1);
}

// Pushed off the ship at the end of its launch, the pod drifts in space, slowing, until the beam
// takes it; let go out there again it can be grabbed only with someone inside, and aboard it rests.
TEST_F(EscapePods, ALaunchedPodDriftsOffAndIsGrabbableOnlyWithSomeoneInside) {
    // The body is a child of the pod, and the pod a child of the ship, so the test can tell when
    // the body alone is cut loose from the ship's hierarchy.
    engine::GameObject* ship = world.runtime.CreateGameObject("Ship", world.scene);
    engine::GameObject* bays[2] = {};
    for (int i = 0; i < 2; ++i) {
        pods[i]->GetTransform().SetParent(&ship->GetTransform(), false);
        bays[i] = world.runtime.CreateGameObject("PodBody", world.scene, &pods[i]->GetGameObject());
        auto* body = bays[i]->AddComponent<engine::RigidBody>();
        body->SetUseGravity(false);
        // Aboard, the body is kinematic and moves with the ship; the launch has to switch that off
        // before a push can have any effect.
        body->SetIsKinematic(true);
        auto* grabbable = bays[i]->AddComponent<TractorBeamGrabbableObject>();
        grabbable->m_startGrabbable = false;
        pods[i]->m_podRigidbody = body;
        pods[i]->m_podTractorBeamable = grabbable;
        pods[i]->m_pushAwayVelocity = 2.0f;
        pods[i]->m_velocityDamp = 0.5f;
        pods[i]->m_countdownTime = 0.1f;
    }
    // One frame goes by before anything is checked, so the components have started and the
    // grabbable has taken up its setting of not being grabbable at first.
    Step(1);
    EscapePodStation* pod = pods[0];
    auto* grabbable = pod->m_podTractorBeamable.Get();
    auto* body = pod->m_podRigidbody.Get();
    EXPECT_FALSE(grabbable->IsGrabbable()) << "aboard, nothing to grab";
    pod->EjectPod();
    Step(1);
    ASSERT_EQ(pod->GetState(), State::Launching);
    pod->OnEjectComplete();
    EXPECT_EQ(pod->GetState(), State::Launched);
    // The pod's transform is the body that flies off, not the station object that was its parent.
    EXPECT_EQ(pod->GetEscapePodTransform(), &bays[0]->GetTransform());
    EXPECT_FALSE(bays[0]->GetTransform().IsChildOf(&ship->GetTransform())) << "out in space";
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_NEAR((body->GetVelocity() - engine::Vector3{0, 2, 0}).Magnitude(), 0.0f, 1e-4f) << "pushed off along its up";
    EXPECT_TRUE(grabbable->IsGrabbable());
    Step(4);  // each quarter second keeps 1 - 0.5 x 0.25 of the speed
    // Four frames at 1 - 0.125 = 0.875 each take the speed from 2 to about 1.17.
    EXPECT_NEAR(body->GetVelocity().Magnitude(), 2.0f * 0.875f * 0.875f * 0.875f * 0.875f, 1e-3f);

    // Grabbed and let go again in space with its occupant: still worth fetching.
    grabbable->SetGrabbed(&ship->GetTransform());
    EXPECT_TRUE(body->IsKinematic()) << "the beam moves it, not its drift";
    EXPECT_EQ(body->GetVelocity(), (engine::Vector3{}));
    // The empty pod below gets this same call before its release, so the differing results come
    // from the release and the occupant, not from this setting.
    grabbable->SetGrabbable(true, false);
    // A null parent together with false means let go in space; the ship's transform with true,
    // further down, means set down aboard.
    grabbable->SetReleased(nullptr, false);
    EXPECT_TRUE(grabbable->IsGrabbable());
    EXPECT_EQ(pod->GetState(), State::Launched);
    EXPECT_FALSE(body->IsKinematic()) << "adrift again";
    // Brought in: the pod rests aboard.
    grabbable->SetGrabbed(&ship->GetTransform());
    grabbable->SetReleased(&ship->GetTransform(), true);
    EXPECT_EQ(pod->GetState(), State::Retrieved);
    EXPECT_TRUE(body->IsKinematic());

    // An empty pod let go in space is left there.
    EscapePodStation* empty = pods[1];
    // Starting to leave is already enough to clear the occupant, as the next check confirms; the
    // exit need not be finished.
    empty->StartLeavingStation(occupants[1]);
    ASSERT_EQ(empty->GetOccupiedBy(), nullptr);
    empty->EjectPod();
    // Launched by a direct call, because stepping a frame would let the pod notice its empty seat
    // and call the ejection off.
    empty->DoLaunch();
    empty->OnEjectComplete();
    auto* emptyGrabbable = empty->m_podTractorBeamable.Get();
    emptyGrabbable->SetGrabbed(&ship->GetTransform());
    emptyGrabbable->SetGrabbable(true, false);
    emptyGrabbable->SetReleased(nullptr, false);
    // The release itself withdrew the grabbable setting made two calls earlier, so the beam cannot
    // pick this pod up again.
    EXPECT_FALSE(emptyGrabbable->IsGrabbable());
    EXPECT_EQ(empty->GetState(), State::Launched);
}

// Only the launch's own animation sends a pod off: an eject event before the launch, or a second
// one after it, leaves the pod where it is.
TEST_F(EscapePods, AnEjectEventOutsideTheLaunchChangesNothing) {
    EscapePodStation* pod = pods[0];
    // No ejection has been ordered yet, so the event must not move the pod out of Normal.
    pod->OnEjectComplete();
    EXPECT_EQ(pod->GetState(), State::Normal);
    pod->EjectPod();
    // The count-down is still running; the event must neither launch the pod nor skip the rest of
    // the wait.
    pod->OnEjectComplete();
    EXPECT_EQ(pod->GetState(), State::PreppingLaunch);
    pod->DoLaunch();
    pod->OnEjectComplete();
    ASSERT_EQ(pod->GetState(), State::Launched);
    pod->OnTractorBeamRelease(true);
    // Acting on this late event would throw a pod that has just been brought in back out into
    // space.
    pod->OnEjectComplete();
    EXPECT_EQ(pod->GetState(), State::Retrieved) << "a retrieved pod stays aboard";
}

TEST_F(EscapePods, TheCountdownLaunchesAndTheOccupantCannotGetOut) {
    pods[0]->m_countdownTime = 1.0f;
    pods[0]->EjectPod();
    // Until the launch itself the occupant may still change their mind and get out.
    EXPECT_TRUE(pods[0]->CanLeaveStation());
    // Three frames are 0.75 s of the 1 s count-down. The fourth reaches 1 s and launches at once,
    // unlike the outer hatch, which waits for its timer to pass zero.
    Step(3);
    EXPECT_EQ(pods[0]->GetState(), State::PreppingLaunch);
    Step(1);
    EXPECT_EQ(pods[0]->GetState(), State::Launching);
    EXPECT_EQ(Posted("ESCAPEPOD_LAUNCH"), 1);
    EXPECT_FALSE(pods[0]->CanLeaveStation());
    EXPECT_EQ(pods[0]->GetInteraction(occupants[1]), nullptr);
    pods[0]->OnEjectComplete();
    EXPECT_EQ(pods[0]->GetState(), State::Launched);
    EXPECT_FALSE(pods[0]->CanLeaveStation());
    // A release that is not aboard changes neither the state nor the closed exit; only the one
    // with true opens the pod.
    pods[0]->OnTractorBeamRelease(false);
    EXPECT_EQ(pods[0]->GetState(), State::Launched);
    pods[0]->OnTractorBeamRelease(true);
    EXPECT_EQ(pods[0]->GetState(), State::Retrieved);
    EXPECT_TRUE(pods[0]->CanLeaveStation());
}

}  // namespace

#include "engine/content/ContentLibrary.h"
#include "engine/core/Transform.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// The shipped ship's two pods register with the ship once each and launch through one hatch.
TEST(EscapePodsAboard, BothPodsRegisterAndShareTheOuterHatch) {
    // Declared before the world, which is handed a pointer to it, so the content is destroyed
    // after the world that uses it.
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    station_test::World world;
    world.runtime.SetContent(&content);
    engine::GameObject* copy = content.Instantiate(*content.Load<engine::Template>("templates/ship/PlayerShip01.json"));
    copy->SetActive(true);
    world.runtime.StepFrames(1, 0.1);
    const ShipStations* stations = copy->GetComponent<ShipSystems>()->GetShipStations();
    // Exactly two: a pod that registered twice would show up here as a third entry.
    ASSERT_EQ(stations->GetEscapePodStations().size(), 2u);
    // The test wires no hatch itself, so finding both launches in this one's list shows that the
    // template's two pods name the same outer hatch.
    auto* outer =
        copy->GetTransform().Find("EscapePodExternalHatch")->GetGameObject().GetComponent<EscapePodExternalHatch>();
    for (const auto& handle : stations->GetEscapePodStations()) {
        auto* pod = dynamic_cast<EscapePodStation*>(handle.Get());
        ASSERT_NE(pod, nullptr);
        // Someone has to be seated before the eject, or the frame stepped below would call it off.
        world.Seat(pod, "Evacuee");
        pod->EjectPod();
    }
    world.runtime.StepFrames(1, 0.1);
    EXPECT_TRUE(outer->IsHatchOpen());
    EXPECT_EQ(outer->m_allLaunches.size(), 2u);
}

}  // namespace

#include "engine/animation/Animator.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/tractorbeam/TractorBeam.h"

namespace {

// The shipped pod: the countdown launches it, its eject animation pushes it off into space with
// its occupant, and the ship's own beam brings it back into the cargo bay, where the occupant
// gets out.
TEST(EscapePodsAboard, AnEjectedCrewMemberDriftsUntilTheBeamBringsThePodBackAndGetsOut) {
    // Keeps the transform itself instead of a flag, so the test can check that the occupant is
    // fastened to the pod's own attach point and let go with null.
    struct RetrievingCrew : station_test::FakeCrew {
        void SetEscapePod(InteractiveItemUser*, engine::Transform* attach) override { attachedTo = attach; }
        void LeaveStation(InteractiveItemUser*) override { ++leaves; }
        engine::Transform* attachedTo = nullptr;
        int leaves = 0;
    };
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    station_test::World world;
    world.runtime.SetContent(&content);
    ShipInteriorTestServices services;
    world.crew->GetGameObject().SetActive(false);
    auto* crew = world.Make<RetrievingCrew>("RetrievingCrew");
    world.runtime.CreateGameObject("System", world.scene)->AddComponent<UpdateList>();
    engine::GameObject* copy = content.Instantiate(*content.Load<engine::Template>("templates/ship/PlayerShip01.json"));
    copy->SetActive(true);
    world.runtime.StepFrames(1, 0.1);
    ShipStations* stations = copy->GetComponent<ShipSystems>()->GetShipStations();
    auto* pod = dynamic_cast<EscapePodStation*>(stations->GetEscapePodStations().at(0).Get());
    ASSERT_NE(pod, nullptr);
    ASSERT_NE(pod->m_animator.Get(), nullptr);
    engine::RigidBody* body = pod->m_podRigidbody.Get();
    TractorBeamGrabbableObject* grabbable = pod->m_podTractorBeamable.Get();
    ASSERT_NE(body, nullptr);
    ASSERT_NE(grabbable, nullptr);
    ASSERT_NE(pod->m_attachTransform.Get(), nullptr);
    EXPECT_TRUE(pod->m_attachTransform->IsChildOf(&body->GetTransform())) << "the occupant leaves with the pod";
    EXPECT_FALSE(grabbable->IsGrabbable()) << "aboard, nothing to grab";

    world.Seat(pod, "Evacuee");
    pod->EjectPod();
    // Stops as soon as the state changes and gives up after 100 frames, 10 s, so a stuck
    // count-down fails the check below instead of hanging. A longer count-down in the template
    // needs a larger limit here.
    for (int i = 0; i < 100 && pod->GetState() == State::PreppingLaunch; ++i) world.runtime.StepFrames(1, 0.1);
    ASSERT_EQ(pod->GetState(), State::Launching);
    EXPECT_EQ(crew->attachedTo, pod->m_attachTransform.Get());
    EXPECT_FALSE(grabbable->IsGrabbable()) << "not before the eject animation is over";
    // Nothing here calls OnEjectComplete; the eject animation has to do so within 50 frames, 5 s.
    for (int i = 0; i < 50 && pod->GetState() == State::Launching; ++i) world.runtime.StepFrames(1, 0.1);
    ASSERT_EQ(pod->GetState(), State::Launched) << "the eject animation's end lets the pod go";
    EXPECT_FALSE(body->GetTransform().IsChildOf(&copy->GetTransform()));
    EXPECT_FALSE(body->IsKinematic());
    EXPECT_GT(body->GetVelocity().Magnitude(), 1.0f);
    EXPECT_TRUE(grabbable->IsGrabbable());
    const engine::Vector3 launchedAt = body->GetTransform().GetPosition();
    // Two seconds of drift also give a repeated animation event time to show itself, which the
    // state check below would catch.
    world.runtime.StepFrames(20, 0.1);
    EXPECT_GT(engine::Vector3::Distance(body->GetTransform().GetPosition(), launchedAt), 1.0f) << "adrift";
    EXPECT_EQ(pod->GetState(), State::Launched) << "the animation lets it go once";

    // The beam needs an operator throughout: its station cancels a working beam in any frame in
    // which nobody sits there.
    stations->GetTractorBeamStation()->SetImmediateInStation(world.MakeCharacter("Operator"));
    TractorBeam* beam = copy->GetComponent<ShipSystems>()->GetTractorBeam();
    int finishes = 0;
    beam->OnTractorBeamFinish.Subscribe([&] { ++finishes; });
    beam->SetTarget(grabbable);
    ASSERT_TRUE(beam->CanGrab());
    beam->GrabObject();
    // Allows up to 90 s for the haul and leaves at the first finish, after which the pod must
    // already count as retrieved.
    for (int i = 0; i < 900 && finishes == 0; ++i) world.runtime.StepFrames(1, 0.1);
    ASSERT_EQ(finishes, 1);
    EXPECT_EQ(pod->GetState(), State::Retrieved);
    EXPECT_TRUE(body->GetTransform().IsChildOf(&copy->GetTransform()));
    EXPECT_TRUE(body->IsKinematic());
    EXPECT_EQ(crew->attachedTo, nullptr);
    EXPECT_EQ(crew->leaves, 1) << "the occupant gets out";
    EXPECT_TRUE(pod->CanLeaveStation());
}

}  // namespace
