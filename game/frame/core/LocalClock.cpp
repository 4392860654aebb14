/*
 * Gives local time in whole seconds from a replaceable source, or from the machine's clock while
 * the source is empty.
 */
#include "game/frame/core/LocalClock.h"

#include <utility>

#include "game/frame/persistence/SaveDateTime.h"

namespace {

LocalClock::Source& CurrentSource() {
    static LocalClock::Source source;
    return source;
}

LocalClock::TimePoint MachineNow() {
    using namespace std::chrono;
    // SaveDateTime counts local 100 ns ticks from 0001-01-01.
    const int64_t ticks = SaveDateTime::Now().GetLocalTicks();
    // Integer division drops the fraction: 15,000,000 ticks is 1.5 s and gives 00:00:01 on the
    // first day.
    return local_days{year{1} / January / 1} + seconds{ticks / SaveDateTime::kTicksPerSecond};
}

}  // namespace

LocalClock::TimePoint LocalClock::Now() {
    const Source& source = CurrentSource();
    return source ? source() : MachineNow();
}

void LocalClock::SetSource(Source source) { CurrentSource() = std::move(source); }

// Copies the current source before replacing it, so nested scopes must end in reverse order.
LocalClock::ScopedSource::ScopedSource(Source source) : m_previous(CurrentSource()) { SetSource(std::move(source)); }

LocalClock::ScopedSource::~ScopedSource() { SetSource(std::move(m_previous)); }
