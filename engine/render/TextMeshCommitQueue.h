// The text toolkit's commit queue: text meshes that changed queue themselves, and the queue
// commits each of them once, late in the frame (when the runtime draws), however often it was
// changed during the frame. A mesh destroyed while queued is skipped. Flush commits at once.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {

class TextMeshCommitQueue {
public:
    // What the queue commits: a component that rebuilds its geometry in Commit.
    class Client {
    public:
        virtual ~Client() = default;
        virtual void CommitQueued() = 0;
    };

    // Queues a client (a Component) of the current runtime; queuing twice before the commit
    // commits it once.
    static void Add(Component* client);
    // Commits every queued client now, in the order they were queued; clients queued while it
    // runs are committed too (for a few rounds; the rest stay queued).
    static void Flush();
    static size_t GetQueuedCount();

private:
    struct State;
    static State& CurrentState();
};

}  // namespace engine
