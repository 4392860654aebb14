// A piece of work that finishes over several frames (a scene load, a content request); a routine
// waits for one with `co_await WaitAsync(operation);`.
#pragma once

namespace engine {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    virtual bool IsDone() const = 0;
    // From 0 to 1; operations that cannot tell only report the end.
    virtual float GetProgress() const { return IsDone() ? 1.0f : 0.0f; }
};

}  // namespace engine
