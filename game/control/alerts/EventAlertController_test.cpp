#include "game/control/alerts/EventAlertController.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/control/services/MissionAwayTeamServices.h"

namespace {

using Alert = EventAlertController::ActiveEventAlert;
using Background = EventAlertDisplay::BackgroundType;

// What the comparison looks at, in the order the case table fills it: time and fill only count
// when the flag before them is set.
struct Spec {
    int priority;
    bool timer;
    float time;
    bool progress;
    float fill;
};

// Texts are empty and the colour is fixed, since neither takes part in the ordering.
std::unique_ptr<Alert> Make(const Spec& s) {
    auto a = std::make_unique<Alert>(ProcessedString::Empty(), Background::Blue, s.timer, s.progress, s.priority,
                                     ProcessedString::Empty());
    a->m_timer = s.time;
    a->m_progress = s.fill;
    return a;
}

struct CompareCase {
    const char* name;
    Spec a;
    Spec b;
    int sign;  // of compare(a, b)
};

class AlertOrder : public ::testing::TestWithParam<CompareCase> {};

// Each pair is compared both ways, because a comparison that answers the same in both directions
// would break the sort.
TEST_P(AlertOrder, ComparesAsAStrictWeakOrderingBothWays) {
    const auto a = Make(GetParam().a);
    const auto b = Make(GetParam().b);
    const int ab = EventAlertController::CompareAlerts(*a, *b);
    const int ba = EventAlertController::CompareAlerts(*b, *a);
    // Reduces the result to -1, 0 or 1, so the test relies on the sign and not on the size.
    EXPECT_EQ((ab > 0) - (ab < 0), GetParam().sign);
    EXPECT_EQ((ba > 0) - (ba < 0), -GetParam().sign) << "antisymmetric";
    EXPECT_EQ(EventAlertController::CompareAlerts(*a, *a), 0) << "an alert ties with itself";
}

// FarPrioritiesOnlyOrder has 5 against 100 and expects 1, not a difference of 95. In
// SmallerTimerFirst the fills (0.9 and 0.1) point the other way, which shows that the timer
// decides before progress does.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlertOrder,
    ::testing::Values(CompareCase{"HigherPriorityFirst", {9, false, 0, false, 0}, {5, false, 0, false, 0}, -1},
                      CompareCase{"FarPrioritiesOnlyOrder", {5, false, 0, false, 0}, {100, false, 0, false, 0}, 1},
                      CompareCase{"SmallerTimerFirst", {1, true, 3, true, 0.9f}, {1, true, 8, true, 0.1f}, -1},
                      CompareCase{"EqualTimersTie", {1, true, 4, true, 0.2f}, {1, true, 4, true, 0.7f}, 0},
                      CompareCase{"SmallerProgressFirst", {1, false, 0, true, 0.2f}, {1, false, 0, true, 0.6f}, -1},
                      CompareCase{"EqualProgressTies", {1, false, 0, true, 0.5f}, {1, false, 0, true, 0.5f}, 0},
                      CompareCase{"TimerAgainstPlainTies", {1, true, 2, true, 0.5f}, {1, false, 0, false, 0}, 0},
                      CompareCase{"ProgressAgainstPlainTies", {1, false, 0, true, 0.5f}, {1, false, 0, false, 0}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Provides itself for as long as it lives, so the mode ends with each test and doesn't leak into
// the next.
class AwayTeamMode : public MissionAwayTeamServices {
public:
    AwayTeamMode() { Provide(this); }
    ~AwayTeamMode() override { Withdraw(this); }
    bool IsAwayTeamMode() const override { return m_away; }
    bool m_away = false;
};

// Three ship slots and two away slots: few enough for the five alerts below to overflow them, and
// different in number so the two sets can't be mistaken for each other.
class AlertStrip : public ::testing::Test {
protected:
    AlertStrip() {
        strip = runtime.CreateGameObject("Strip")->AddComponent<EventAlertController>();
        for (int i = 0; i < 3; ++i) {
            ship.push_back(Slot("Ship" + std::to_string(i)));
            strip->m_display.emplace_back(ship.back());
        }
        for (int i = 0; i < 2; ++i) {
            away.push_back(Slot("Away" + std::to_string(i)));
            strip->m_displayAwayTeam.emplace_back(away.back());
        }
    }
    // The display gets no texts, bars or layout objects, so the tests see its own state flags and
    // its handling of empty handles.
    EventAlertDisplay* Slot(const std::string& name) {
        return runtime.CreateGameObject(name)->AddComponent<EventAlertDisplay>();
    }
    std::vector<bool> Showing(const std::vector<EventAlertDisplay*>& slots) const {
        std::vector<bool> out;
        for (const EventAlertDisplay* s : slots) out.push_back(s->IsShowing());
        return out;
    }

    engine::Runtime runtime;
    AwayTeamMode mode;
    EventAlertController* strip = nullptr;
    std::vector<EventAlertDisplay*> ship;
    std::vector<EventAlertDisplay*> away;
};

// At priority 1, timed has a timer and a bar while plainA and plainB have neither, so all three
// tie and stay as registered. Urgent (100) and bar (50) move to the front although they came last,
// which leaves plainA the third and last ship slot.
TEST_F(AlertStrip, RegistersOnceSortsMixedRecordsStablyAndFillsTheSlotsInOrder) {
    auto plainA = Make({1, false, 0, false, 0});
    auto timed = Make({1, true, 5, true, 0.5f});
    auto plainB = Make({1, false, 0, false, 0});
    auto urgent = Make({100, true, 30, true, 0.1f});
    auto bar = Make({50, false, 0, true, 0.3f});
    // plainA is in the list twice on purpose.
    for (Alert* a : {plainA.get(), timed.get(), plainA.get(), plainB.get(), urgent.get(), bar.get()})
        strip->RegisterActiveAlert(a);
    ASSERT_EQ(strip->GetActiveAlerts().size(), 5u) << "registering twice shows once";
    strip->SortAndShow();
    EXPECT_EQ(strip->GetActiveAlerts(),
              (std::vector<Alert*>{urgent.get(), bar.get(), plainA.get(), timed.get(), plainB.get()}))
        << "ties keep their registration order";
    EXPECT_EQ(Showing(ship), (std::vector<bool>{true, true, true})) << "alerts beyond the slots are not shown";
    EXPECT_TRUE(ship[0]->IsShowingTimer());
    EXPECT_TRUE(ship[1]->IsShowingTimer()) << "progress with a bar text";
    EXPECT_FALSE(ship[2]->IsShowingTimer()) << "text only";
    EXPECT_EQ(Showing(away), (std::vector<bool>{false, false}));

    strip->RemoveActiveAlert(urgent.get());
    // The second removal must be harmless.
    strip->RemoveActiveAlert(urgent.get());
    bar.reset();  // its owner goes: the strip lets go of it
    plainB.reset();
    // Two alerts are left for three slots, so the third slot, filled a moment ago, has to be
    // hidden again.
    strip->SortAndShow();
    EXPECT_EQ(strip->GetActiveAlerts(), (std::vector<Alert*>{plainA.get(), timed.get()}));
    EXPECT_EQ(Showing(ship), (std::vector<bool>{true, true, false}));
}

TEST_F(AlertStrip, OnAwayTeamLevelsOnlyTheAwaySlotsShow) {
    auto a = Make({1, false, 0, false, 0});
    strip->RegisterActiveAlert(a.get());
    strip->SortAndShow();
    EXPECT_EQ(Showing(ship), (std::vector<bool>{true, false, false}));
    // Only the mode changes here; the alert stays registered and must move to the away slots on
    // the next SortAndShow.
    mode.m_away = true;
    strip->SortAndShow();
    EXPECT_EQ(Showing(ship), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Showing(away), (std::vector<bool>{true, false}));
}

// No hub is set up, so Update finds no ship. It must still build the alerts and register none of
// them.
TEST_F(AlertStrip, TheBuiltInAlertsCarryTheirPrioritiesAndColours) {
    strip->Update();
    EXPECT_TRUE(strip->GetActiveAlerts().empty()) << "no ship, nothing running";
    EXPECT_EQ(strip->m_reactorCriticalAlert->m_priority, 100);
    EXPECT_EQ(strip->m_reactorSubCriticalAlert->m_priority, 99);
    EXPECT_EQ(strip->m_oxygenDamagedAlert->m_backgroundType, Background::Orange);
    // With no drive to report an estimate, the timer flag keeps the value it was built with.
    EXPECT_TRUE(strip->m_hyperJumpCharging->m_useTimer);
    EXPECT_EQ(strip->m_hyperJumpWaitingInQueue->m_backgroundType, Background::Green);
}

}  // namespace
