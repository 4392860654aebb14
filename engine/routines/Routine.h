// Return type of a routine: a coroutine that the RoutineScheduler resumes over several frames.
//
//     engine::Routine FadeOut(Fader& fader, double seconds)
//     {
//         fader.Begin();
//         co_await engine::WaitSeconds(seconds);
//         fader.End();
//     }
//
// A Routine owns its frame until it is handed to RoutineScheduler::Start or awaited by another
// routine; destroying it before that destroys the frame. Awaiting one (`co_await child;`) starts it
// at once; the awaiting routine continues in the same pass when it ends, and an exception escaping
// the child is rethrown at that co_await. Stopping a routine destroys the child it awaits.
//
// g++ 12 destroys objects built inside a co_await expression twice. Hence:
//  - `co_await Child(a, b);` is safe only when every argument is trivially destructible (numbers,
//    enums, pointers, references to existing objects). With a std::string, a std::function or any
//    other argument that has a destructor, build the routine first:
//        engine::Routine child = Child(name);
//        co_await child;
//  - Pass state to a routine as parameters. A coroutine lambda with captures reads dead captures
//    after its first suspension when the lambda is a temporary.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <utility>

namespace engine {

// What a suspended routine waits for: written by the awaitables, read by the scheduler.
struct RoutineWait {
    enum class Kind : std::uint8_t {
        None,
        NextFrame,
        ScaledSeconds,
        RealSeconds,
        Condition,
        EndOfFrame,
        FixedStep,
        Child,
    };

    Kind kind = Kind::None;
    // The scheduler has filled in frame and deadline from its clock.
    bool stamped = false;
    // Scheduler pass in which the wait began; 0 when it began outside the passes.
    std::uint64_t pass = 0;
    std::int64_t frame = 0;
    double seconds = 0.0;
    double deadline = 0.0;
    // Condition waits: the awaiter, which lives in the routine's frame while it waits.
    void* context = nullptr;
    bool (*isMet)(void* context) = nullptr;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct promise_type {
        RoutineWait wait;
        // The routine awaiting this one.
        Handle parent;
        // The routine this one awaits; owned by this frame.
        Handle child;
        std::exception_ptr error;
        std::exception_ptr childError;

        promise_type() = default;
        promise_type(const promise_type&) = delete;
        promise_type& operator=(const promise_type&) = delete;
        ~promise_type();

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        // Lazy start: the scheduler or the awaiting routine decides when the body first runs.
        std::suspend_always initial_suspend() const noexcept { return {}; }
        // Control goes back to the scheduler's loop, which resumes the parent itself; symmetric
        // transfer is not a guaranteed tail call on g++ 12 and long chains overflowed the stack.
        std::suspend_always final_suspend() const noexcept { return {}; }
        void return_void() const noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };

    // Result of `co_await routine`. It holds plain handles only, so the g++ 12 double
    // destruction of co_await operands cannot hurt it.
    class Awaiter {
    public:
        explicit Awaiter(Handle child) noexcept : m_child(child) {}

        bool await_ready() const noexcept { return !m_child; }
        void await_suspend(Handle parent) noexcept {
            m_parent = parent;
            m_child.promise().parent = parent;
            parent.promise().child = m_child;
            parent.promise().wait.kind = RoutineWait::Kind::Child;
        }
        void await_resume() const {
            if (!m_parent) return;
            if (std::exception_ptr failure = std::exchange(m_parent.promise().childError, nullptr))
                std::rethrow_exception(failure);
        }

    private:
        Handle m_child;
        Handle m_parent;
    };

    Routine() noexcept = default;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    Routine(Routine&& other) noexcept : m_handle(std::exchange(other.m_handle, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            Reset();
            m_handle = std::exchange(other.m_handle, {});
        }
        return *this;
    }
    ~Routine() { Reset(); }

    // Awaiting hands the frame over to the awaiting routine: a routine is awaited once, and an
    // empty one (moved from, already awaited or started) completes the co_await at once.
    Awaiter operator co_await() & noexcept { return Awaiter(std::exchange(m_handle, {})); }
    Awaiter operator co_await() && noexcept { return Awaiter(std::exchange(m_handle, {})); }

    // Destroys a frame and every child it awaits, innermost first and without recursion, so that
    // deep chains cannot overflow the stack.
    static void DestroyChain(Handle root) noexcept {
        if (!root) return;
        Handle current = root;
        while (current.promise().child) current = current.promise().child;
        for (;;) {
            const Handle parent = current == root ? Handle{} : current.promise().parent;
            if (parent) parent.promise().child = {};
            current.destroy();
            if (!parent) return;
            current = parent;
        }
    }

private:
    friend class RoutineScheduler;

    explicit Routine(Handle handle) noexcept : m_handle(handle) {}

    Handle Get() const noexcept { return m_handle; }
    Handle Release() noexcept { return std::exchange(m_handle, {}); }
    void Reset() noexcept { DestroyChain(std::exchange(m_handle, {})); }

    Handle m_handle;
};

inline Routine::promise_type::~promise_type() {
    // Only reached with a child when the frame is destroyed by something other than DestroyChain.
    Routine::DestroyChain(std::exchange(child, {}));
}

}  // namespace engine
