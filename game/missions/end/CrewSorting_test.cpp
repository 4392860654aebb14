// Who comes home: one table over where each member is at the end and how it is, with the odds a
// missing member's pod is picked up at the jumps it was left away.
#include "game/missions/end/CrewSorting.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/frame/crewdata/CrewMemberData.h"

namespace {

// Each value stands for a set of flags in CrewEndFacts, which FactsFor fills in. The jump counts
// in the names matter only outside the start area.
enum class Where { Aboard, OutsideNoSuit, OutsideSuit, PodOneJump, PodTwoJumps, PodUnretrievable, AtStation };

struct Case {
    const char* name;
    bool inStartArea;
    Where where;
    CrewEndHealth health;
    CrewEndFate expected;
};

// An escape-pod upgrade starting at 0.8 and losing a quarter per further jump.
float PodOdds(int32_t hops) { return hops <= 0 ? 1.0f : 0.8f * std::pow(0.75f, static_cast<float>(hops - 1)); }

// Starts from the default facts and sets just what the place implies, so each row differs from the
// others only in what it is meant to test.
CrewEndFacts FactsFor(const Case& c, CrewMemberData* data) {
    CrewEndFacts f;
    f.m_data = data;
    f.m_inStartArea = c.inStartArea;
    f.m_health = c.health;
    // Given to survivors and the dead as well, though the sorting asks for odds only for the
    // missing.
    f.m_recoveryChanceAtHops = PodOdds;
    switch (c.where) {
        case Where::Aboard:
            f.m_onBoardShip = true;
            break;
        // The default facts already describe someone outside with no suit, pod or station, so
        // there is nothing to set.
        case Where::OutsideNoSuit:
            break;
        case Where::OutsideSuit:
            f.m_wearsSpaceSuit = true;
            break;
        case Where::PodOneJump:
            f.m_inEscapePod = true;
            // A pod in the start area is zero jumps away whichever pod value the row names.
            f.m_jumpsFromStart = c.inStartArea ? 0 : 1;
            break;
        case Where::PodTwoJumps:
            f.m_inEscapePod = true;
            f.m_jumpsFromStart = c.inStartArea ? 0 : 2;
            break;
        case Where::PodUnretrievable:
            f.m_inEscapePod = true;
            f.m_podUnretrievable = true;
            // The same jump count as PodOneJump, so the unretrievable flag alone turns Missing
            // into Dead.
            f.m_jumpsFromStart = c.inStartArea ? 0 : 1;
            break;
        case Where::AtStation:
            // No suit is set, so in the start area survival rests on the station alone.
            f.m_atLandableStation = true;
            break;
    }
    return f;
}

// Empty on purpose: it only ties the test to its parameter type.
class CrewSortingTable : public ::testing::TestWithParam<Case> {};

TEST_P(CrewSortingTable, SortsEachMemberIntoSurvivorDeadOrMissing) {
    const Case& c = GetParam();
    CrewMemberData member;
    // The facts keep the address of `member`, which is also the key in the result maps, so it has
    // to outlive both.
    const CrewEndFacts facts = FactsFor(c, &member);
    EXPECT_EQ(GetCrewEndFate(facts), c.expected);

    // The same facts go through the whole sorting as a list of one. A survivor must turn up in
    // none of the three containers, and a missing member in both maps.
    const CrewEndSorting sorted = SortCrewAtMissionEnd({facts});
    EXPECT_EQ(sorted.m_deadCrew.size(), c.expected == CrewEndFate::Dead ? 1u : 0u);
    EXPECT_EQ(sorted.m_missingCrew.contains(&member), c.expected == CrewEndFate::Missing);
    EXPECT_EQ(sorted.m_missingCrewBase.contains(&member), c.expected == CrewEndFate::Missing);
}

using H = CrewEndHealth;
using F = CrewEndFate;
// The rows run through the start area first, then the areas left behind. Being incapacitated in a
// pod is survivable in the first group but not in the second, where only a healthy member in a
// retrievable pod is Missing. The names become part of the test names, so they must be unique and
// made of plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    WhereAndHow, CrewSortingTable,
    ::testing::Values(Case{"StartAboard", true, Where::Aboard, H::Normal, F::Survivor},
                      Case{"StartAboardIncapacitated", true, Where::Aboard, H::Incapacitated, F::Survivor},
                      Case{"StartAboardDead", true, Where::Aboard, H::Dead, F::Dead},
                      Case{"StartOutsideNoSuit", true, Where::OutsideNoSuit, H::Normal, F::Dead},
                      Case{"StartOutsideSuit", true, Where::OutsideSuit, H::Normal, F::Survivor},
                      Case{"StartOutsideSuitDead", true, Where::OutsideSuit, H::Dead, F::Dead},
                      Case{"StartPod", true, Where::PodOneJump, H::Normal, F::Survivor},
                      Case{"StartPodIncapacitated", true, Where::PodTwoJumps, H::Incapacitated, F::Survivor},
                      Case{"StartAtStation", true, Where::AtStation, H::Normal, F::Survivor},
                      Case{"ElsewhereAboard", false, Where::Aboard, H::Normal, F::Dead},
                      Case{"ElsewhereOutsideNoSuit", false, Where::OutsideNoSuit, H::Normal, F::Dead},
                      Case{"ElsewhereOutsideSuit", false, Where::OutsideSuit, H::Normal, F::Dead},
                      Case{"ElsewherePodOneJump", false, Where::PodOneJump, H::Normal, F::Missing},
                      Case{"ElsewherePodTwoJumps", false, Where::PodTwoJumps, H::Normal, F::Missing},
                      Case{"ElsewherePodIncapacitated", false, Where::PodOneJump, H::Incapacitated, F::Dead},
                      Case{"ElsewherePodDead", false, Where::PodTwoJumps, H::Dead, F::Dead},
                      Case{"ElsewherePodUnretrievable", false, Where::PodUnretrievable, H::Normal, F::Dead},
                      Case{"ElsewhereAtStation", false, Where::AtStation, H::Normal, F::Dead}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

TEST(CrewSorting, AMissingMemberTwoJumpsAwayGetsTheStartChanceTimesThePerHopMultiplier) {
    // Three separate objects, because the result tells members apart by address.
    CrewMemberData near, far, dead;
    // FactsFor does not read the name or the expected fate, so those are mere filler here. The
    // dead member stands between the two missing ones, so the loop has to carry on correctly after
    // each kind.
    std::vector<CrewEndFacts> crew = {FactsFor({"", false, Where::PodOneJump, H::Normal, F::Missing}, &near),
                                      FactsFor({"", false, Where::Aboard, H::Normal, F::Dead}, &dead),
                                      FactsFor({"", false, Where::PodTwoJumps, H::Normal, F::Missing}, &far)};
    const CrewEndSorting sorted = SortCrewAtMissionEnd(crew);
    // Comparing the whole list also shows that neither missing member was counted as dead.
    ASSERT_EQ(sorted.m_deadCrew, std::vector<CrewMemberData*>{&dead});
    EXPECT_FLOAT_EQ(sorted.m_missingCrew.at(&near), 0.8f);
    EXPECT_FLOAT_EQ(sorted.m_missingCrewBase.at(&near), 0.8f);
    // PodOdds(2) is 0.8 times 0.75 to the power 1, so 0.6; one jump has the power 0 and stays at
    // 0.8.
    EXPECT_FLOAT_EQ(sorted.m_missingCrew.at(&far), 0.8f * 0.75f);
    // The base map asks for the odds at one jump whatever the real distance, so the far member has
    // 0.8 here beside 0.6 in the other map.
    EXPECT_FLOAT_EQ(sorted.m_missingCrewBase.at(&far), 0.8f) << "the base chance is the one-jump chance";
}

}  // namespace
