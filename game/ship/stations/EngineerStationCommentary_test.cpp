/*
 * Feeds the commentary fixed 0.1 s frames and collects what it says, with no station, reactor or
 * crew involved. The fixture tests cover timing and the seated condition through Update. The
 * parameterised cases and the boost test call the static methods directly, so they need no frames
 * at all.
 */
#include "game/ship/stations/EngineerStationCommentary.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Units = EngineerStationCommentary::Units;
// The order matters: each name stands at the index of its system in Units.
const EngineerStationCommentary::Names kNames{"Shields", "Weapons", "Engines", "Gravity"};
constexpr float kDt = 0.1f;

class EngineerCommentaryTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_commentary.m_say = [this](const EngineerPowerSpeech& s) { m_said.push_back(s); };
    }
    // The small slack keeps float rounding in t from adding a frame: 2.0 s is meant to give
    // exactly 20 updates.
    void Run(const Units& units, float seconds, bool seated = true) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += kDt) m_commentary.Update(kDt, seated, units, kNames);
    }
    EngineerStationCommentary m_commentary;
    std::vector<EngineerPowerSpeech> m_said;
};

TEST_F(EngineerCommentaryTest, FirstSettledAllocationIsSilentLaterOnesSpeakTwoSecondsAfterSettling) {
    // Uses up the silent first allocation, so that the later silence can only come from the 2 s
    // wait.
    Run({2, 2, 2, 1}, 5.0f);
    EXPECT_TRUE(m_said.empty());

    Run({4, 1, 1, 1}, 2.0f);  // settled for 1.9 s after the changing frame: not yet
    EXPECT_TRUE(m_said.empty());
    // Three more frames bring the settled time from 1.9 s to about 2.2 s, past the limit.
    Run({4, 1, 1, 1}, 0.3f);
    ASSERT_EQ(m_said.size(), 1u);
    EXPECT_EQ(m_said[0].m_line, EngineerPowerLine::PowerPrioritySingle);
    EXPECT_EQ(m_said[0].m_systemNames, std::vector<std::string>{"Shields"});

    Run({4, 1, 1, 1}, 10.0f);  // said once per change
    EXPECT_EQ(m_said.size(), 1u);

    // A change that keeps changing is said only once it stops.
    for (int i = 0; i < 30; ++i) Run({3 + i % 2, 1, 1, 1}, kDt);
    // Each of the 30 runs is a single frame, and the units alternate between 3 and 4, so the timer
    // is reset every time although 3 s go by in all.
    EXPECT_EQ(m_said.size(), 1u);
}

TEST_F(EngineerCommentaryTest, NothingIsSaidOrTrackedWithoutAnEngineer) {
    Run({2, 2, 2, 1}, 5.0f);
    // An unseated update returns before comparing, which is why the last seen allocation checked
    // below is still the old one.
    Run({4, 1, 1, 1}, 5.0f, false);
    EXPECT_TRUE(m_said.empty());
    EXPECT_EQ(m_commentary.m_lastPowerSettings, (Units{2, 2, 2, 1}));
    // Sitting back down, the change seen while away is commented.
    Run({4, 1, 1, 1}, 2.5f);
    // The first of the 25 frames registers the change and the other 24 add up to 2.4 s, enough for
    // one line.
    EXPECT_EQ(m_said.size(), 1u);
}

struct LineCase {
    Units units;
    EngineerPowerLine line;
    // Compared as a whole vector, so the names must be listed in system order.
    std::vector<std::string> names;
};

class EngineerLines : public ::testing::TestWithParam<LineCase> {};

TEST_P(EngineerLines, PicksTheLineForTheAllocation) {
    const LineCase& c = GetParam();
    const EngineerPowerSpeech s = EngineerStationCommentary::GetEngineeringStationSpeech(c.units, kNames);
    EXPECT_EQ(s.m_line, c.line);
    EXPECT_EQ(s.m_systemNames, c.names);
}

// The last two cases differ from each other in gravity: with it the unpowered system is named,
// without it the no-gravity line wins and names nobody.
INSTANTIATE_TEST_SUITE_P(
    Cases, EngineerLines,
    ::testing::Values(LineCase{{2, 2, 2, 1}, EngineerPowerLine::PowerBalanced, {}},
                      LineCase{{2, 2, 2, 0}, EngineerPowerLine::PowerBalancedNoGravity, {}},
                      LineCase{{1, 3, 1, 1}, EngineerPowerLine::PowerPrioritySingle, {"Weapons"}},
                      LineCase{{3, 1, 3, 1}, EngineerPowerLine::PowerPriorityDouble, {"Shields", "Engines"}},
                      LineCase{{0, 3, 3, 1}, EngineerPowerLine::PowerNoneOnSystem, {"Shields"}},
                      LineCase{{3, 3, 0, 0}, EngineerPowerLine::PowerBalancedNoGravity, {}}));

TEST(EngineerBoostLevel, FollowsTheEngineersAbilities) {
    EXPECT_EQ(EngineerStationCommentary::GetCurrentBoostLevel(false, false), 2);
    EXPECT_EQ(EngineerStationCommentary::GetCurrentBoostLevel(true, false), 3);
    EXPECT_EQ(EngineerStationCommentary::GetCurrentBoostLevel(true, true), 4);
    // The third ability counts even without the second.
    EXPECT_EQ(EngineerStationCommentary::GetCurrentBoostLevel(false, true), 4);
}

}  // namespace
