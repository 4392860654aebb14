/*
 * Checks the crew card's arithmetic directly and its routines inside a small running world. The
 * wheel, rate and split tests need no world. The payout tests use a fixture that builds two roles,
 * a screen and a card, then steps frames until the payout ends and looks at points, skills and
 * posted sounds. The audio layer records events from the start of each test, so event counts add
 * up over several payouts.
 */
#include "game/campaign/debriefing/DebriefingCharacterLevelUpDisplay.h"

#include <gtest/gtest.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/audio/AudioLayer.h"
#include "engine/core/Log.h"
#include "engine/math/SharedRandom.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/crew/catalogues/CrewRoleTypeData.h"
#include "game/crew/catalogues/CrewSkillAbilityBool.h"
#include "game/crew/testing/CrewTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"
#include "game/frame/persistence/JsonSaveReader.h"

namespace {

using Card = DebriefingCharacterLevelUpDisplay;

TEST(DebriefingCrewCard, TheWheelStopsInTheSavedShareExactlyWhenTheDrawIsBelowTheChance) {
    struct Case {
        float u, c;
        bool saved;
    };
    // The edges matter most here: a draw equal to the chance is lost, a chance of 0 loses even a
    // draw of 0, and a chance of 1 saves even a draw of 1, where the result is exactly 1.
    for (const Case& k : {Case{0.0f, 0.5f, true}, Case{0.49f, 0.5f, true}, Case{0.5f, 0.5f, false},
                          Case{0.99f, 0.5f, false}, Case{0.0f, 0.0f, false}, Case{0.999f, 1.0f, true},
                          Case{1.0f, 1.0f, true}, Case{0.2f, 0.25f, true}, Case{0.3f, 0.25f, false}}) {
        SCOPED_TRACE(testing::Message() << "u " << k.u << " c " << k.c);
        const float r = Card::WheelResult(k.u, k.c);
        EXPECT_EQ(r <= k.c, k.saved);
        EXPECT_GE(r, 0.0f);
        EXPECT_LE(r, 1.0f);
    }
}

TEST(DebriefingCrewCard, ALegendaryMemberAtHalfAChanceComesHomeSevenTimesInTen) {
    // u^2 < 0.5 exactly when u < sqrt(0.5).
    engine::SharedRandom::InitState(9);
    // The fixed seed makes the count repeatable. The exponent is taken from the screen, so this
    // also checks the value used for legendary members.
    const float pow =
        DebriefingScreenController::WheelExponent(static_cast<int32_t>(CrewMemberData::Rarity::Legendary));
    EXPECT_FLOAT_EQ(pow, 2.0f);
    int saved = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i)
        if (Card::WheelResult(std::pow(engine::SharedRandom::Value(), pow), 0.5f) <= 0.5f) ++saved;
    // Over 4000 draws the standard error is about 0.007, so the tolerance of 0.03 is roughly four
    // of them.
    EXPECT_NEAR(saved / static_cast<double>(draws), std::sqrt(0.5), 0.03);
}

TEST(DebriefingCrewCard, ThePayoutRateAndSplitFollowTheAmount) {
    // A bare card is enough, because PayoutRate reads only the default tuning values. An amount of
    // 25 is half the divisor, which gives 50 + 550 / 2 = 325.
    Card card;
    EXPECT_FLOAT_EQ(card.PayoutRate(0), 50.0f);
    EXPECT_FLOAT_EQ(card.PayoutRate(25), 325.0f);
    EXPECT_FLOAT_EQ(card.PayoutRate(50), 600.0f);
    EXPECT_FLOAT_EQ(card.PayoutRate(5000), 600.0f);
    // The odd point goes to the secondary role.
    EXPECT_EQ(Card::PrimaryShare(7), 3);
    EXPECT_EQ(Card::PrimaryShare(1), 0);
    EXPECT_EQ(Card::PrimaryShare(8), 4);
}

class DebriefingCrewCardPayout : public ::testing::Test {
protected:
    DebriefingCrewCardPayout() {
        // Two requirements make three levels. The tests treat 300 points as the top, which is
        // level 2 counted from zero.
        world.Roles().SetXPRequiredPerLevel({100, 200});
        evasive = world.Make<CrewSkillAbilityBool>(
            "Evasive",
            {{"m_identifier", "Skill_Evasive"}, {"m_titleNamedText", "skill_evasive"}, {"m_unlockLevel1Based", 2}});
        boost = world.Make<CrewSkillAbilityBool>(
            "Boost",
            {{"m_identifier", "Skill_Boost"}, {"m_titleNamedText", "skill_boost"}, {"m_unlockLevel1Based", 3}});
        // Boost is listed before Evasive although it unlocks later, so the unlock test shows that
        // the skills come out by level and not in list order.
        pilot = world.Make<CrewRoleTypeData>(
            "Pilot", {{"m_roleIdentifier", "CrewRole_Captain"}, {"m_skillAbilities", {"Boost", "Evasive"}}});
        engineer = world.Make<CrewRoleTypeData>("Engineer", {{"m_roleIdentifier", "CrewRole_Engineer"}});
        pilot->AddToCatalogue();
        engineer->AddToCatalogue();
        screen = world.runtime.CreateGameObject("Debrief")->AddComponent<DebriefingScreenController>();
        card = world.runtime.CreateGameObject("Card")->AddComponent<Card>();
    }
    // Runs one whole payout. The limit of 1000 frames turns a payout that never ends into a
    // failure instead of a hang. A failed ASSERT leaves only this helper, and the calling test
    // carries on.
    void Give(CrewMemberData& member, int32_t xp, double frame) {
        card->SetUp(member, *screen, false);
        world.runtime.Step(frame);  // the payout's first step takes the frame time of the frame it starts in
        card->DoXPUp(xp);
        for (int i = 0; i < 1000 && card->IsGivingXP(); ++i) world.runtime.Step(frame);
        ASSERT_FALSE(card->IsGivingXP());
    }
    // Builds the member by reading a save record. The secondary role is written only on request,
    // which gives the tests members with a single role.
    static std::unique_ptr<CrewMemberData> Member(int32_t xp, bool secondary = false, int32_t secondaryXp = 0) {
        nlohmann::json record = {{"m_primaryRole", {{"m_roleType", "CrewRole_Captain"}, {"m_xpPoints", xp}}}};
        if (secondary) record["m_secondaryRole"] = {{"m_roleType", "CrewRole_Engineer"}, {"m_xpPoints", secondaryXp}};
        auto member = std::make_unique<CrewMemberData>();
        JsonSaveReader reader(record.dump());
        reader.ReadRecord(*member);
        return member;
    }
    int Posted(const std::string& event) const {
        const auto names = audio.GetPostedEventNames();
        return static_cast<int>(std::count(names.begin(), names.end(), event));
    }

    // Members are built in this order and destroyed in reverse, so the log and the audio layer
    // exist for as long as the world does.
    engine::LogCapture log;
    engine::AudioLayer audio;
    CrewTestWorld world;
    CrewSkillAbilityBool* evasive;
    CrewSkillAbilityBool* boost;
    CrewRoleTypeData* pilot;
    CrewRoleTypeData* engineer;
    DebriefingScreenController* screen;
    Card* card;
};

TEST_F(DebriefingCrewCardPayout, AMemberAtTheTopOfEveryRoleShowsNoMovementAndNoSounds) {
    // Both roles are at or past the top, so the 250 points are dropped before any step runs.
    auto member = Member(300, true, 5000);
    Give(*member, 250, 1.0 / 30);
    EXPECT_EQ(member->GetRolePrimary()->GetXP(), 300);
    EXPECT_EQ(member->GetRoleSecondary()->GetXP(), 5000);
    EXPECT_EQ(Posted("DEBRIEF_CREW_XPUP_START"), 0);
    EXPECT_EQ(Posted("DEBRIEF_CREW_XPUP_END"), 0);
    EXPECT_EQ(Posted("DEBRIEF_CREW_LEVELUP"), 0);
}

TEST_F(DebriefingCrewCardPayout, BothRolesShareAndOnceThePrimaryTopsOutTheRestGoesToTheSecondary) {
    auto member = Member(0, true, 0);
    Give(*member, 51, 1.0 / 30);  // steps of 20, 20 and 11: the odd points go to the secondary
    EXPECT_EQ(member->GetRolePrimary()->GetXP() + member->GetRoleSecondary()->GetXP(), 51);
    // The primary gets 10, 10 and 5, which leaves 10, 10 and 6 for the secondary.
    EXPECT_EQ(member->GetRolePrimary()->GetXP(), 25);
    EXPECT_EQ(Posted("DEBRIEF_CREW_XPUP_START"), 1);
    EXPECT_EQ(Posted("DEBRIEF_CREW_XPUP_END"), 1);

    // The sound counts are checked above this point because a second payout posts the same events
    // again.
    auto topped = Member(300, true, 0);
    Give(*topped, 101, 1.0 / 30);
    EXPECT_EQ(topped->GetRolePrimary()->GetXP(), 300) << "a primary at the top takes nothing more";
    EXPECT_EQ(topped->GetRoleSecondary()->GetXP(), 101);
}

TEST_F(DebriefingCrewCardPayout, APayoutCrossingTwoLevelsInOneFrameListsBothLevelsSkills) {
    auto member = Member(0);
    screen->SetFastForwarding(true);
    // A frame of 0.1 seconds at 600 points per second is worth 60 points before the fast-forward
    // factor is applied; the payout's cap stops the step at 300.
    Give(*member, 300, 0.1);  // fast-forwarded, all 300 points in the first frame: level 0 to level 2
    EXPECT_EQ(member->GetRolePrimary()->GetXP(), 300);
    ASSERT_EQ(card->GetUnlockSkills().size(), 2u);
    EXPECT_EQ(card->GetUnlockSkills()[0].first, evasive);
    EXPECT_EQ(card->GetUnlockSkills()[1].first, boost);
    EXPECT_EQ(card->GetUnlockSkills()[0].second, pilot);
    // Two levels gained in one step still make a single sound.
    EXPECT_EQ(Posted("DEBRIEF_CREW_LEVELUP"), 1);
}

TEST_F(DebriefingCrewCardPayout, AChanceOfOneAlwaysSavesAndNoughtNeverDoes) {
    auto member = Member(0);
    card->SetUp(*member, *screen, false);
    for (float chance : {1.0f, 0.0f}) {
        for (int run = 0; run < 20; ++run) {
            // Each run gets a new card, so a verdict from an earlier run cannot be mistaken for
            // this one's.
            Card* wheel = world.runtime.CreateGameObject("Wheel")->AddComponent<Card>();
            wheel->SetUp(*member, *screen, false);
            wheel->StartRoutine(wheel->DoRescue(chance, chance, 1.5f));
            // The spin needs about 20 of these steps at the normal rate; the rest leave ample room
            // for the wait that follows it.
            for (int i = 0; i < 200; ++i) world.runtime.Step(1.0 / 10);
            EXPECT_EQ(wheel->WasRescued(), chance == 1.0f);
        }
    }
}

}  // namespace
