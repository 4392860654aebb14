// Seasonal decorations: switches one hierarchy on and another off while the local date lies in a
// yearly range of days (both ends counted in full; a range may run over the turn of the year).
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/LocalClock.h"

class EnableHierarchyWithinDateRange : public engine::Component {
public:
    struct DateSimple {
        int32_t m_month = 1;  // 1 to 12
        int32_t m_day = 1;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override { Set(); }
    void OnEnable() override { Set(); }

    void Set();

    // Whether `now` lies in the range as it stands in the year that `now` falls in (the range
    // that began last year while `now` is before the start month).
    static bool IsWithinRange(const DateSimple& startInclusive, const DateSimple& endInclusive,
                              LocalClock::TimePoint now);
    // Midnight of the month and day in that year. A day the month lacks in that year (29 February
    // outside a leap year) is its last day; a month outside 1 to 12 is held within it.
    static std::chrono::local_days DateInYear(int year, const DateSimple& date);
    // Within: `enable` on, `disable` off. Outside: `enable` off, `disable` left alone. Either may
    // be null.
    static void SwitchHierarchies(bool withinDates, engine::GameObject* enable, engine::GameObject* disable);

private:
    DateSimple m_startDateInclusive;
    DateSimple m_endDateInclusive;
    engine::Handle<engine::GameObject> m_enableHierarchyWithinDates;
    engine::Handle<engine::GameObject> m_disableHierarchyWithinDates;
};
