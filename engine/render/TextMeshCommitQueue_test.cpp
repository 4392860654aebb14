/*
 * Pins down when and how often queued clients are committed, using two fake clients: one that
 * counts its commits and can queue itself again, and one that flushes from inside its own commit.
 * Each test makes its own Runtime first, because the static queue functions act on the current
 * runtime's queue. Commits are then triggered either by stepping the runtime, whose draw step
 * flushes, or by calling Flush directly.
 */
#include "engine/render/TextMeshCommitQueue.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

class CountingClient : public engine::Component, public engine::TextMeshCommitQueue::Client {
public:
    void CommitQueued() override {
        ++commits;
        // By now the round's entries have been swapped out of the queue, so this is not dropped as
        // a duplicate and lands in the next round.
        if (requeue) engine::TextMeshCommitQueue::Add(this);
    }
    int commits = 0;
    bool requeue = false;
};

// Commits by queuing another client and flushing at once, as a text that lays out a neighbour
// from its own commit would.
class FlushingClient : public engine::Component, public engine::TextMeshCommitQueue::Client {
public:
    void CommitQueued() override {
        ++commits;
        engine::TextMeshCommitQueue::Add(other);
        engine::TextMeshCommitQueue::Flush();
    }
    engine::Component* other = nullptr;
    int commits = 0;
};

TEST(TextMeshCommitQueueTest, CommitsEachQueuedClientOnceLateInTheFrame) {
    engine::Runtime runtime;
    auto* a = runtime.CreateGameObject("a")->AddComponent<CountingClient>();
    auto* b = runtime.CreateGameObject("b")->AddComponent<CountingClient>();
    engine::TextMeshCommitQueue::Add(a);
    engine::TextMeshCommitQueue::Add(a);
    engine::TextMeshCommitQueue::Add(b);
    EXPECT_EQ(a->commits, 0) << "nothing before the frame's draw step";
    runtime.Step(1.0 / 30);
    EXPECT_EQ(a->commits, 1);
    EXPECT_EQ(b->commits, 1);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(a->commits, 1) << "not queued again, not committed again";
}

TEST(TextMeshCommitQueueTest, DestroyedClientsAreSkippedAndFlushCommitsAtOnce) {
    engine::Runtime runtime;
    auto* gone = runtime.CreateGameObject("gone")->AddComponent<CountingClient>();
    auto* kept = runtime.CreateGameObject("kept")->AddComponent<CountingClient>();
    engine::TextMeshCommitQueue::Add(gone);
    engine::TextMeshCommitQueue::Add(kept);
    // The queue still holds the handle of the destroyed component. The flush must pass over it and
    // still reach the client queued behind it.
    runtime.DestroyImmediate(&gone->GetGameObject());
    engine::TextMeshCommitQueue::Flush();
    EXPECT_EQ(kept->commits, 1);
    EXPECT_EQ(engine::TextMeshCommitQueue::GetQueuedCount(), 0u);
}

TEST(TextMeshCommitQueueTest, AClientThatAlwaysRequeuesCannotStallTheFrame) {
    engine::Runtime runtime;
    auto* greedy = runtime.CreateGameObject("greedy")->AddComponent<CountingClient>();
    greedy->requeue = true;
    engine::TextMeshCommitQueue::Add(greedy);
    runtime.Step(1.0 / 30);
    EXPECT_GE(greedy->commits, 1);
    // One flush runs at most four rounds. Requeuing in each of them gives up to four commits, and
    // the entry added in the last round is the one still counted below.
    EXPECT_LE(greedy->commits, 4);
    EXPECT_EQ(engine::TextMeshCommitQueue::GetQueuedCount(), 1u) << "the rest waits for the next frame";
}

TEST(TextMeshCommitQueueTest, EachRuntimeHasItsOwnQueue) {
    int commitsOfFirst = 0;
    {
        engine::Runtime first;
        auto* client = first.CreateGameObject("c")->AddComponent<CountingClient>();
        engine::TextMeshCommitQueue::Add(client);
        first.Step(1.0 / 30);
        // Copied out here because the client belongs to the first runtime, which ends with this
        // block.
        commitsOfFirst = client->commits;
    }
    engine::Runtime second;
    EXPECT_EQ(engine::TextMeshCommitQueue::GetQueuedCount(), 0u);
    auto* client = second.CreateGameObject("c")->AddComponent<CountingClient>();
    engine::TextMeshCommitQueue::Add(client);
    second.Step(1.0 / 30);
    EXPECT_EQ(commitsOfFirst, 1);
    EXPECT_EQ(client->commits, 1) << "the new runtime's draw step flushes";
}

TEST(TextMeshCommitQueueTest, AFlushFromInsideACommitLeavesTheRoundInProgressWhole) {
    engine::Runtime runtime;
    auto* flushing = runtime.CreateGameObject("flushing")->AddComponent<FlushingClient>();
    auto* later = runtime.CreateGameObject("later")->AddComponent<CountingClient>();
    auto* neighbour = runtime.CreateGameObject("neighbour")->AddComponent<CountingClient>();
    flushing->other = neighbour;
    // The order matters: the client that flushes must come first, so that "later" is still waiting
    // in the outer round when the inner flush runs. The outer batch is {flushing, later} and the
    // inner one {neighbour}. If both shared one vector, the inner flush would clear the entries
    // the outer loop is walking.
    engine::TextMeshCommitQueue::Add(flushing);
    engine::TextMeshCommitQueue::Add(later);
    runtime.Step(1.0 / 30);
    EXPECT_EQ(flushing->commits, 1);
    EXPECT_EQ(neighbour->commits, 1) << "the inner flush commits what was queued from the commit";
    EXPECT_EQ(later->commits, 1) << "the outer round goes on over its own entries";
    EXPECT_EQ(engine::TextMeshCommitQueue::GetQueuedCount(), 0u);
}

}  // namespace
