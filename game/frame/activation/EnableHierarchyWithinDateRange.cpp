/*
 * Turns two month-and-day pairs into a concrete span of local days and switches two hierarchies by
 * whether the present moment lies in it. Set reads the clock, IsWithinRange chooses the years and
 * builds the span through DateInYear, and SwitchHierarchies applies the answer. The date is looked
 * at only when Set is called, so an object that simply stays enabled does not notice a range
 * beginning or ending.
 */
#include "game/frame/activation/EnableHierarchyWithinDateRange.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(EnableHierarchyWithinDateRange);

namespace {
// Clamped while still signed; a negative month cast first would become a huge unsigned value.
unsigned ClampedMonth(int32_t month) { return static_cast<unsigned>(std::clamp(month, 1, 12)); }
}  // namespace

void EnableHierarchyWithinDateRange::DateSimple::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_month", m_month);
    engine::Field(v, "m_day", m_day);
}

void EnableHierarchyWithinDateRange::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_startDateInclusive", m_startDateInclusive);
    engine::Field(v, "m_endDateInclusive", m_endDateInclusive);
    engine::Field(v, "m_enableHierarchyWithinDates", m_enableHierarchyWithinDates);
    engine::Field(v, "m_disableHierarchyWithinDates", m_disableHierarchyWithinDates);
}

void EnableHierarchyWithinDateRange::Set() {
    SwitchHierarchies(IsWithinRange(m_startDateInclusive, m_endDateInclusive, LocalClock::Now()),
                      m_enableHierarchyWithinDates.Get(), m_disableHierarchyWithinDates.Get());
}

std::chrono::local_days EnableHierarchyWithinDateRange::DateInYear(int year, const DateSimple& date) {
    using namespace std::chrono;
    const year_month yearMonth = std::chrono::year{year} / month{ClampedMonth(date.m_month)};
    const int lastDay = static_cast<int>(static_cast<unsigned>((yearMonth / last).day()));
    // The last day is that of the month after clamping, so {4, 31} gives 30 April and {13, 0}
    // gives 1 December.
    return local_days{yearMonth / day{static_cast<unsigned>(std::clamp(date.m_day, 1, lastDay))}};
}

bool EnableHierarchyWithinDateRange::IsWithinRange(const DateSimple& startInclusive, const DateSimple& endInclusive,
                                                   LocalClock::TimePoint now) {
    using namespace std::chrono;
    const year_month_day today{floor<days>(now)};
    const unsigned startMonth = ClampedMonth(startInclusive.m_month);
    int year = static_cast<int>(today.year());
    // For 20 December to 5 January, 3 January 2026 lies before the start month, so the range is
    // taken to have begun in 2025 and its end falls in 2026.
    if (static_cast<unsigned>(today.month()) < startMonth) --year;

    const local_days start = DateInYear(year, startInclusive);
    const int endYear = ClampedMonth(endInclusive.m_month) < startMonth ? year + 1 : year;
    // One day is added so that the end can be compared with < and still include the whole end day:
    // 5 January ends at 6 January, 00:00.
    const local_days end = DateInYear(endYear, endInclusive) + days{1};
    return start <= now && now < end;
}

void EnableHierarchyWithinDateRange::SwitchHierarchies(bool withinDates, engine::GameObject* enable,
                                                       engine::GameObject* disable) {
    if (enable) enable->SetActive(withinDates);
    if (disable && withinDates) disable->SetActive(false);
}
