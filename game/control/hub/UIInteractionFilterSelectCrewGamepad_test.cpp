#include "game/control/hub/UIInteractionFilterSelectCrewGamepad.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/crew/hub/CharacterAvatar.h"

namespace {

using Filter = UIInteractionFilterSelectCrewGamepad;

TEST(SelectCrewGamepad, SidewaysOrderIsLeftToRightByScreenXAndTheSameOnEveryCall) {
    struct Case {
        std::vector<float> x;
        std::vector<size_t> order;
    };
    const std::vector<Case> cases{
        {{300, 100, 200}, {1, 2, 0}},
        // Half a pixel apart and less: a chain that a tolerant comparison would call all equal.
        {{10.8f, 10.4f, 10.0f}, {2, 1, 0}},
        {{10.0f, 10.5f, 10.0f}, {0, 2, 1}},  // exact ties keep the list order
        {{}, {}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Filter::OrderByScreenX(c.x), c.order);
        EXPECT_EQ(Filter::OrderByScreenX(c.x), Filter::OrderByScreenX(c.x));
    }
}

TEST(SelectCrewGamepad, StepsWrapAtBothEndsAndSkipWhatCannotBeTaken) {
    const auto all = [](int) { return true; };
    // No one remembered: down starts before the first, up after the last.
    EXPECT_EQ(Filter::NextAccepted(-1, 1, 4, all), 0);
    EXPECT_EQ(Filter::NextAccepted(4, -1, 4, all), 3);
    EXPECT_EQ(Filter::NextAccepted(3, 1, 4, all), 0);
    EXPECT_EQ(Filter::NextAccepted(0, -1, 4, all), 3);
    const auto notOne = [](int i) { return i != 1; };
    EXPECT_EQ(Filter::NextAccepted(0, 1, 4, notOne), 2);
    EXPECT_EQ(Filter::NextAccepted(2, -1, 4, notOne), 0);
    EXPECT_EQ(Filter::NextAccepted(0, 1, 4, [](int) { return false; }), std::nullopt);
    EXPECT_EQ(Filter::NextAccepted(-1, 1, 0, all), std::nullopt);
}

TEST(SelectCrewGamepad, TheGroupSelectorsTakeTheFourSlotsAfterTheMembers) {
    EXPECT_EQ(Filter::SlotOfGroup(SelectGroupType::All, 3), 3);
    EXPECT_EQ(Filter::SlotOfGroup(SelectGroupType::Group01, 3), 4);
    EXPECT_EQ(Filter::SlotOfGroup(SelectGroupType::Group12, 3), 5);
    EXPECT_EQ(Filter::SlotOfGroup(SelectGroupType::Group02, 3), 6);
    EXPECT_EQ(Filter::SlotOfGroup(SelectGroupType::NoneOrSingle, 3), -1);
    // Down from the third of three members walks the selectors and wraps to the first member;
    // a disabled Group12 selector is skipped.
    const auto enabled = [](int slot) { return slot != 5; };
    std::vector<int> walk;
    int at = 2;
    for (int i = 0; i < 5; ++i) walk.push_back(at = *Filter::NextAccepted(at, 1, 7, enabled));
    EXPECT_EQ(walk, (std::vector<int>{3, 4, 6, 0, 1}));
}

}  // namespace
