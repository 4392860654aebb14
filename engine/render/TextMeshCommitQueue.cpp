#include "engine/render/TextMeshCommitQueue.h"

#include <algorithm>

#include "engine/core/Runtime.h"

namespace engine {

// One queue per runtime (tests run many); the queue flushes on its runtime's draw step.
struct TextMeshCommitQueue::State {
    uint64_t runtimeSerial = 0;
    std::vector<Handle<Component>> queued;
};

TextMeshCommitQueue::State& TextMeshCommitQueue::CurrentState() {
    static State state;
    Runtime* runtime = Runtime::TryCurrent();
    uint64_t serial = runtime ? runtime->GetSerial() : 0;
    if (state.runtimeSerial != serial) {
        state = State{};
        state.runtimeSerial = serial;
        if (runtime) runtime->OnRender.Subscribe([] { Flush(); });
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
    for (int round = 0; round < 4 && !state.queued.empty(); ++round) {
        std::vector<Handle<Component>> batch;
        batch.swap(state.queued);
        for (const Handle<Component>& handle : batch)
            if (Component* component = handle.Get())
                if (auto* client = dynamic_cast<Client*>(component)) client->CommitQueued();
    }
}

size_t TextMeshCommitQueue::GetQueuedCount() { return CurrentState().queued.size(); }

}  // namespace engine
