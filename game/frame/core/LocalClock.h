// The local wall-clock date and time that seasonal decorations go by. Tests put in a source of
// their own; without one it is this machine's local time.
#pragma once

#include <chrono>
#include <functional>

class LocalClock {
public:
    using TimePoint = std::chrono::local_seconds;
    using Source = std::function<TimePoint()>;

    static TimePoint Now();
    // An empty source goes back to the machine's clock.
    static void SetSource(Source source);

    // Puts a source in for its own lifetime and restores the previous one after.
    class ScopedSource {
    public:
        explicit ScopedSource(Source source);
        ~ScopedSource();
        ScopedSource(const ScopedSource&) = delete;
        ScopedSource& operator=(const ScopedSource&) = delete;

    private:
        Source m_previous;
    };
};
