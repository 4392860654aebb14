/*
 * Steps a TopBarTestWorld through chosen moments and checks which request the queue shows, what
 * its display reads and which entries remain. The queue picks what to show in its update, so a
 * test needs a Run between a change and its effect on the bar. Times are chosen a little to either
 * side of a limit so that frame length does not decide the result; the exact-expiry test picks its
 * own step instead. The last test uses the crew's speech world, where the bar and the crew's
 * speech queue meet.
 */
#include "game/control/topbar/TopBarInfoQueue.h"

#include <gtest/gtest.h>

#include "game/control/topbar/testing/TopBarTestWorld.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "engine/core/TypeRegistry.h"
#include "game/crew/testing/SpeechTestWorld.h"

// The pools copy the test templates' texts.
VX_REGISTER_COMPONENT_NAMED(topbar_test::RecordingText, "TopBarTestRecordingText");

namespace {

using topbar_test::TopBarTestWorld;

class TopBarQueueTest : public ::testing::Test {
protected:
    // The time scale is static and outlives the world, so a test that left it changed would slow
    // or stop the ones after it.
    ~TopBarQueueTest() override { engine::Time::SetTimeScale(1.0); }
    TopBarTestWorld w;
};

TEST_F(TopBarQueueTest, EqualTipsTakeTurnsThroughTheirReshowWindows) {
    auto first = TopBarTestWorld::Tip("first");
    auto second = TopBarTestWorld::Tip("second");
    w.queue->RegisterRequest(first);
    w.queue->RegisterRequest(second);
    w.queue->RegisterRequest(first);
    EXPECT_EQ(w.queue->GetQueue().size(), 2u) << "the same record is one entry";
    // 10 s turns: the first, then the second while the first waits its window, then the first.
    const struct {
        double at;
        const char16_t* shown;
    } turns[] = {{0.1, u"first"}, {9.5, u"first"}, {10.5, u"second"}, {19.5, u"second"}, {20.5, u"first"}};
    // Run takes a length, not a moment, so each step is the gap since the last check: from 0.1 to
    // 9.5 it runs 9.4 s.
    double now = 0.0;
    for (const auto& turn : turns) {
        w.Run(turn.at - now);
        now = turn.at;
        EXPECT_EQ(w.Shown(), turn.shown) << "at " << turn.at << " s";
    }
    EXPECT_EQ(w.ShownText(), u"first") << "the display shows the line";
    EXPECT_EQ(w.queue->GetQueue().size(), 2u) << "tips with a window are never dropped on expiry";

    // The second tip went into its window at about 20 s, and this is 20.5 s. The checks fall at 25
    // s, inside the window, and at 31 s, past its end near 30 s.
    w.queue->RemoveRequest(second);
    w.Run(4.5);
    EXPECT_EQ(w.queue->GetQueue().size(), 2u) << "withdrawn inside its window, it stays unrequested";
    w.Run(6.0);
    EXPECT_EQ(w.queue->GetQueue().size(), 1u) << "and leaves when the window ends";
}

TEST_F(TopBarQueueTest, SpeechTakesTheBarFromATipOnTheNextFrameAndTheTipComesBackWhole) {
    auto tip = TopBarTestWorld::Tip("tip");
    w.queue->RegisterRequest(tip);
    w.Run(3.0);
    ASSERT_EQ(w.Shown(), u"tip");
    // Entry 0 is the tip throughout: it registered first, and its entry stays while the speech is
    // up.
    const float tipShown = w.queue->GetQueue()[0].m_shownForTimer;

    auto* pilot = w.AddSpeaker("Pilot", &w.portraitA);
    auto line = w.Line(pilot, "speech");
    line->m_expiryTime = 15.0f;  // longer than the tip's window
    w.queue->RegisterRequest(line);
    w.Run(0.1);
    EXPECT_EQ(w.Shown(), u"speech");
    w.Run(5.0);
    EXPECT_FLOAT_EQ(w.queue->GetQueue()[0].m_shownForTimer, tipShown) << "the waiting tip keeps its time";
    // This brings the tip's wait to 10.6 s, past its 10 s window; at the check before, 5.1 s in,
    // its time still stood.
    w.Run(5.5);
    EXPECT_EQ(w.queue->GetQueue()[0].m_shownForTimer, 0.0f) << "a whole window waited clears it";
    w.Run(4.8);
    EXPECT_EQ(w.Shown(), u"tip") << "the speech expired after its 15 s";
    EXPECT_FALSE(w.queue->IsQueued(line)) << "and, with no window, left the queue";
    // Counted from the start of the speech, the tip came back at about 15 s and this ends at 24.9
    // s, so it has shown for some 9.9 s. Had its first 3 s still counted, it would have gone near
    // 22 s.
    w.Run(9.5);
    EXPECT_EQ(w.Shown(), u"tip") << "the tip shows its full time again";
}

TEST_F(TopBarQueueTest, AContinueLineWaitsForTheButtonAndLeavesTheFrameAfterIt) {
    auto* pilot = w.AddSpeaker("Pilot", &w.portraitA);
    auto line = w.Line(pilot, "press on", 0.0f, true);
    w.queue->RegisterRequest(line);
    w.Run(60.0);
    ASSERT_EQ(w.Shown(), u"press on") << "no expiry while it waits for the button";
    TopBarInfoDisplayer* display = w.Display();
    ASSERT_NE(display, nullptr);
    engine::GameObject* button = display->m_continueButtonHierarchy.Get();
    EXPECT_TRUE(button->GetActiveSelf());

    // Called directly in place of a click. The flag and the button change at once, while the
    // removal waits for the queue's next update.
    display->Continue();
    EXPECT_TRUE(line->IsButtonPressed()) << "owners waiting for the button read the flag";
    EXPECT_FALSE(button->GetActiveSelf());
    EXPECT_EQ(w.Shown(), u"press on") << "the queue acts in its own frame";
    w.Run(0.1);
    EXPECT_EQ(w.queue->GetCurrentlyShownRequest(), nullptr);
    EXPECT_FALSE(w.queue->IsQueued(line));
    EXPECT_FALSE(pilot->speaking);
}

TEST_F(TopBarQueueTest, ALineThatExpiredIsQueuedAndShownAgainWhenItsOwnerReusesIt) {
    auto* pilot = w.AddSpeaker("Pilot", &w.portraitA);
    auto line = w.Line(pilot, "again");
    line->m_expiryTime = 2.0f;
    // The second pass shows that no timer or flag of the first use carries over. In each pass 1 s
    // is inside the 2 s expiry and 2.5 s is past it.
    for (int use = 0; use < 2; ++use) {
        w.queue->RegisterRequest(line);
        w.Run(1.0);
        EXPECT_TRUE(w.queue->IsQueued(line)) << "use " << use;
        EXPECT_EQ(w.Shown(), u"again") << "use " << use;
        w.Run(1.5);
        EXPECT_FALSE(w.queue->IsQueued(line)) << "use " << use << ": it left on expiry";
        EXPECT_EQ(w.queue->GetCurrentlyShownRequest(), nullptr);
        // A count of one means that the queue's entry, its shown pointer and its leaving list have
        // all let go.
        EXPECT_EQ(line.use_count(), 1) << "use " << use << ": nothing but its owner holds it";
    }
}

TEST_F(TopBarQueueTest, TheMinimumPriorityHoldsSpeechButNotCutsceneLines) {
    auto* pilot = w.AddSpeaker("Pilot", &w.portraitA);
    w.queue->SetMinimumPriority(2048);
    auto speech = w.Line(pilot, "speech");
    w.queue->RegisterRequest(speech);
    w.Run(1.0);
    EXPECT_EQ(w.queue->GetCurrentlyShownRequest(), nullptr);
    // The last argument makes it a cutscene line, which gets past the minimum of 2048 that holds
    // the speech at 999.
    auto cutscene = w.Line(pilot, "cutscene", 0.0f, false, true);
    w.queue->RegisterRequest(cutscene);
    w.Run(0.1);
    EXPECT_EQ(w.Shown(), u"cutscene");
    w.queue->RemoveRequest(cutscene);
    w.Run(0.1);
    EXPECT_EQ(w.queue->GetCurrentlyShownRequest(), nullptr) << "999 still waits";
    w.queue->SetMinimumPriority(INT32_MIN);
    w.Run(0.1);
    EXPECT_EQ(w.Shown(), u"speech");
}

TEST_F(TopBarQueueTest, PauseFreezesTheBarWhileSlowMotionRunsItAtRealSpeed) {
    // At 0.25, 2.1 s of real time is only about 0.53 s of scaled time, so a bar that counted
    // scaled time would still be in the 2 s wait.
    const struct {
        double scale;
        bool showsAfterTwoSeconds;
    } cases[] = {{0.0, false}, {0.25, true}, {1.0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scale);
        TopBarTestWorld world;
        auto* pilot = world.AddSpeaker("Pilot", &world.portraitA);
        auto shown = world.Line(pilot, "shown");
        world.queue->RegisterRequest(shown);
        world.Run(0.1);
        world.SetTimeScale(c.scale);
        // A cutscene line goes before plain speech, so it takes the bar as soon as its wait is
        // over, without the shown line having to expire.
        world.queue->RegisterRequest(world.Line(pilot, "later", 2.0f, false, true));
        world.Run(2.1);
        EXPECT_EQ(world.Shown() == u"later", c.showsAfterTwoSeconds) << "a 2 s pre-show counts real time";
        world.Run(30.0);
        // In the running cases the first line must be gone by now; at scale 0 neither its expiry
        // nor the other line's wait has moved.
        EXPECT_EQ(world.Shown() == u"shown", c.scale == 0.0) << "paused, the shown line stays";
        world.SetTimeScale(1.0);
    }
}

// The speech template animates between two lines on one display; a fresh display shows at once.
TEST_F(TopBarQueueTest, TheSamePortraitKeepsTheDisplayAndAnotherReplacesIt) {
    // Set before anything is shown, since the display is a pooled copy that takes its settings
    // from the template.
    auto* templateDisplay = w.speechTemplate->GetComponent<TopBarInfoDisplayer>();
    templateDisplay->m_doReshowAnims = true;
    templateDisplay->m_reshowAnimTime = 0.5f;
    auto* pilot = w.AddSpeaker("Pilot", &w.portraitA);
    auto* medic = w.AddSpeaker("Medic", &w.portraitB);
    auto one = w.Line(pilot, "one");
    auto two = w.Line(pilot, "two");
    auto three = w.Line(medic, "three");
    w.queue->RegisterRequest(one);
    w.queue->RegisterRequest(two);
    w.Run(0.1);
    ASSERT_EQ(w.ShownText(), u"one");
    TopBarInfoDisplayer* first = w.Display();
    w.queue->RemoveRequest(one);
    // 0.1 s is inside the 0.5 s swap pause, so the queue has moved on while the display still
    // reads the old line. The 0.6 s further down takes it past the pause.
    w.Run(0.1);
    ASSERT_EQ(w.Shown(), u"two");
    EXPECT_EQ(w.Display(), first);
    EXPECT_TRUE(first->IsReshowPending()) << "the pilot speaks again on the same display";
    EXPECT_EQ(w.ShownText(), u"one") << "which swaps after its pause";
    w.Run(0.6);
    EXPECT_EQ(w.ShownText(), u"two");

    w.queue->RegisterRequest(three);
    // With this one withdrawn, the medic's is the only line left, and it brings the other
    // portrait.
    w.queue->RemoveRequest(two);
    w.Run(0.1);
    ASSERT_EQ(w.Shown(), u"three");
    EXPECT_FALSE(w.Display()->IsReshowPending()) << "another portrait, a fresh display";
    EXPECT_EQ(w.ShownText(), u"three");
    EXPECT_FALSE(pilot->speaking) << "the pilot's display was taken down";
    EXPECT_TRUE(medic->speaking);
}

TEST_F(TopBarQueueTest, DebugSwitchesHoldHintsOrEverything) {
    auto* pilot = w.AddSpeaker("Pilot", &w.portraitA);
    w.queue->RegisterRequest(TopBarTestWorld::Tip("tip", 2000));
    w.queue->RegisterRequest(w.Line(pilot, "speech"));
    // The tip's 2000 beats the speech's 999, so seeing the speech proves that the tip is held back
    // and not merely outranked.
    w.queue->m_hintsDisabled = true;
    w.Run(0.1);
    EXPECT_EQ(w.Shown(), u"speech") << "speech shows without hints, even below the tip";
    // This switch also takes down a line that is already on show.
    w.queue->m_fullyDisabled = true;
    w.Run(0.1);
    EXPECT_EQ(w.queue->GetCurrentlyShownRequest(), nullptr);
}

TEST_F(TopBarQueueTest, ALineAtItsExpiryExactlyIsNeitherShownNorDropped) {
    auto tip = TopBarTestWorld::Tip("tip");
    tip->m_reshowAllowedTime = 0.0f;
    tip->m_expiryTime = 0.5f;
    w.queue->RegisterRequest(tip);
    // 0.25 and 0.5 have exact float values, so two frames land on the expiry itself and the
    // equality check below can hold.
    w.Run(0.5, 0.25);  // shown for 0.25 then 0.5 s: exactly its expiry
    ASSERT_EQ(w.queue->GetQueue()[0].m_shownForTimer, 0.5f);
    // This frame finds the timer equal to the expiry: the line comes down, yet its entry stays.
    w.Run(0.25, 0.25);
    EXPECT_EQ(w.queue->GetCurrentlyShownRequest(), nullptr);
    EXPECT_TRUE(w.queue->IsQueued(tip));
}

// The crew's speech queue counts a shown speech line of the bar as one of its speakers.
TEST(TopBarQueueCrew, AShownSpeechLineLeavesTheCrewOneVoice) {
    SpeechTestWorld world{false};
    engine::GameObject* o = world.runtime.CreateGameObject("TopBar", world.scene);
    o->AddComponent<Jabberer>();
    auto* queue = o->AddComponent<TopBarInfoQueue>();
    auto* a = world.AddCrew("Ann");
    auto* b = world.AddCrew("Bo");
    // A manual line with no speaker: it needs no portrait and stays up for the whole test, taking
    // one voice.
    queue->RegisterRequest(
        TopBarRequest::Speech(ProcessedString::Empty(), nullptr, "", "JABBER", "", {}, true, false, 0.0f, false));
    world.Run(0.1);
    world.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a);
    world.prioritiser->RequestNewSpeech(StaticSpeechSets::FireSpotted, b);
    world.Run(0.1);
    // Unequal booleans rule out both crew members speaking as well as neither.
    EXPECT_NE(static_cast<bool>(world.Speaking(a)), static_cast<bool>(world.Speaking(b)));
    world.SetTimeScale(0.0);
    world.Run(20.0);
    EXPECT_NE(queue->GetCurrentlyShownRequest(), nullptr) << "a manual line stays until withdrawn";
    // A plain TEST has no fixture destructor to put the static scale back.
    world.SetTimeScale(1.0);
}

}  // namespace
