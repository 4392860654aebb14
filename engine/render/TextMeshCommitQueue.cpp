#include "engine/render/TextMeshCommitQueue.h"

#include <algorithm>

#include "engine/core/Runtime.h"
#include "engine/core/RuntimeServices.h"

namespace engine {

// One queue per runtime (tests run many); the queue flushes on its runtime's draw step.
struct TextMeshCommitQueue::State {
    bool subscribed = false;
    bool flushing = false;
    std::vector<Handle<Component>> queued;
    // The round being committed; queue and batch trade storage, so a frame allocates nothing.
    std::vector<Handle<Component>> batch;
};

TextMeshCommitQueue::State& TextMeshCommitQueue::CurrentState() {
    Runtime* runtime = Runtime::TryCurrent();
    if (!runtime) {
        // Nothing draws without a runtime: a queue that is never flushed, emptied on each use.
        static State none;
        none.queued.clear();
        return none;
    }
    State& state = runtime->GetServices().Get<State>();
    if (!state.subscribed) {
        state.subscribed = true;
        runtime->OnRender.Subscribe([] { Flush(); });
    }
    return state;
}

void TextMeshCommitQueue::Add(Component* client) {
    if (!client || !dynamic_cast<Client*>(client)) return;
    State& state = CurrentState();
    Handle<Component> handle(client);
    if (std::find(state.queued.begin(), state.queued.end(), handle) == state.queued.end())
        state.queued.push_back(handle);
}

void TextMeshCommitQueue::Flush() {
    State& state = CurrentState();
    // A client that queues itself again from its own commit waits for the next frame after a few
    // rounds, so a refresh handler that always changes its text cannot stall the frame.
    // A flush from inside a commit works on a batch of its own.
    std::vector<Handle<Component>> nested;
    std::vector<Handle<Component>>& batch = state.flushing ? nested : state.batch;
    struct Flushing {
        State& state;
        bool outer;
        ~Flushing() {
            if (outer) state.flushing = false;
        }
    } flushing{state, !state.flushing};
    state.flushing = true;
    for (int round = 0; round < 4 && !state.queued.empty(); ++round) {
        batch.clear();
        batch.swap(state.queued);
        for (const Handle<Component>& handle : batch)
            if (Component* component = handle.Get())
                if (auto* client = dynamic_cast<Client*>(component)) client->CommitQueued();
    }
    batch.clear();
}

size_t TextMeshCommitQueue::GetQueuedCount() { return CurrentState().queued.size(); }

}  // namespace engine
