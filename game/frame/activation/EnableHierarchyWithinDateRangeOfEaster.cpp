/*
 * Computes Easter Sunday for the year that the local clock shows and switches two hierarchies by
 * whether now lies in a window of days around it. Set joins the steps and leaves the switching to
 * EnableHierarchyWithinDateRange::SwitchHierarchies, so outside the window the second hierarchy is
 * not touched.
 */
#include "game/frame/activation/EnableHierarchyWithinDateRangeOfEaster.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/activation/EnableHierarchyWithinDateRange.h"

VX_REGISTER_COMPONENT(EnableHierarchyWithinDateRangeOfEaster);

void EnableHierarchyWithinDateRangeOfEaster::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_daysEitherSide", m_daysEitherSide);
    engine::Field(v, "m_enableHierarchyWithinDates", m_enableHierarchyWithinDates);
    engine::Field(v, "m_disableHierarchyWithinDates", m_disableHierarchyWithinDates);
}

void EnableHierarchyWithinDateRangeOfEaster::Set() {
    EnableHierarchyWithinDateRange::SwitchHierarchies(IsWithinEasterWindow(m_daysEitherSide, LocalClock::Now()),
                                                      m_enableHierarchyWithinDates.Get(),
                                                      m_disableHierarchyWithinDates.Get());
}

std::chrono::local_days EnableHierarchyWithinDateRangeOfEaster::Easter(int year) {
    // Oudin's algorithm; every division truncates toward zero, as C++ integer division does.
    const int g = year % 19;
    const int c = year / 100;
    const int h = (c - c / 4 - (8 * c + 13) / 25 + 19 * g + 15) % 30;
    const int i = h - (h / 28) * (1 - (29 / (h + 1)) * ((21 - g) / 11));
    const int j = (year + year / 4 + i + 2 - c + c / 4) % 7;
    const int l = i - j;
    // At this point l is the number of days from 28 March to Easter. For 2024 g is 10, h and i are
    // 4 and j is 1, so l is 3: 31 March. For 2025 l is 23, which reaches month 4 and gives 23 + 28
    // - 31 = 20 April.
    const int month = 3 + (l + 40) / 44;
    const int day = l + 28 - 31 * (month / 4);
    using namespace std::chrono;
    return local_days{std::chrono::year{year} / static_cast<unsigned>(month) / static_cast<unsigned>(day)};
}

bool EnableHierarchyWithinDateRangeOfEaster::IsWithinEasterWindow(int32_t daysEitherSide, LocalClock::TimePoint now) {
    using namespace std::chrono;
    const local_days easter = Easter(static_cast<int>(year_month_day{floor<days>(now)}.year()));
    // The window is half open and spans twice daysEitherSide days; with 0 both ends coincide and
    // it holds no moment at all.
    return easter - days{daysEitherSide} <= now && now < easter + days{daysEitherSide};
}
