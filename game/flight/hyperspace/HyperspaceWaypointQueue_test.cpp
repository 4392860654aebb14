/*
 * Checks the queue through a real gate, since most of its rules are about what the gate's state
 * does in answer to a request's signals. The tests call UpdateQueue directly in place of the
 * gate's tick, so that each promotion or removal happens at a known point. They cover the normal
 * handover, cancelling from behind, at the head and after the jump, a broken gate, and requests
 * that outlive their gate.
 */
#include "game/flight/hyperspace/HyperspaceWaypointQueue.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/flight/hyperspace/JumpGate.h"

namespace {

using RS = HyperspaceRequest::State;
using GS = JumpGate::State;

class GateQueue : public ::testing::Test {
protected:
    GateQueue() {
        gate = runtime.CreateGameObject("Gate")->AddComponent<JumpGate>();
        // A new gate starts Disabled; this gives the tests a usable one.
        gate->SetState(GS::Available);
    }
    HyperspaceWaypointQueue& Queue() { return gate->GetQueue(); }
    engine::Runtime runtime;
    JumpGate* gate = nullptr;
};

TEST_F(GateQueue, ASecondShipWaitsUntilTheFirstHasJumpedAndTheGateHasTicked) {
    auto first = Queue().BookWaypoint();
    auto second = Queue().BookWaypoint();
    EXPECT_EQ(first->GetState(), RS::Ready) << "an empty queue's first booking is ready at once";
    EXPECT_EQ(second->GetState(), RS::Queued);
    first->SignalCharging();
    EXPECT_EQ(gate->GetState(), GS::Charging);
    first->SignalCharged();
    EXPECT_EQ(gate->GetState(), GS::Charged);
    // The second request is still Queued, and charging is accepted only from Ready.
    second->SignalCharging();
    EXPECT_EQ(second->GetState(), RS::Queued) << "out of order: ignored";
    first->SignalJumpComplete();
    EXPECT_EQ(gate->GetState(), GS::Available);
    EXPECT_EQ(second->GetState(), RS::Queued) << "promoted only by the gate's tick";
    Queue().UpdateQueue();
    EXPECT_EQ(Queue().GetNumberOfRequests(), 1);
    EXPECT_EQ(second->GetState(), RS::Ready);
}

TEST_F(GateQueue, AQueuedShipLeavingNeverResetsTheChargeOfTheShipAhead) {
    auto first = Queue().BookWaypoint();
    auto second = Queue().BookWaypoint();
    first->SignalCharging();
    first->SignalCharged();
    // The cancelled request is not at the head, so it completes without touching the gate.
    second->SignalCancelled();
    EXPECT_EQ(second->GetState(), RS::Complete);
    EXPECT_EQ(gate->GetState(), GS::Charged) << "the ship ahead is still charged";
    EXPECT_EQ(Queue().GetNumberOfRequests(), 2) << "stays until it reaches the head";
    first->SignalJumpComplete();
    Queue().UpdateQueue();
    EXPECT_EQ(Queue().GetNumberOfRequests(), 1) << "one removal per tick";
    Queue().UpdateQueue();
    EXPECT_EQ(Queue().GetNumberOfRequests(), 0);
}

TEST_F(GateQueue, CancellingTheActiveRequestFreesTheGateButNotAfterTheJump) {
    auto first = Queue().BookWaypoint();
    first->SignalCharging();
    first->SignalCancelled();
    EXPECT_EQ(gate->GetState(), GS::Available);

    // Removes the cancelled head; otherwise the next booking would stay Queued and ignore the
    // signals below.
    Queue().UpdateQueue();
    auto next = Queue().BookWaypoint();
    next->SignalCharging();
    next->SignalCharged();
    next->SignalJumpComplete();
    gate->SetState(GS::Disabled);  // the mission shuts the gate behind the ship
    next->SignalCancelled();
    EXPECT_EQ(gate->GetState(), GS::Disabled) << "a completed request leaves the gate alone";
}

TEST_F(GateQueue, ABrokenGateKeepsItsStateWhileRequestsMoveOn) {
    auto request = Queue().BookWaypoint();
    gate->SetBroken(true);
    // The request changes its own state first; the gate then refuses the new state because it is
    // Broken.
    request->SignalCharging();
    EXPECT_EQ(request->GetState(), RS::Charging) << "the ship keeps its place";
    EXPECT_EQ(gate->GetState(), GS::Broken);
    gate->SetBroken(false);
    EXPECT_EQ(gate->GetState(), GS::Available);
}

TEST_F(GateQueue, RequestsOutliveTheirGate) {
    auto request = Queue().BookWaypoint();
    auto queued = Queue().BookWaypoint();
    runtime.Destroy(&gate->GetGameObject());
    runtime.Step(1.0 / 30);
    // The queue cleared this request's pointer to it when it was destroyed, so cancelling just
    // completes the request.
    queued->SignalCancelled();
    // Still allowed, as the request was Ready; with the gate's handle empty there is no state to
    // set.
    request->SignalCharging();
    EXPECT_EQ(queued->GetState(), RS::Complete);
    EXPECT_EQ(request->GetStartPoint(), nullptr);
}

}  // namespace
