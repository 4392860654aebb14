// One saved counter of play ({"m_stat": n}). No bounds: it wraps at 32 bits like the integer it is.
#pragma once

#include <cstdint>
#include <optional>

#include "game/frame/persistence/SaveFieldVisitor.h"

class IntegerStat {
public:
    int32_t Get() const { return m_stat; }
    void Set(int32_t val) { m_stat = val; }
    void Increment() { IncrementBy(1); }
    void Decrement() { DecrementBy(1); }
    void IncrementBy(int32_t amt) { m_stat = Wrap(static_cast<uint32_t>(m_stat) + static_cast<uint32_t>(amt)); }
    void DecrementBy(int32_t amt) { m_stat = Wrap(static_cast<uint32_t>(m_stat) - static_cast<uint32_t>(amt)); }

    void VisitSaveFields(SaveFieldVisitor& v) { SaveField(v, "m_stat", m_stat); }

private:
    static int32_t Wrap(uint32_t bits) { return static_cast<int32_t>(bits); }

    int32_t m_stat = 0;
};

// The counter, created at 0 on first use: a counter never counted into is absent (null) in a file.
inline IntegerStat& LazyStat(std::optional<IntegerStat>& stat) {
    if (!stat) stat.emplace();
    return *stat;
}
