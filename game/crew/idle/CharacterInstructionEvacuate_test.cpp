/*
 * Tests a character's evacuation from the choice of pod to its end, by launch or by call-off. The
 * fixture seats one character at a post on a ship and sets its evacuate flag; a test then adds
 * pods, queues the instruction and steps the runtime in tenths of a second. The pod used here only
 * switches state and counts calls, so a test plays the launch itself by setting the state. A
 * call-off is played by clearing the flag on the controller.
 */
#include "game/crew/idle/CharacterInstructionEvacuate.h"

#include <gtest/gtest.h>

#include <memory>

#include "game/crew/instructions/CharacterInstructionInteractWithItem.h"
#include "game/crew/instructions/CharacterInstructionLaunchEscapePod.h"
#include "game/crew/testing/FireTestWorld.h"
#include "game/frame/core/UpdateList.h"
#include "game/ship/stations/IEscapePod.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/ship/stations/Station.h"

using fire_test::FireTestWorld;
using PodState = IEscapePod::State;

namespace {

// A pod as far as evacuation sees it: it counts down once ejected, until launched or called off.
class TestPod : public Station, public IEscapePod {
public:
    State GetState() const override { return m_state; }
    void EjectPod() override {
        // Only a pod in the normal state starts its count-down, but the counter rises on every
        // call, so expecting exactly one ejection also rules out repeated calls.
        if (m_state == State::Normal) m_state = State::PreppingLaunch;
        ++ejections;
    }
    void CancelEjection() override {
        // A launched pod stays launched; only a running count-down can go back to normal.
        if (m_state == State::PreppingLaunch) m_state = State::Normal;
        ++cancels;
    }
    State m_state = State::Normal;
    int ejections = 0;
    int cancels = 0;
};

class EvacuateTest : public ::testing::Test {
protected:
    EvacuateTest() : c(w.MakeCharacter("Crew", {0, 0, 0}, true)) {
        w.runtime.CreateGameObject("System")->AddComponent<UpdateList>();
        systems = w.ship->AddComponent<ShipSystems>();
        stations = w.ship->AddComponent<ShipStations>();
        systems->m_stations = stations;
        // This setting is shared by all converters and outlives the fixture, so the destructor
        // clears it before the world and its ship are destroyed.
        PositionConverter::SetShipSystems(systems);
        post = MakeStation<Station>("Post", {0, 0, 0});
        // Somewhere to stand, for the walk back to it.
        post->m_interactionStartPositions.emplace_back(
            w.runtime.CreateGameObject("PostSeat", nullptr, &post->GetGameObject())
                ->AddComponent<InteractionPosition>());
        // The character must be seated before an evacuation is made, because the tests expect this
        // post to be remembered as the place to return to.
        c.controller->SetCurrentStation(post);
        c.controller->m_shouldEvacuate = true;
    }
    ~EvacuateTest() override { PositionConverter::SetShipSystems(nullptr); }

    template <class T>
    T* MakeStation(const std::string& name, engine::Vector3 at) {
        engine::GameObject* o = w.runtime.CreateGameObject(name, nullptr, w.ship);
        o->GetTransform().SetPosition(at);
        return o->AddComponent<T>();
    }
    // The pod gets a seat object as its interaction position and is registered with the ship's
    // stations, so the search for a free pod has it to consider.
    TestPod* MakePod(const std::string& name, engine::Vector3 at) {
        TestPod* pod = MakeStation<TestPod>(name, at);
        engine::GameObject* seat = w.runtime.CreateGameObject(name + "Seat", nullptr, &pod->GetGameObject());
        pod->m_interactionStartPositions.emplace_back(seat->AddComponent<InteractionPosition>());
        stations->RegisterEscapePod(pod);
        return pod;
    }
    void Evacuate() {
        // The pod is chosen here, once, so a test must have its pods and their states ready before
        // this call. With no free pod the instruction gets null.
        c.runner->QueueAction(std::make_shared<CharacterInstructionEvacuate>(
                                  c.avatar, CharacterInstructionEvacuate::GetFreeEscapePod(c.avatar)),
                              true);
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) w.runtime.Step(0.1);
    }

    // Declared before c, since members are built in declaration order and c refers to a character
    // that this world makes.
    FireTestWorld w;
    FireTestWorld::Character& c;
    ShipSystems* systems = nullptr;
    ShipStations* stations = nullptr;
    Station* post = nullptr;
};

TEST_F(EvacuateTest, WithNoFreePodTheEvacuationEndsAtOnceAndClearsTheFlag) {
    TestPod* launching = MakePod("Launching", {0, 0, 0});
    // The only pod stands right where the character is, so it is its count-down and not its
    // distance that rules it out.
    launching->m_state = PodState::PreppingLaunch;
    Evacuate();
    Frames(1);
    EXPECT_TRUE(c.runner->IsIdle());
    EXPECT_FALSE(c.controller->m_shouldEvacuate);
}

TEST_F(EvacuateTest, TheNearestFreePodIsBoardedAndSatInUntilItLaunches) {
    MakePod("Far", {0, 0, 0.6f});
    TestPod* near = MakePod("Near", {0, 0, 0.3f});
    TestPod* taken = MakePod("Taken", {0, 0, 0.1f});
    // The contract marks this pod as taken. It is the closest at 0.1, so the choice has to skip it
    // and fall on the one at 0.3 rather than 0.6.
    taken->CreateContract(nullptr, *taken->GetInteraction(nullptr));
    EXPECT_EQ(CharacterInstructionEvacuate::GetFreeEscapePod(c.avatar), near);

    Evacuate();  // within the pod's reach: no walk
    Frames(2);
    EXPECT_EQ(c.avatar->GetCurrentStation(), near);
    auto* launch = dynamic_cast<CharacterInstructionLaunchEscapePod*>(c.runner->GetCurrentInstruction());
    ASSERT_NE(launch, nullptr);
    // The post travels on from the evacuation to the launch instruction, so a later call-off still
    // knows where to go.
    EXPECT_EQ(launch->m_returnToStation.Get(), post);
    Frames(2);
    EXPECT_EQ(near->GetState(), PodState::PreppingLaunch);
    EXPECT_EQ(near->ejections, 1);
    Frames(5);
    EXPECT_FALSE(c.runner->IsIdle()) << "it sits through the count-down";
    // This pod never launches by itself; setting the state ends the wait.
    near->m_state = PodState::Launched;
    Frames(1);
    EXPECT_TRUE(c.runner->IsIdle());
    EXPECT_FALSE(c.controller->m_shouldEvacuate);
}

TEST_F(EvacuateTest, CallingItOffDuringTheCountDownStopsIt) {
    TestPod* pod = MakePod("Pod", {0, 0, 0.2f});
    Evacuate();
    Frames(4);
    ASSERT_EQ(pod->GetState(), PodState::PreppingLaunch);
    ASSERT_NE(dynamic_cast<CharacterInstructionLaunchEscapePod*>(c.runner->GetCurrentInstruction()), nullptr);
    // The launch instruction notices the cleared flag on its next run, which is why one frame is
    // enough below.
    c.controller->m_shouldEvacuate = false;
    Frames(1);
    EXPECT_EQ(pod->GetState(), PodState::Normal);
    EXPECT_EQ(pod->cancels, 1);
    // Back to the post it left for the pod.
    EXPECT_NE(dynamic_cast<CharacterInstructionInteractWithItem*>(c.runner->GetFinalInstruction()), nullptr);
    EXPECT_EQ(post->GetNumCurrentContracts(), 1);
}

TEST_F(EvacuateTest, CallingItOffBeforeBoardingDropsThePodAndPointsBackToThePost) {
    TestPod* pod = MakePod("Pod", {0, 0, 30.0f});  // far out of reach: it walks
    // Built directly instead of through Evacuate, so the test keeps the instruction and can read
    // its return station after it has left the runner.
    auto evacuate = std::make_shared<CharacterInstructionEvacuate>(c.avatar, pod);
    c.runner->QueueAction(evacuate, true);
    Frames(2);
    // The pod is already claimed during the walk, which keeps it for this character; the call-off
    // has to release that claim.
    EXPECT_EQ(pod->GetNumCurrentContracts(), 1);
    c.controller->m_shouldEvacuate = false;
    Frames(1);
    EXPECT_EQ(pod->GetNumCurrentContracts(), 0);
    EXPECT_EQ(evacuate->m_sendBackTo.Get(), post);
    EXPECT_NE(dynamic_cast<CharacterInstructionInteractWithItem*>(c.runner->GetFinalInstruction()), nullptr)
        << "sent back to its post";
    EXPECT_EQ(post->GetNumCurrentContracts(), 1);
    EXPECT_EQ(pod->ejections, 0);
}

TEST_F(EvacuateTest, ALaunchForAPodNotIdleOrNotSatInFinishesAtOnce) {
    TestPod* pod = MakePod("Pod", {0, 0, 0});
    // The character still sits at its post, so the launch must end without touching the pod.
    c.runner->QueueAction(std::make_shared<CharacterInstructionLaunchEscapePod>(c.avatar, pod, false, nullptr), true);
    Frames(1);
    EXPECT_TRUE(c.runner->IsIdle()) << "not seated in it";
    EXPECT_EQ(pod->ejections, 0);
}

}  // namespace
