/*
 * Checks the speech timer and the choice between recharging and healing. The callbacks count their
 * calls and answer from fixture fields, so each test decides the draw itself.
 */
#include "game/ship/stations/PilotStationInspiration.h"

#include <gtest/gtest.h>

namespace {

class InspirationTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_inspiration.m_say = [this] { ++m_spoken; };
        m_inspiration.m_drawZeroOrOne = [this] { return m_pick; };
        m_inspiration.m_rechargeRandomSkill = [this] {
            ++m_rechargeTries;
            return m_canRecharge;
        };
        m_inspiration.m_healRandomCrewMember = [this] {
            ++m_heals;
            // The act ignores this result, so the tests look only at the number of calls.
            return false;
        };
    }
    PilotStationInspiration m_inspiration;
    int m_pick = 0;
    bool m_canRecharge = false;
    int m_spoken = 0, m_rechargeTries = 0, m_heals = 0;
};

TEST_F(InspirationTest, FirstActOnTheNextUpdateThenEveryTenSecondsWhileSeated) {
    m_inspiration.m_inspirationalSpeechTimer = 7.0f;  // left over from an earlier run
    m_inspiration.StartInspirationalSpeech();
    EXPECT_TRUE(m_inspiration.Update(0.1f, true));
    EXPECT_EQ(m_spoken, 1);
    for (int i = 0; i < 99; ++i) m_inspiration.Update(0.1f, true);  // 9.9 s
    EXPECT_EQ(m_spoken, 1);
    // The first act set the timer to 10 s and 99 updates took off about 9.9. The next one lands
    // close to zero, on either side through rounding, so a second makes sure it is below.
    m_inspiration.Update(0.1f, true);
    m_inspiration.Update(0.1f, true);
    EXPECT_EQ(m_spoken, 2);
    EXPECT_FALSE(m_inspiration.Update(0.1f, false));
    EXPECT_EQ(m_spoken, 2);
}

TEST_F(InspirationTest, RechargesWhenDrawnAndPossibleOtherwiseHeals) {
    m_pick = 1;
    m_canRecharge = true;
    m_inspiration.DoInspirationalAct();
    EXPECT_EQ(m_rechargeTries, 1);
    EXPECT_EQ(m_heals, 0);
    m_canRecharge = false;  // nothing to recharge: heals instead
    m_inspiration.DoInspirationalAct();
    EXPECT_EQ(m_heals, 1);
    m_pick = 0;
    m_inspiration.DoInspirationalAct();
    // Still 2: a draw of 0 goes straight to the heal without trying a recharge.
    EXPECT_EQ(m_rechargeTries, 2);
    EXPECT_EQ(m_heals, 2);
    EXPECT_EQ(m_spoken, 3);
}

}  // namespace
