/*
 * Checks which missions the home base offers, and in which order, by filling a small campaign
 * world, recording completions in its save and selecting under many seeds. Completing C04_M01
 * switches the world from the normal selection to the post-game one. The order of the names given
 * to Complete matters, since a mission's distance from the latest completion decides whether it
 * may return. Results are sorted where the draw may order them freely, and left as they are where
 * the position is what is tested.
 */
#include <gtest/gtest.h>

#include <limits>
#include <set>

#include "engine/math/SharedRandom.h"
#include "game/missions/MissionData.h"
#include "game/campaign/testing/CampaignTestWorld.h"

namespace {

using campaign_test::CampaignTestWorld;
using Setup = CampaignMissionData::Setup;
using List = std::vector<std::string>;

// A generator that may be out of missions to make.
class SwitchableTemplate : public MissionDataTemplateBase {
public:
    // While this is false the mission does not count as valid, and the selection leaves it out.
    bool CanGenerate() const override { return canGenerate; }
    std::unique_ptr<MissionDataBase> Generate(int32_t) override { return std::make_unique<MissionData>(); }
    bool canGenerate = false;
};

TEST(CampaignMissionSelection, AFreshCampaignIsOfferedOnlyWhatNeedsNoResearchNoCompletionsAndNoChallenge) {
    CampaignTestWorld w;
    w.Mission({.reference = "Open"});
    w.Mission({.reference = "OpenRisky", .risk = 3});
    w.Mission({.reference = "Research", .threshold = 1});
    w.Mission({.reference = "Story", .required = {"Open"}});
    w.Mission({.reference = "Challenge", .challenge = true});
    w.Mission({.reference = "Capped", .maximumResearch = 1});  // shown below 1 research only
    // A mission hidden by its own completion is a one-time mission: it is offered here because it
    // has not been completed yet.
    w.Mission({.reference = "HiddenByItself", .hiddenBy = {"HiddenByItself"}});
    SwitchableTemplate exhausted;
    w.Mission({.reference = "CannotGenerate"}).SetMissionDataTemplate(&exhausted);
    // Four missions pass the filters, which is below the limit of five ordinary offers, so the
    // seed can change their order but not the set.
    for (int32_t seed : {0, 1, 2, 3}) {
        EXPECT_EQ(CampaignTestWorld::Sorted(w.Select(seed)), (List{"Capped", "HiddenByItself", "Open", "OpenRisky"}))
            << seed;
    }
    // One point moves two missions: Research has reached its threshold of 1, and Capped drops out
    // because its maximum is exclusive.
    w.save.ModifyResearch(1);
    EXPECT_EQ(CampaignTestWorld::Sorted(w.Select(0)), (List{"HiddenByItself", "Open", "OpenRisky", "Research"}));
    exhausted.canGenerate = true;
    EXPECT_EQ(w.Select(0).size(), 5u) << "a template that can generate again is offered again";
}

TEST(CampaignMissionSelection, TheLastCompletedIsNeverOfferedAndOneCompletedBeforeItOnlyWhenNothingElseFits) {
    CampaignTestWorld w;
    for (const char* r : {"JustPlayed", "PlayedBefore", "A", "B", "C"}) w.Mission({.reference = r});
    // JustPlayed is removed by the filter. PlayedBefore remains a candidate, but the fill takes A,
    // B and C first and then stops, as 3 offers are more than 2. All risks are equal, so the
    // low-risk pass cannot pick it early.
    w.Complete({"PlayedBefore", "JustPlayed"});  // since 1 and since 0
    for (int32_t seed = 0; seed < 20; ++seed)
        EXPECT_EQ(CampaignTestWorld::Sorted(w.Select(seed)), (List{"A", "B", "C"})) << seed;
}

// Since the last completion only one mission can stand at one completion ago: it is offered only
// when the fill finds nothing else and the selection holds 2 or fewer; with 3 the offers stop.
TEST(CampaignMissionSelection, OnlyTheRecentlyPlayedLeftStopsAtThreeOrIsTaken) {
    struct Case {
        int fresh;
        size_t offers;
        bool recentOffered;
    };
    // With 2 fresh missions the fill takes both, finds 2 offers not enough and adds Recent, giving
    // 3. With 3 fresh ones it stops at 3 without Recent. With 6 the limit of five ends the loop
    // before Recent could matter.
    const Case cases[] = {{0, 1, true}, {1, 2, true}, {2, 3, true}, {3, 3, false}, {4, 4, false}, {6, 5, false}};
    for (const Case& c : cases) {
        for (int32_t seed = 0; seed < 8; ++seed) {
            CampaignTestWorld w;
            w.Mission({.reference = "Recent"});
            w.Mission({.reference = "Last"});
            for (int i = 0; i < c.fresh; ++i) w.Mission({.reference = "N" + std::to_string(i)});
            w.Complete({"Recent", "Last"});  // since 1 and since 0
            const List offered = w.Select(seed);
            EXPECT_EQ(offered.size(), c.offers) << c.fresh << " seed " << seed;
            EXPECT_EQ(std::count(offered.begin(), offered.end(), "Recent") == 1, c.recentOffered)
                << c.fresh << " seed " << seed;
            EXPECT_EQ(std::count(offered.begin(), offered.end(), "Last"), 0);
        }
    }
}

TEST(CampaignMissionSelection, TheLowRiskPassMovesOneBelowTheMeanAndNothingWhenRisksAreEqual) {
    struct Case {
        int32_t recentRisk, fresh1Risk, fresh2Risk;
        std::set<std::string> firstOffers;
    };
    // The fill would never take the recently played one first: only a low-risk move can.
    const Case cases[] = {
        {2, 2, 2, {"Fresh1", "Fresh2"}},
        {0, 2, 2, {"Recent"}},
        {3, 1, 3, {"Fresh1"}},
        {1, 1, 4, {"Recent", "Fresh1"}},
    };
    // The mean decides the first offer. Risks 0, 2, 2 have mean 1.33, so only Recent lies below
    // it; 3, 1, 3 have mean 2.33, leaving Fresh1; 1, 1, 4 have mean 2, so Recent and Fresh1 share
    // the draw. With 2, 2, 2 nothing is below the mean and the fill picks a fresh one.
    for (const Case& c : cases) {
        std::set<std::string> firsts;
        // Enough seeds for both names to turn up where two missions can come first.
        for (int32_t seed = 0; seed < 30; ++seed) {
            CampaignTestWorld w;
            w.Mission({.reference = "Recent", .risk = c.recentRisk});
            w.Mission({.reference = "Fresh1", .risk = c.fresh1Risk});
            w.Mission({.reference = "Fresh2", .risk = c.fresh2Risk});
            // Elsewhere is no mission of this world; it only puts Recent one completion back,
            // where the filter keeps it but the fill avoids it.
            w.Complete({"Recent", "Elsewhere"});
            const List offered = w.Select(seed);
            ASSERT_EQ(offered.size(), 3u);
            firsts.insert(offered.front());
        }
        EXPECT_EQ(firsts, c.firstOffers) << c.recentRisk << c.fresh1Risk << c.fresh2Risk;
    }
}

TEST(CampaignMissionSelection, TheStoryPassOffersTheLastCriticalMissionNotYetCompletedFirst) {
    CampaignTestWorld w;
    w.Mission({.reference = "Early", .critical = true});
    w.Mission({.reference = "Side"});
    w.Mission({.reference = "Late", .critical = true});
    w.Mission({.reference = "Other"});
    for (int32_t seed = 0; seed < 10; ++seed) EXPECT_EQ(w.Select(seed).front(), "Late");
    // Two later completions put Late far enough back to be a candidate again, yet the story pass
    // skips it as completed and reaches Early.
    w.Complete({"Late", "Elsewhere", "Elsewhere"});  // repeatable: offered again, but done
    for (int32_t seed = 0; seed < 10; ++seed) EXPECT_EQ(w.Select(seed).front(), "Early");
}

TEST(CampaignMissionSelection, AwayTeamMissionsFillUpToSixAfterAtMostFiveOrdinaryOnes) {
    struct Case {
        int ordinary, away;
        size_t ordinaryOffered, awayOffered;
    };
    // With 7 ordinary and 3 away missions, five ordinary ones are taken and one place of the six
    // is left. With 8 away missions alone, all six places go to them.
    const Case cases[] = {{7, 3, 5, 1}, {2, 3, 2, 3}, {5, 0, 5, 0}, {0, 8, 0, 6}, {4, 1, 4, 1}};
    for (const Case& c : cases) {
        CampaignTestWorld w;
        for (int i = 0; i < c.ordinary; ++i) w.Mission({.reference = "O" + std::to_string(i)});
        for (int i = 0; i < c.away; ++i) w.Mission({.reference = "W" + std::to_string(i), .awayTeam = true});
        // One seed is enough: every mission is unplayed and of equal risk, so the counts do not
        // depend on the draws.
        const List offered = w.Select(3);
        size_t away = 0;
        for (const std::string& r : offered) away += r[0] == 'W';
        EXPECT_EQ(offered.size() - away, c.ordinaryOffered) << c.ordinary << "/" << c.away;
        EXPECT_EQ(away, c.awayOffered) << c.ordinary << "/" << c.away;
        // Away-team missions come after the ordinary ones.
        for (size_t i = 0; i < offered.size() - away; ++i) EXPECT_EQ(offered[i][0], 'O');
    }
}

TEST(CampaignMissionSelection, NoCandidatesGiveAnEmptyList) {
    CampaignTestWorld w;
    EXPECT_TRUE(w.Select(0).empty());
    w.Mission({.reference = "Locked", .threshold = 100});
    EXPECT_TRUE(w.Select(0).empty());
    // The post-game selection does not look at the research threshold, so Locked is held back only
    // by having been played one completion ago.
    w.Complete({"Locked", "C04_M01"});
    EXPECT_TRUE(w.Select(0).empty()) << "post-game: nothing played long enough ago";
}

class PostGameSelection : public ::testing::Test {
protected:
    PostGameSelection() {
        w.Mission({.reference = "Fill1", .risk = 1});
        w.Mission({.reference = "Blocked", .blockPostGame = true});
        w.Mission({.reference = "Fill2", .risk = 4});
        w.Mission({.reference = "JustDone"});
        w.Mission({.reference = "C04_M01", .critical = true});
        // Leaves C04_M01 three completions back and JustDone at none, so JustDone is too recent to
        // be offered.
        w.Complete({"C04_M01", "Elsewhere", "Elsewhere", "JustDone"});
    }
    CampaignTestWorld w;
};

TEST_F(PostGameSelection, TheCompletionMissionComesFirstAndRecentOrBlockedOnesAreLeftOut) {
    for (int32_t seed = 0; seed < 20; ++seed) {
        const List offered = w.Select(seed);
        ASSERT_FALSE(offered.empty());
        EXPECT_EQ(offered.front(), "C04_M01");
        EXPECT_EQ(CampaignTestWorld::Sorted(offered), (List{"C04_M01", "Fill1", "Fill2"})) << seed;
    }
}

TEST_F(PostGameSelection, AMissionNeedingChampionsWaitsUntilAllAreDefeated) {
    ReravidChampionData& a = w.Champion("Champion_A", 0);
    ReravidChampionData& b = w.Champion("Champion_B", 0);
    // Every champion in the list must be defeated; after Champion_A alone Hunt is still left out.
    w.Mission({.reference = "Hunt"}).SetChampionDefeatsRequired({&a, &b});
    w.save.AddChampionDefeated("Champion_A");
    EXPECT_EQ(CampaignTestWorld::Sorted(w.Select(0)), (List{"C04_M01", "Fill1", "Fill2"}));
    w.save.AddChampionDefeated("Champion_B");
    EXPECT_EQ(CampaignTestWorld::Sorted(w.Select(0)), (List{"C04_M01", "Fill1", "Fill2", "Hunt"}));
}

// The challenge pass draws an integer from 0 to 2, both ends included: 1 and 2 offer the least
// completed challenge, 0 a random one. Here the least completed is "Fresh".
TEST(PostGameChallengePass, TwoDrawsInThreeOfferTheLeastPlayedChallenge) {
    int freshByRule = 0;
    for (int32_t seed = 0; seed < 300; ++seed) {
        CampaignTestWorld w;
        w.Mission({.reference = "C04_M01"});
        w.Mission({.reference = "Worn", .challenge = true});
        w.Mission({.reference = "Fresh", .challenge = true});
        // Worn has five completions against none for Fresh, and the three that follow put it far
        // enough back for the challenge pass. C04_M01 is the latest completion, but the completion
        // mission is exempt from the wait.
        w.Complete({"Worn", "Worn", "Worn", "Worn", "Worn", "X1", "X2", "C04_M01"});

        // Repeats the draws that Select makes from the same seed. This works because the challenge
        // pass is the first to draw: C04_M01 is moved without a draw, and the critical pass draws
        // nothing when it has no candidate. A critical mission added to this world would shift the
        // sequence. In the second draw 0 means Worn, which was added first.
        engine::SharedRandom::InitState(seed);
        const int32_t draw = engine::SharedRandom::Range(0, 3);
        const std::string expected = draw != 0 ? "Fresh" : (engine::SharedRandom::Range(0, 2) == 0 ? "Worn" : "Fresh");
        freshByRule += draw != 0;
        const List offered = w.Select(seed);
        ASSERT_GE(offered.size(), 2u);
        EXPECT_EQ(offered[1], expected) << "seed " << seed;
    }
    // Two thirds of 300 is 200, give or take 30. A draw of only 0 or 1 would land near 150.
    EXPECT_GT(freshByRule, 170);
    EXPECT_LT(freshByRule, 230);
}

TEST(PostGameChallengePass, ChallengesPlayedLatelyWaitAndTheNormalSelectionNeverOffersThem) {
    CampaignTestWorld w;
    // The unmet requirement keeps C04_M01 out of the first, normal selection, so only Plain is
    // left there.
    w.Mission({.reference = "C04_M01", .required = {"Plain"}});
    w.Mission({.reference = "Challenge", .challenge = true});
    w.Mission({.reference = "Plain"});
    EXPECT_EQ(w.Select(0), (List{"Plain"}));
    w.Complete({"C04_M01", "Challenge", "X"});  // since 1
    EXPECT_EQ(CampaignTestWorld::Sorted(w.Select(0)), (List{"C04_M01", "Plain"}));
    // One more completion puts Challenge two back, which satisfies both the candidate filter and
    // the challenge pass.
    w.Complete({"Y"});
    EXPECT_EQ(CampaignTestWorld::Sorted(w.Select(0)), (List{"C04_M01", "Challenge", "Plain"}));
}

}  // namespace
