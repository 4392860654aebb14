// Easter decorations: switches one hierarchy on and another off from some days before Easter
// Sunday to as many days after it (the last of those days not included).
#pragma once

#include <chrono>
#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/frame/core/LocalClock.h"

class EnableHierarchyWithinDateRangeOfEaster : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override { Set(); }
    void OnEnable() override { Set(); }

    void Set();

    // Easter Sunday of a Gregorian year, at midnight.
    static std::chrono::local_days Easter(int year);
    // From daysEitherSide days before this year's Easter Sunday, 00:00, to daysEitherSide days
    // after it, 00:00 (excluded).
    static bool IsWithinEasterWindow(int32_t daysEitherSide, LocalClock::TimePoint now);

private:
    int32_t m_daysEitherSide = 5;
    engine::Handle<engine::GameObject> m_enableHierarchyWithinDates;
    engine::Handle<engine::GameObject> m_disableHierarchyWithinDates;
};
