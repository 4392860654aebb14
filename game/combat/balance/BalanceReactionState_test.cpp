/*
 * Checks the balance state's mean, tracer, kick reuse and filters, then the influencers, the log
 * and the timed flags around it. Situations for the state alone are rows of one table, each run on
 * a state of its own; the influencer test goes through the game mode and the ship services. Time
 * moves by direct calls to UpdateBalance and CountDown, not by stepping the runtime, so each test
 * decides how many frames pass and how long they are.
 */
#include "game/combat/balance/BalanceReactionState.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/balance/BalanceLog.h"
#include "game/combat/balance/BalanceReactionFilter.h"
#include "game/combat/balance/BalanceReactionInfluencer.h"
#include "game/combat/balance/InMissionGameBalanceFlags.h"
#include "game/combat/services/MissionCombatShipInteriorServices.h"
#include "game/frame/startup/CurrentGameState.h"

namespace {

constexpr float kDt = 0.1f;

void RunFor(BalanceReactionState& state, float seconds) {
    // Rounds to whole frames, so a quotient a hair below 49 for 4.9 s still gives 49 frames.
    for (int i = 0; i < static_cast<int>(std::lround(seconds / kDt)); ++i) state.UpdateBalance(kDt);
}

class Balance : public ::testing::Test {
protected:
    engine::Runtime runtime;
    BalanceReactionState* state = runtime.CreateGameObject("Balance")->AddComponent<BalanceReactionState>();
};

// How the mean, the tracer and the readers answer, one situation a row.
TEST_F(Balance, TheDifficultyFollowsItsCountedInfluences) {
    struct Case {
        const char* name;
        std::function<void(BalanceReactionState&)> check;
    };
    const Case cases[] = {
        {"a static 1 gives c = 1 and a tracer pushed at once, settling at an adjust01 of 1",
         [](BalanceReactionState& s) {
             // The three-argument constructor makes a static influence: the second number is the
             // weight, not a time.
             s.RegisterBalanceInfluence(std::make_shared<BalanceInfluence>(1.0f, 1.0f, "one"));
             s.UpdateBalance(kDt);
             EXPECT_FLOAT_EQ(s.GetCurrentDifficulty(), 1.0f);
             // The spring alone would give 0.025 / s; the change of the mean adds 0.2 at once.
             EXPECT_GT(s.GetVelocity(), 0.2f);
             float previous = s.GetTracer();
             RunFor(s, 1.0f);
             EXPECT_GT(s.GetTracer(), previous);
             previous = s.GetTracer();
             // The tracer swings past 1 and back before it settles, since the damping is weak
             // beside the pull; two minutes are enough for the swing to die out.
             RunFor(s, 120.0f);
             EXPECT_NEAR(s.GetDifficultyAdjust01(), 1.0f, 0.05f);
             EXPECT_GT(s.GetDifficultyAdjust01(), previous * 0.5f + 0.5f);
         }},
        {"0.2 and -0.1 beside a static 0.5 are negligible: c = 0.5",
         [](BalanceReactionState& s) {
             // Were the two small ones counted, the mean would be (0.6 - 0.3 + 0.5) / 7, about
             // 0.11.
             s.RegisterBalanceInfluence(std::make_shared<BalanceInfluence>(0.2f, 3.0f, "small"));
             s.RegisterBalanceInfluence(std::make_shared<BalanceInfluence>(-0.1f, 3.0f, "smaller"));
             s.RegisterBalanceInfluence(std::make_shared<BalanceInfluence>(0.5f, 1.0f, "half"));
             s.UpdateBalance(kDt);
             EXPECT_FLOAT_EQ(s.GetCurrentDifficulty(), 0.5f);
         }},
        {"a fading kick of 1 over 20 s falls linearly and stops counting after 15 s, gone after 20 s",
         [](BalanceReactionState& s) {
             s.DoBalanceAdjust(1.0f, 1.0f, 20.0f, "kick");
             RunFor(s, 10.0f);
             // Half the time is left: 10 / 20 = 0.5.
             EXPECT_NEAR(s.GetCurrentDifficulty(), 0.5f, 0.01f);
             RunFor(s, 4.9f);
             // 5.1 s are left: 5.1 / 20 = 0.255, just outside the negligible band.
             EXPECT_NEAR(s.GetCurrentDifficulty(), 0.255f, 0.01f);
             RunFor(s, 0.3f);
             // 4.8 s left give 0.24, inside the band, so the kick no longer counts, though it
             // stays registered until its time is up.
             EXPECT_EQ(s.GetCurrentDifficulty(), 0.0f);
             EXPECT_EQ(s.GetAll().size(), 1u);
             RunFor(s, 5.0f);
             // At 20.2 s the countdown is below 0 and the kick has been removed.
             EXPECT_TRUE(s.GetAll().empty());
         }},
        {"no influence, or only negligible ones, gives 0 and a finite tracer",
         [](BalanceReactionState& s) {
             RunFor(s, 5.0f);
             EXPECT_EQ(s.GetCurrentDifficulty(), 0.0f);
             // 0.25 is the edge of the band and belongs to it.
             s.RegisterBalanceInfluence(std::make_shared<BalanceInfluence>(0.25f, 1.0f, "edge"));
             // This one does pass the band, but its weight leaves the total at 0, so the mean is
             // set to 0 instead of dividing.
             s.RegisterBalanceInfluence(std::make_shared<BalanceInfluence>(1.0f, 0.0f, "weightless"));
             RunFor(s, 5.0f);
             EXPECT_EQ(s.GetCurrentDifficulty(), 0.0f);
             EXPECT_TRUE(std::isfinite(s.GetTracer()) && std::isfinite(s.GetVelocity()));
             // A mean of 0 throughout gives no push, so the tracer is still exactly 0.
             EXPECT_EQ(s.GetDifficultyAdjust01(), 0.5f);
         }},
        {"a kick of no length counts nothing and goes in its first frame",
         [](BalanceReactionState& s) {
             s.DoBalanceAdjust(1.0f, 1.0f, 0.0f, "instant");
             s.UpdateBalance(kDt);
             // The first frame takes the countdown to -0.1, so the kick expires at once, and its
             // full length of 0 makes its value 0.
             EXPECT_EQ(s.GetCurrentDifficulty(), 0.0f);
             EXPECT_TRUE(s.GetAll().empty());
         }},
        {"an expired kick is made again as a new one; a kick its caller still holds never is",
         [](BalanceReactionState& s) {
             // The caller's reference keeps the use count above 1 after removal, which keeps this
             // kick out of the spare list.
             const BalanceReactionState::InfluenceRef held = s.DoBalanceAdjust(-1.0f, 5.0f, 0.0f, "held by a caller");
             s.DoBalanceAdjust(1.0f, 3.0f, 0.0f, "a long name for a short kick");
             s.UpdateBalance(kDt);
             ASSERT_TRUE(s.GetAll().empty());
             // Spares are taken from the back, so this is the kick just expired, with its values
             // set anew.
             const BalanceReactionState::InfluenceRef again = s.DoBalanceAdjust(0.8f, 2.0f, 10.0f, "x");
             const BalanceReactionState::InfluenceRef third = s.DoBalanceAdjust(0.6f, 1.0f, 4.0f, "y");
             EXPECT_NE(again, held);
             EXPECT_NE(third, held);
             EXPECT_EQ(held->GetDebugName(), "held by a caller");
             EXPECT_FALSE(held->IsRegistered());
             EXPECT_EQ(again->GetDebugName(), "x");
             EXPECT_TRUE(again->IsRegistered());
             EXPECT_FALSE(again->IsStatic());
             EXPECT_FALSE(again->IsExpired());
             EXPECT_FLOAT_EQ(again->GetWeight(), 2.0f);
             EXPECT_FLOAT_EQ(again->GetDifficulty(), 0.8f);
             ASSERT_EQ(s.GetAll().size(), 2u);
             RunFor(s, 5.0f);
             // 5 of 10 s left halve 0.8 to 0.4; the 4 s kick has expired and gone.
             EXPECT_NEAR(again->GetDifficulty(), 0.4f, 0.01f);
             EXPECT_EQ(s.GetAll().size(), 1u);
         }},
        {"filters at their bounds: GreaterThan 0.5 and LessThan -0.5",
         [](BalanceReactionState& s) {
             const BalanceReactionFilter greater{0.5f, BalanceReactionState::SingleAxisTest::GreaterThan};
             const BalanceReactionFilter less{-0.5f, BalanceReactionState::SingleAxisTest::LessThan};
             const struct {
                 float tracer;
                 bool greater, less;
             } rows[] = {{0.5f, true, false},  {0.49f, false, false},  {2.0f, true, false},
                         {-0.5f, false, true}, {-0.49f, false, false}, {-2.0f, false, true}};
             // A tracer exactly on the bound passes; one 0.01 short of it fails.
             for (const auto& row : rows) {
                 s.SetTracerForTesting(row.tracer);
                 EXPECT_EQ(greater.Passes(s), row.greater) << row.tracer;
                 EXPECT_EQ(less.Passes(s), row.less) << row.tracer;
                 EXPECT_TRUE(s.PassTest(99.0f, BalanceReactionState::SingleAxisTest::Ignore));
             }
         }},
        {"adjust01 of -1.5 is 0, of 2 is 1, of 0 is 0.5; the adjust is limited to -1..1",
         [](BalanceReactionState& s) {
             s.SetTracerForTesting(-1.5f);
             EXPECT_EQ(s.GetDifficultyAdjust01(), 0.0f);
             EXPECT_EQ(s.GetDifficultyAdjust(), -1.0f);
             s.SetTracerForTesting(2.0f);
             EXPECT_EQ(s.GetDifficultyAdjust01(), 1.0f);
             EXPECT_EQ(s.GetDifficultyAdjust(), 1.0f);
             s.SetTracerForTesting(0.0f);
             EXPECT_EQ(s.GetDifficultyAdjust01(), 0.5f);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new runtime for each row, so no influence, tracer or velocity carries over from the
        // row before.
        engine::Runtime fresh;
        auto* s = fresh.CreateGameObject("Balance")->AddComponent<BalanceReactionState>();
        c.check(*s);
    }
}

// Influencers have a say only inside a mission; the ship's seam reaches them and the state.
TEST_F(Balance, InfluencersCountInMissionsAndTheShipsAnswersReachThem) {
    auto* game = runtime.CreateGameObject("Game")->AddComponent<CurrentGameState>();
    game->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    engine::GameObject* atBase = runtime.CreateGameObject("AtBase");
    // Inactive until the value is set, because OnEnable copies it into the influence.
    atBase->SetActive(false);
    auto* baseInfluencer = atBase->AddComponent<BalanceReactionInfluencer>();
    baseInfluencer->m_difficultyValue = 1.0f;
    atBase->SetActive(true);
    EXPECT_TRUE(state->GetAll().empty()) << "at the base nothing registers";
    // No influence was made at the base, so disabling has nothing to take out.
    atBase->SetActive(false);
    EXPECT_TRUE(state->GetAll().empty());

    game->SetModeHint(CurrentGameState::ModeHint::InMission);
    engine::GameObject* crew = runtime.CreateGameObject("Crew");
    crew->SetActive(false);
    auto* influencer = crew->AddComponent<BalanceReactionInfluencer>();
    crew->SetActive(true);
    // It registers with its default value of 0; the real value comes later through the services.
    ASSERT_EQ(state->GetAll().size(), 1u);
    auto* services = runtime.CreateGameObject("Services")->AddComponent<MissionCombatShipInteriorServices>();
    auto* log = runtime.CreateGameObject("Log")->AddComponent<BalanceLog>();
    services->SetBalanceInfluencerValue(influencer, 0.8f);
    services->SetBalanceInfluencerValue(log, 0.3f);  // not an influencer: nothing happens
    services->SetBalanceInfluencerValue(nullptr, 0.3f);
    // The change shows in the state's own list because the influencer and the state share one
    // influence.
    EXPECT_FLOAT_EQ(state->GetAll()[0]->GetDifficulty(), 0.8f);

    services->AddBalanceInfluence(1.0f, 2.0f, 30.0f, "Reactor Subcritical");
    ASSERT_EQ(state->GetAll().size(), 2u);
    EXPECT_EQ(state->GetAll()[1]->GetDebugName(), "Reactor Subcritical");
    // The service call also writes the name to the log.
    ASSERT_EQ(log->GetAllMessages().size(), 1u);
    EXPECT_EQ(log->GetAllMessages()[0].m_message, "Reactor Subcritical");
    RunFor(*state, 2.0f);
    // Both influences are positive, so the tracer has risen above 0 and its mapped value above
    // 0.5.
    EXPECT_GT(services->GetDifficultyAdjust01(), 0.5f);

    crew->SetActive(false);
    ASSERT_EQ(state->GetAll().size(), 1u);
    EXPECT_FALSE(influencer->GetInfluence()->IsRegistered());
    // Enabling makes a fresh influence, so the state holds two when it is disabled next.
    crew->SetActive(true);
    state->SetEnabled(false);
    EXPECT_TRUE(state->GetAll().empty()) << "a disabled state lets every influence go";
    EXPECT_FALSE(influencer->GetInfluence()->IsRegistered());
    crew->SetActive(false);  // its influence was already let go: nothing to do
}

TEST_F(Balance, TheLogKeepsTheNewestFiftyWithTheAdjustOfTheirMoment) {
    auto* log = runtime.CreateGameObject("Log")->AddComponent<BalanceLog>();
    for (int i = 0; i < 60; ++i) {
        // No frame runs between the calls, so the tracer stays where it is put and each entry gets
        // its own adjust.
        state->SetTracerForTesting(i / 100.0f);
        log->LogMessage("m" + std::to_string(i));
    }
    ASSERT_EQ(log->GetAllMessages().size(), 50u);
    // Sixty messages into fifty places: m0 to m9 were written over.
    EXPECT_EQ(log->GetAllMessages().front().m_message, "m10");
    EXPECT_EQ(log->GetAllMessages().back().m_message, "m59");
    EXPECT_FLOAT_EQ(log->GetAllMessages().back().m_balanceCurrent, 0.59f);
}

TEST(InMissionGameBalanceFlags, TimedFlagsRunOutAndOthersStay) {
    engine::Runtime runtime;
    auto* flags = runtime.CreateGameObject("Flags")->AddComponent<InMissionGameBalanceFlags>();
    using Flag = InMissionGameBalanceFlags::Flag;
    EXPECT_FALSE(flags->IsFlagActive(Flag::BuffReactor));
    flags->AddFlag(Flag::BuffReactor, 1.0f);
    // Added without a time, so counting down must not end it.
    flags->AddFlag(Flag::NoConduitFires);
    flags->CountDown(0.9f);
    EXPECT_TRUE(flags->IsFlagActive(Flag::BuffReactor));
    flags->CountDown(0.2f);
    // The 1.1 s counted down in all exceed the 1 s given.
    EXPECT_FALSE(flags->IsFlagActive(Flag::BuffReactor));
    EXPECT_TRUE(flags->IsFlagActive(Flag::NoConduitFires));
}

}  // namespace
