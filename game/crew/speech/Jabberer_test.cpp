/*
 * Drives a Jabberer through simulated frames and compares the audio events it posts with the
 * expected names. The fixture builds a scene holding one Jabberer, and Fixed supplies settings
 * without random spread, so that sequences and times can be worked out by hand. The tests cover
 * the order of sounds, pacing under pause and slow motion, and the reuse of finished records; the
 * last one checks the syllable draw without a Jabberer.
 */
#include "game/crew/speech/Jabberer.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/math/SharedRandom.h"

namespace {

// Equal bounds pin the syllable count to exactly this number. The pause after an intro is set to
// the same pacing, so an intro doesn't shift the later sounds.
JabberSpeechSetting Fixed(int syllables, float pacing = 0.1f) {
    JabberSpeechSetting s;
    s.m_pacingMin = s.m_pacingMax = pacing;
    s.m_syllablesMin = s.m_syllablesMax = syllables;
    s.m_initialPacingIfDifferent = pacing;
    return s;
}

class JabbererTest : public ::testing::Test {
protected:
    // The fixed seed makes random draws repeat from run to run, and the short first step is over
    // before a test starts a jabber.
    void SetUp() override {
        engine::SharedRandom::InitState(3);
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        jabberer = runtime.CreateGameObject("Jabber", scene)->AddComponent<Jabberer>();
        runtime.Step(0.01);
    }
    void Run(double seconds, double frame = 0.05) {
        // Adding 0.5 rounds to the nearest frame count: a quotient that comes out just under 24
        // for 1.2 s would otherwise be cut to 23.
        for (int i = 0; i < static_cast<int>(seconds / frame + 0.5); ++i) runtime.Step(frame);
    }

    // Declared before the runtime, so it is built first and destroyed last, and outlives the
    // components that post to it.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    Jabberer* jabberer = nullptr;
};

struct SequenceCase {
    int syllables;
    bool yelp;
    std::string intro;
    std::string outro;
    std::vector<std::string> expected;
};

class JabberSequence : public JabbererTest, public ::testing::WithParamInterface<SequenceCase> {};

TEST_P(JabberSequence, PlaysIntroYelpAndOutroInTheirPlaces) {
    const SequenceCase& k = GetParam();
    if (k.yelp)
        jabberer->StartJabberYelp("BASE", k.intro, "YELP", k.outro, nullptr, Fixed(k.syllables));
    else
        jabberer->StartJabber("BASE", k.intro, k.outro, nullptr, Fixed(k.syllables));
    // Ample for the longest case: five sounds with 0.1 s pauses are done within a second.
    Run(3.0);
    EXPECT_EQ(audio.GetPostedEventNames(), k.expected);
    EXPECT_TRUE(jabberer->GetAllJabbers().empty());
    for (const auto& event : audio.GetPostedEvents()) EXPECT_EQ(event.objectId, 0) << "global events";
}

// The edge cases are the short ones: three syllables leave room for one yelp, a lone syllable
// prefers the intro to the outro, and zero syllables post nothing yet still leave the list.
INSTANTIATE_TEST_SUITE_P(Sequences, JabberSequence,
                         ::testing::Values(SequenceCase{5, false, "IN", "OUT", {"IN", "BASE", "BASE", "BASE", "OUT"}},
                                           SequenceCase{3, false, "", "", {"BASE", "BASE", "BASE"}},
                                           SequenceCase{4, true, "IN", "OUT", {"IN", "YELP", "YELP", "OUT"}},
                                           SequenceCase{3, true, "IN", "OUT", {"IN", "YELP", "OUT"}},
                                           SequenceCase{5, true, "IN", "", {"IN", "YELP", "BASE", "YELP", "BASE"}},
                                           SequenceCase{1, false, "IN", "OUT", {"IN"}},
                                           SequenceCase{1, false, "", "OUT", {"OUT"}},
                                           SequenceCase{0, false, "IN", "OUT", {}}));

TEST_F(JabbererTest, PacesInRealTimeAndStandsStillWhilePaused) {
    jabberer->StartJabber("BASE", "", "", nullptr, Fixed(10, 0.5f));
    engine::Time::SetTimeScale(0.0);
    Run(5.0);
    EXPECT_TRUE(audio.GetPostedEvents().empty()) << "paused";
    engine::Time::SetTimeScale(0.2);
    runtime.Step(0.05);
    EXPECT_EQ(audio.GetPostedEvents().size(), 1u) << "the first sound on the first running frame";
    // Sounds come roughly every 0.5 s, so 1.2 s adds two to the first. In game time only 0.24 s
    // pass at this scale, which would add none.
    Run(1.2);
    EXPECT_EQ(audio.GetPostedEvents().size(), 3u) << "0.5 s pauses of real time in slow motion";
}

TEST_F(JabbererTest, AJabberStartedAfterOthersEndedPlaysAsANewOne) {
    // Names beyond the short-string buffer, so a reused record carries buffers (and stale text).
    const std::string base = "JABBER_BASE_SYLLABLE_LONG_NAME", intro = "JABBER_INTRO_WITH_A_LONG_NAME",
                      yelp = "JABBER_YELP_WITH_A_LONG_NAME", outro = "JABBER_OUTRO_WITH_A_LONG_NAME";
    jabberer->StartJabberYelp(base, intro, yelp, outro, nullptr, Fixed(4, 0.3f));
    jabberer->StartJabber("SHORT", "", "", nullptr, Fixed(1, 0.4f));
    jabberer->StartJabber(base, intro, outro, nullptr, Fixed(3, 0.3f));
    // All three post on the first frame, which ends the one-syllable jabber. The other two have
    // posted twice by now and are still short of their last syllable.
    Run(0.5);
    ASSERT_EQ(jabberer->GetAllJabbers().size(), 2u) << "the one-syllable jabber ended first";
    EXPECT_EQ(jabberer->GetAllJabbers()[0].m_yelpEvent, yelp) << "the others keep their order";
    EXPECT_FALSE(jabberer->GetAllJabbers()[1].m_isYelp);
    Run(3.0);
    ASSERT_TRUE(jabberer->GetAllJabbers().empty());

    struct Restart {
        bool yelp;
        int syllables;
        std::vector<std::string> expected;
    };
    // The four-syllable yelp above finishes last, so its record is the first to be reused, and
    // each restart takes it again. The order plain, yelp, plain shows twice that a yelp leaves
    // nothing behind for a plain jabber.
    const Restart restarts[] = {{false, 3, {"PLAIN", "PLAIN", "PLAIN"}},
                                {true, 4, {"PLAIN", "SHOUT", "SHOUT", "PLAIN"}},
                                {false, 2, {"PLAIN", "PLAIN"}}};
    for (const Restart& r : restarts) {
        audio.ClearPostedEvents();
        if (r.yelp)
            jabberer->StartJabberYelp("PLAIN", "", "SHOUT", "", nullptr, Fixed(r.syllables));
        else
            jabberer->StartJabber("PLAIN", "", "", nullptr, Fixed(r.syllables));
        ASSERT_EQ(jabberer->GetAllJabbers().size(), 1u);
        // Good only until Run: the finished record leaves the list, so this reference must not be
        // read after it.
        const Jabberer::ActiveJabber& j = jabberer->GetAllJabbers()[0];
        EXPECT_EQ(j.m_countdown, 0.0f);
        EXPECT_EQ(j.m_syllablesDone, 0);
        EXPECT_EQ(j.m_syllablesRemaining, r.syllables);
        EXPECT_EQ(j.m_forceFirstEvent, "");
        EXPECT_EQ(j.m_forceLastEvent, "");
        EXPECT_EQ(j.m_isYelp, r.yelp);
        EXPECT_EQ(j.m_yelpEvent, r.yelp ? "SHOUT" : "");
        Run(3.0);
        EXPECT_EQ(audio.GetPostedEventNames(), r.expected) << "yelp " << r.yelp;
    }
}

TEST(JabberSpeechSetting, SyllablesExcludeTheMaximumUnlessBothAreEqual) {
    engine::SharedRandom::InitState(5);
    JabberSpeechSetting s;
    s.m_syllablesMin = 2;
    s.m_syllablesMax = 4;
    bool saw2 = false, saw3 = false;
    // Two hundred draws make it practically certain that both 2 and 3 turn up, and the seed keeps
    // the outcome the same on every run.
    for (int i = 0; i < 200; ++i) {
        int n = s.GetSyllables();
        ASSERT_TRUE(n == 2 || n == 3) << n;
        saw2 |= n == 2;
        saw3 |= n == 3;
    }
    EXPECT_TRUE(saw2 && saw3);
    s.m_syllablesMax = 2;
    EXPECT_EQ(s.GetSyllables(), 2);
}

}  // namespace
