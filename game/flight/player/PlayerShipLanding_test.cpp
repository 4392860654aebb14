// Landing at a landing place and taking off from it again, flown by the flight controller with
// the place's rigs carrying the ship.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/ClipPlayer.h"
#include "engine/model/AnimationClip.h"
#include "game/flight/anims/PlayerShipTrackingAnimation.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/flight/motion/IDecayingAudioParameter.h"
#include "game/flight/navigation/NavigationInstructionOrbit.h"
#include "game/flight/navigation/NavigationInstructionOrbitToAlignment.h"
#include "game/flight/navigation/NavigationObjectLanding.h"
#include "game/flight/navigation/NavigationObjectOrbit.h"
#include "game/flight/navigation/NavigationObjectTakeOff.h"
#include "game/flight/navigation/ShipLandingPlace.h"
#include "game/flight/player/PlayerShipMotionInstructionDoLanding.h"
#include "game/flight/player/PlayerShipMotionInstructionTakeOff.h"
#include "game/flight/testing/FakeFlightServices.h"
#include "game/flight/testing/FlightTestWorld.h"

namespace {

using engine::Vector3;
using flight_test::FlightWorld;

// A rig clip of two seconds: the tracking node comes from `from` to the rig's origin.
void MakeClip(engine::AnimationClip& clip, const char* name, const Vector3& from, const Vector3& to) {
    clip.SetName(name);
    clip.SetLength(2.0f);
    engine::AnimationChannel channel;
    // The channel finds its target by this name, so it has to match the child object that MakeRig
    // creates.
    channel.m_bone = "ShipTrackingNode";
    channel.m_times = {0.0f, 2.0f};
    channel.m_values = {{from.x, from.y, from.z, 0.0f}, {to.x, to.y, to.z, 0.0f}};
    clip.AddChannel(channel);
}

// A landing place at (0, 0, 100): the ship may come in from its -z side only.
class LandingTest : public ::testing::Test {
protected:
    LandingTest() {
        world.SeatPilot();
        // The two clips run opposite ways: the take-off leaves the rig's origin and ends 20 up and
        // 60 ahead, while the landing starts 20 up and 60 behind and ends at the origin.
        MakeClip(takeOffClip, "TakeOff", {0, 0, 0}, {0, 20, 60});
        MakeClip(landingClip, "Landing", {0, 20, -60}, {0, 0, 0});
        engine::GameObject* root = world.runtime.CreateGameObject("Station");
        root->GetTransform().SetPosition({0, 0, 100});
        place = root->AddComponent<ShipLandingPlace>();
        orbit = root->AddComponent<NavigationObjectOrbit>();
        landingRig = MakeRig("LandingRig", root);
        takeOffRig = MakeRig("TakeOffRig", root);
        takeOff = world.runtime.CreateGameObject("TakeOff", nullptr, root)->AddComponent<NavigationObjectTakeOff>();
        takeOff->m_takeOffRig = takeOffRig;
        landing = world.runtime.CreateGameObject("Landing", nullptr, root)->AddComponent<NavigationObjectLanding>();
        spot = &world.runtime.CreateGameObject("Spot", nullptr, root)->GetTransform();
        landing->m_landingPositions = {spot};
        // An alignment points the way the ship travels towards the place, so (0, 0, 1) admits a
        // ship on the -z side.
        landing->m_alignments = {{0, 0, 1}};
        landing->m_station = place;
        landing->m_orbitSize = 150.0f;
        // The place ties the parts together: its landing animation carries the ship down, its
        // take-off navigation leads to the other rig, and its standard orbit is what the ship
        // circles once it is up.
        place->m_landingAnimation = landingRig;
        place->m_takeOffNavigation = takeOff;
        place->m_getStandardOrbitNavigation = orbit;
    }
    PlayerShipTrackingAnimation* MakeRig(const char* name, engine::GameObject* parent) {
        engine::GameObject* object = world.runtime.CreateGameObject(name, nullptr, parent);
        auto* player = object->AddComponent<engine::ClipPlayer>();
        // The node has to exist before the Find below, which looks it up among the rig's children.
        world.runtime.CreateGameObject("ShipTrackingNode", nullptr, object);
        auto* rig = object->AddComponent<PlayerShipTrackingAnimation>();
        rig->m_animationClips = {&takeOffClip, &landingClip};
        rig->m_animation = player;
        rig->m_shipTrackingNode = object->GetTransform().Find("ShipTrackingNode");
        rig->m_nodeToMoveToShipPosition = &object->GetTransform();
        rig->SetPlayerShip(world.ship);
        return rig;
    }
    // One fixed step with the rigs' clips advanced by a frame.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The fixed step comes before the clip updates, so a clip started in this step already
            // moves on in the same frame. Both players are updated, whichever of them is playing.
            world.Step();
            landingRig->m_animation->Update();
            takeOffRig->m_animation->Update();
        }
    }
    // Returns the instruction after queueing it, so a test can go on asking it about its progress
    // while the runner works on it.
    std::shared_ptr<PlayerShipMotionInstructionDoLanding> Land(const std::string& musicTrigger = "") {
        auto instruction = std::make_shared<PlayerShipMotionInstructionDoLanding>(
            world.ship, std::vector<engine::Transform*>{spot}, landing->m_alignments, landing, place,
            landing->m_orbitSize, musicTrigger);
        world.flight->AddInstruction(instruction, true);
        return instruction;
    }
    engine::Transform* Node(PlayerShipTrackingAnimation* rig) const { return rig->m_shipTrackingNode.Get(); }

    FlightWorld world;
    flight_test::FakeFlightServices services;
    engine::AnimationClip takeOffClip, landingClip;
    ShipLandingPlace* place = nullptr;
    NavigationObjectOrbit* orbit = nullptr;
    PlayerShipTrackingAnimation* landingRig = nullptr;
    PlayerShipTrackingAnimation* takeOffRig = nullptr;
    NavigationObjectTakeOff* takeOff = nullptr;
    NavigationObjectLanding* landing = nullptr;
    engine::Transform* spot = nullptr;
};

TEST_F(LandingTest, AnAlignedShipIsCarriedDownByTheLandingRigThenTakesOffAndCirclesThePlace) {
    auto land = Land();
    // The first frame starts the landing and its circle in, which ends at once. The rig takes over
    // in the second frame, which is why the two are stepped separately.
    Frame();
    EXPECT_FALSE(land->HasStartedAnimation()) << "the circle in comes first";
    EXPECT_EQ(world.navigationRunner->GetCurrentInstruction(), nullptr) << "and ends at once on an allowed bearing";
    Frame();
    ASSERT_TRUE(land->HasStartedAnimation()) << "already on an allowed bearing";
    EXPECT_EQ(world.flight->GetCurrentState(), CurrentShipState::Landing);
    EXPECT_FALSE(land->CanCancel());
    EXPECT_EQ(world.Ship().GetParent(), Node(landingRig)) << "the rig holds the ship, not a teleport";
    EXPECT_TRUE(landingRig->IsActive());
    // The tolerance of 2 leaves room for the frame already played. The clip travels about 63 units
    // in 2 s, so on average about 1 unit a frame at thirty frames a second.
    EXPECT_LT(Vector3::Distance(world.Position(), spot->GetPosition() + Vector3{0, 20, -60}), 2.0f)
        << "warped onto the clip's first pose at the landing spot";
    // CancelAll respects CanCancel, which is false from the moment the rig holds the ship, so the
    // landing stays current.
    world.motionRunner->CancelAll();
    EXPECT_EQ(world.motionRunner->GetCurrentInstruction(), land.get()) << "once down the landing goes on";

    // Ninety frames are enough to outlast the clip of two seconds.
    Frame(30 * 3);
    EXPECT_EQ(world.flight->GetCurrentState(), CurrentShipState::Landed);
    EXPECT_EQ(world.navigation->GetLandedAt(), place);
    EXPECT_LT(Vector3::Distance(world.Position(), spot->GetPosition()), 0.5f);
    EXPECT_EQ(world.Ship().GetParent(), Node(landingRig)) << "a landed ship stays on the rig";
    // Arriving at a place does not count as a take-off; the flag turns true only after the ship
    // has left it further down.
    EXPECT_FALSE(world.navigation->HasEverTakenOff());

    // Pressed twice before the rig starts and again while it climbs: one take-off.
    world.flight->StartTakeOff();
    world.flight->StartTakeOff();
    Frame();
    EXPECT_EQ(world.Ship().GetParent(), Node(takeOffRig)) << "the take-off rig takes the ship over";
    EXPECT_EQ(world.flight->GetCurrentState(), CurrentShipState::Landed) << "landed until the rig lets it go";
    EXPECT_FALSE(world.motionRunner->GetCurrentInstruction()->CanCancel());
    world.flight->StartTakeOff();
    Frame(30 * 3);
    // The state changes and the ship loses its parent when the clip is over. Until then it hangs
    // on the take-off rig and the place still counts as landed at.
    EXPECT_EQ(world.flight->GetCurrentState(), CurrentShipState::NormalFlight);
    EXPECT_EQ(world.Ship().GetParent(), nullptr);
    EXPECT_EQ(world.navigation->GetLandedAt(), nullptr);
    EXPECT_TRUE(world.navigation->HasEverTakenOff());
    // One more frame gives a leftover request its chance to run. Since the ship is no longer
    // landed, it must have no effect.
    Frame();
    EXPECT_EQ(world.Ship().GetParent(), nullptr) << "the queued second press did not climb again";
    EXPECT_EQ(world.flight->GetCurrentState(), CurrentShipState::NormalFlight);
    // After the climb the navigation goes on by itself, round the orbit that the place names as
    // its standard one.
    auto* circle = dynamic_cast<NavigationInstructionOrbit*>(world.navigationRunner->GetCurrentInstruction());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(circle->GetNavigationObject(), orbit);
}

// Writes down every call in order, with + for a raised and - for a lowered trigger, so comparing
// the whole list also catches repeats and unexpected lowering.
class CountingMusic : public MissionMusicServices {
public:
    void SetMusicTrigger(const std::string& trigger, bool raised) override {
        raisedTriggers.push_back(trigger + (raised ? "+" : "-"));
    }
    std::vector<std::string> raisedTriggers;
};

class CountingFade : public IDecayingAudioParameter {
public:
    void Refresh() override { ++refreshes; }
    int refreshes = 0;
};

// The landing's music starts with the rig, once; the take-off lifts the engine's audio fade.
TEST_F(LandingTest, TheLandingRaisesItsMusicTriggerAndTheTakeOffRefreshesTheAudioFade) {
    CountingMusic music;
    MissionMusicServices::Provide(&music);
    auto* fade = world.Ship().GetGameObject().AddComponent<CountingFade>();
    // The ship reaches the fade through this field, so adding the component alone would not be
    // enough.
    world.ship->m_audioRefresh = fade;
    Land("LandingMusic");
    Frame();
    EXPECT_TRUE(music.raisedTriggers.empty()) << "not while circling in";
    Frame(30 * 3);
    // The comparison covers the whole landing: exactly one raise, none of it repeated while the
    // clip ran, and no lowering at the end.
    EXPECT_EQ(music.raisedTriggers, std::vector<std::string>{"LandingMusic+"});
    ASSERT_EQ(world.flight->GetCurrentState(), CurrentShipState::Landed);
    EXPECT_EQ(fade->refreshes, 0);
    world.flight->StartTakeOff();
    Frame();
    // One refresh after the first take-off frame, and the check before it shows that the landing
    // made none.
    EXPECT_EQ(fade->refreshes, 1);
    MissionMusicServices::Withdraw(&music);
}

TEST_F(LandingTest, CancellingBeforeTheRigStartsCancelsTheCircleToo) {
    // From z = -400 the place is 500 away, far beyond the orbit size of 150, so the circle in is
    // still running after five frames.
    world.model->GetTransform().SetPosition({0, 0, -400});
    auto land = Land();
    Frame(5);
    ASSERT_FALSE(land->HasStartedAnimation());
    ASSERT_NE(world.navigationRunner->GetCurrentInstruction(), nullptr);
    EXPECT_TRUE(land->CanCancel());
    world.motionRunner->CancelAll();
    // The circle runs on the navigation runner, yet only the motion runner was cancelled. The
    // landing has to take its own circle down with it, or the ship would go on flying towards the
    // place.
    EXPECT_EQ(world.navigationRunner->GetCurrentInstruction(), nullptr);
    EXPECT_EQ(world.flight->GetCurrentState(), CurrentShipState::NormalFlight);
}

TEST_F(LandingTest, TakeOffActsOnlyWhileLanded) {
    world.flight->StartTakeOff();
    Frame();
    EXPECT_EQ(dynamic_cast<PlayerShipMotionInstructionTakeOff*>(world.motionRunner->GetCurrentInstruction()), nullptr);
    // Setting the state by hand makes the ship landed without a landing place, so the second
    // request passes the state check and must stop at the missing place.
    world.flight->SetState(CurrentShipState::Landed);
    world.flight->StartTakeOff();
    Frame();
    EXPECT_EQ(dynamic_cast<PlayerShipMotionInstructionTakeOff*>(world.motionRunner->GetCurrentInstruction()), nullptr)
        << "landed nowhere: there is no place to take off from";
}

// Where the ship is against the place at (0, 0, 100) and the bearings it may land on.
struct AlignCase {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    Vector3 ship;
    // An empty list allows every bearing; otherwise one match is enough.
    std::vector<Vector3> alignments;
    bool aligned;
};

class LandingAlignmentTest : public LandingTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(LandingAlignmentTest, LandsOnlyCloseInAndOnAnAllowedBearing) {
    world.model->GetTransform().SetPosition(GetParam().ship);
    // The instruction is built on its own and never queued, so IsAligned is judged from the ship's
    // position alone, with no step in between.
    PlayerShipMotionInstructionDoLanding land(world.ship, {spot}, GetParam().alignments, landing, place, 150.0f, "");
    EXPECT_EQ(land.IsAligned(), GetParam().aligned);
}

// Seen from (5, 0, 0) the place lies atan(5 / 100) = 2.9 degrees off the bearing, and from (15, 0,
// 0) 8.5 degrees, so the cone's edge lies between the two. TooFarOut has a perfect bearing but is
// 200 away, against an orbit size of 150. The last case stands at exactly 150, which still counts
// as close enough.
INSTANTIATE_TEST_SUITE_P(PlayerShipLanding, LandingAlignmentTest,
                         ::testing::Values(AlignCase{"OnTheBearing", {0, 0, 0}, {{0, 0, 1}}, true},
                                           AlignCase{"JustInsideTheCone", {5, 0, 0}, {{0, 0, 1}}, true},
                                           AlignCase{"JustOutsideTheCone", {15, 0, 0}, {{0, 0, 1}}, false},
                                           AlignCase{"OnAnotherBearing", {0, 0, 0}, {{1, 0, 0}}, false},
                                           AlignCase{"OneOfSeveral", {0, 0, 0}, {{1, 0, 0}, {0, 0, 1}}, true},
                                           AlignCase{"TooFarOut", {0, 0, -100}, {{0, 0, 1}}, false},
                                           AlignCase{"AnyBearingWithoutAlignments", {150, 0, 100}, {}, true}),
                         [](const ::testing::TestParamInfo<AlignCase>& info) { return std::string(info.param.name); });

}  // namespace
