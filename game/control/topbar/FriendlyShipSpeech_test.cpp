/*
 * Puts friendly ships into a fake top-bar world and checks how callsign words are dealt out, what
 * empty lists give, and how a queued line waits, shows and is interrupted. The word indices, face
 * and voice are read back after Init, so each ship's lists are filled before it. The world's Run
 * moves time on, which drives the queue.
 */
#include "game/control/topbar/FriendlyShipSpeech.h"

#include <gtest/gtest.h>

#include <set>

#include "game/control/topbar/testing/TopBarTestWorld.h"
#include "game/frame/crewdata/CrewMemberData.h"

namespace {

using topbar_test::TopBarTestWorld;

class FriendlyShipSpeechTest : public ::testing::Test {
protected:
    // Init is left to the caller, so a test can still change the ship's flags first.
    FriendlyShipSpeech* Ship(std::vector<std::string> firstWords, std::vector<std::string> secondWords = {"b0"}) {
        auto* ship = w.runtime.CreateGameObject("Friendly", w.scene)->AddComponent<FriendlyShipSpeech>();
        ship->m_callsignPartA = std::move(firstWords);
        ship->m_callsignPartB = std::move(secondWords);
        return ship;
    }
    TopBarTestWorld w;
};

TEST_F(FriendlyShipSpeechTest, FirstWordsGoInTurnOneOrTwoOnAndWrapModuloTheList) {
    const std::vector<std::string> five{"a0", "a1", "a2", "a3", "a4"};
    // Over many ships each step is 1 or 2 and the index always stays inside the list.
    std::set<int32_t> steps;
    int32_t previous = -1;
    for (int i = 0; i < 40; ++i) {
        FriendlyShipSpeech* ship = Ship(five);
        ship->Init();
        const int32_t a = ship->GetCallsignIndexA();
        ASSERT_GE(a, 0);
        ASSERT_LT(a, 5);
        if (previous < 0) {
            EXPECT_EQ(a, 0) << "the run's first friendly ship takes the first word";
        } else {
            // Adding 5 keeps a wrapped step positive: from index 4 to 0 gives (0 - 4 + 5) % 5 = 1,
            // and from 4 to 1 gives 2.
            steps.insert((a - previous + 5) % 5);
        }
        previous = a;
    }
    // Equal sets mean that both step sizes turned up in the 39 steps and that no other did, not
    // even 0, which would repeat a word.
    EXPECT_EQ(steps, (std::set<int32_t>{1, 2}));

    // A ship with a shorter list after a longer one, and a list of one, read inside their lists.
    for (const auto& words : {std::vector<std::string>{"x0", "x1"}, std::vector<std::string>{"only"}}) {
        for (int i = 0; i < 6; ++i) {
            FriendlyShipSpeech* ship = Ship(words);
            ship->Init();
            EXPECT_LT(ship->GetCallsignIndexA(), static_cast<int32_t>(words.size()));
            EXPECT_GE(ship->GetCallsignIndexA(), 0);
        }
    }
}

TEST_F(FriendlyShipSpeechTest, EmptyGearAndVoiceListsLeaveTheDefaults) {
    FriendlyShipSpeech* ship = Ship({}, {});
    ship->m_overrideJabber = true;
    ship->Init();
    EXPECT_EQ(ship->GetCallsignIndexA(), -1);
    EXPECT_EQ(ship->GetCallsignIndexB(), -1);
    EXPECT_NE(ship->GetCrewData(), nullptr) << "a face without callsign words";
    EXPECT_EQ(ship->GetOverrideJabber(), "") << "no voice to pick from";
}

TEST_F(FriendlyShipSpeechTest, ALineWaitsItsDelayShowsItsTimeAndIsNotShownAgainOnceInterrupted) {
    FriendlyShipSpeech* ship = Ship({"a0"});
    TopBarRequestPtr line = ship->DoSpeech(ProcessedString::Make(u"Wing in position."), 1.0f, 4.0f);
    ASSERT_TRUE(w.queue->IsQueued(line));
    EXPECT_EQ(line->m_priority, 50);
    EXPECT_TRUE(line->m_isGoodGuy);
    EXPECT_EQ(line->GetSpeaker(), ship);
    EXPECT_EQ(line->m_jabberIntro, "SPEECH_SHIP_EXTERNAL_START");
    EXPECT_EQ(line->m_jabberEnd, "SPEECH_SHIP_EXTERNAL_STOP");
    // The delay is 1.0 s, so the line is still waiting at 0.9 s and is up by 1.1 s.
    w.Run(0.9);
    EXPECT_EQ(w.queue->GetCurrentlyShownRequest(), nullptr);
    w.Run(0.2);
    EXPECT_EQ(w.queue->GetCurrentlyShownRequest(), line.get());

    auto* pilot = w.AddSpeaker("Pilot", &w.portraitA);
    // The line has shown for far less than its 4 s here, so its drop comes from the interruption
    // and not from its expiry.
    w.queue->RegisterRequest(w.Line(pilot, "crew first"));
    w.Run(0.1);
    EXPECT_EQ(w.Shown(), u"crew first") << "ordinary speech ranks above";
    EXPECT_FALSE(w.queue->IsQueued(line)) << "and the interrupted line is dropped";
}

}  // namespace
