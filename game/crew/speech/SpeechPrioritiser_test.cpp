/*
 * Tests the crew's speech queue in a small test world: each test adds crew, asks for lines, runs
 * the clock and checks who speaks. Times are chosen just short of and just past a limit, such as
 * 4.8 s and then 5.2 s for the 5 s display, so a timer that runs at the wrong rate fails on one
 * side. Requests take effect only after a run, so a short one of 0.1 s follows them before a
 * speaker is checked. The last tests cover the reuse of requests and their texts, where pointers
 * are compared to show which object was taken.
 */
#include "game/crew/speech/SpeechPrioritiser.h"

#include <gtest/gtest.h>

#include "game/crew/testing/SpeechTestWorld.h"
#include "game/crew/speech/StaticSpeechSets.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/ProcessedLanguageData.h"
#include "game/interface/testing/MissionSeamFakes.h"

namespace {

// Builds a top bar request as a speech line and then overwrites its type, so the cases differ in
// nothing but the type the queue looks at.
TopBarRequestPtr TopBarLine(TopBarRequest::TopBarRequestType type) {
    auto request = TopBarRequest::Speech(nullptr, {}, "", "JABBER", "", {}, false, false, 0, false);
    request->m_requestType = type;
    return request;
}

// The runs add up to 4.9 s and then 5.2 s, either side of the 5 s display. The third line must be
// one with a 10 s expiry, because a 5 s line would run out at about the moment a voice comes free.
TEST(SpeechPrioritiser, AtMostTwoSpeakAndTheThirdWaitsForAFreeVoice) {
    SpeechTestWorld w;
    auto* a = w.AddCrew("Ann");
    auto* b = w.AddCrew("Bo");
    auto* c = w.AddCrew("Cy");
    ASSERT_TRUE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a));
    ASSERT_TRUE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::FireSpotted, b));
    ASSERT_TRUE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::FighterSpotted, c));
    w.Run(0.1);
    EXPECT_TRUE(w.Speaking(a));
    EXPECT_TRUE(w.Speaking(b));
    EXPECT_FALSE(w.Speaking(c));
    EXPECT_TRUE(w.Of(a).speaking);
    EXPECT_FALSE(w.Of(c).speaking);

    w.Run(4.8);
    EXPECT_TRUE(w.Speaking(a)) << "visible for 5 s";
    EXPECT_FALSE(w.Speaking(c));
    w.Run(0.3);
    EXPECT_FALSE(w.Speaking(a));
    EXPECT_FALSE(w.Of(a).speaking) << "released speakers are marked as not speaking";
    EXPECT_TRUE(w.Speaking(c)) << "the 10 s line outlived the wait";
}

TEST(SpeechPrioritiser, AShownTopBarSpeechLineTakesOneVoice) {
    // With two voices, a shown speech line leaves one for the crew, while a shown alert leaves
    // both.
    struct Case {
        TopBarRequest::TopBarRequestType type;
        int speakers;
    };
    for (Case k :
         {Case{TopBarRequest::TopBarRequestType::Speech, 1}, Case{TopBarRequest::TopBarRequestType::Alert, 2}}) {
        SpeechTestWorld w;
        w.topBar->m_shown = TopBarLine(k.type);
        auto* a = w.AddCrew("Ann");
        auto* b = w.AddCrew("Bo");
        w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a);
        w.prioritiser->RequestNewSpeech(StaticSpeechSets::FireSpotted, b);
        w.Run(0.1);
        // Counts the speakers instead of naming one, since both lines have priority 1 and the case
        // is about how many voices are left.
        EXPECT_EQ((w.Speaking(a) ? 1 : 0) + (w.Speaking(b) ? 1 : 0), k.speakers) << static_cast<int>(k.type);
    }
}

// A repeat is refused only when both the line and the crew member match, so the same line for
// another member and another line for the same member are both taken.
TEST(SpeechPrioritiser, TheSameLineForTheSameCrewMemberIsDroppedWhileWaitingOrSpeaking) {
    SpeechTestWorld w;
    auto* a = w.AddCrew("Ann");
    auto* b = w.AddCrew("Bo");
    EXPECT_TRUE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a));
    EXPECT_FALSE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a)) << "waiting";
    EXPECT_TRUE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, b)) << "another crew member";
    EXPECT_TRUE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::FireSpotted, a)) << "another line";
    w.Run(0.1);
    ASSERT_TRUE(w.Speaking(a));
    EXPECT_FALSE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a)) << "speaking";
    // 0.1 s and 5.1 s make 5.2 s, past the display time, so the line no longer blocks its repeat.
    w.Run(5.1);
    EXPECT_TRUE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a)) << "said and gone";
}

// The expiry limits the wait for a voice, not the display. At 3.0 s the yelp is past its 2 s
// expiry but still shown, so it must still count as a duplicate; at 5.2 s it is gone and may be
// asked for again.
TEST(SpeechPrioritiser, ALineOutlivingItsExpiryWhileSaidStillBlocksItsRepeat) {
    SpeechTestWorld w;
    auto* a = w.AddCrew("Ann");
    ASSERT_TRUE(w.prioritiser->RequestNewSpeechYelp(StaticSpeechSets::CrewmanPain[0], a));
    w.Run(3.0);
    ASSERT_TRUE(w.Speaking(a)) << "a 2 s yelp shows for 5 s";
    EXPECT_FALSE(w.prioritiser->RequestNewSpeechYelp(StaticSpeechSets::CrewmanPain[0], a));
    w.Run(2.2);
    EXPECT_FALSE(w.Speaking(a));
    EXPECT_TRUE(w.prioritiser->RequestNewSpeechYelp(StaticSpeechSets::CrewmanPain[0], a));
}

TEST(SpeechPrioritiser, OnlyLivingPlayerCrewSpeak) {
    SpeechTestWorld w;
    auto* a = w.AddCrew("Ann");
    auto* b = w.AddCrew("Bo");
    w.Of(b).health = SpeechCrewServices::SpeakerHealth::Incapacitated;
    // Has an avatar but is not added through the world's crew, so a request for it must return
    // null just as one without a speaker does.
    engine::GameObject* stranger = w.runtime.CreateGameObject("Boarder", w.scene);
    EXPECT_FALSE(w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, nullptr));
    EXPECT_FALSE(
        w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, stranger->AddComponent<CharacterAvatar>()));
    w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a);
    w.prioritiser->RequestNewSpeech(StaticSpeechSets::FireSpotted, b);
    w.Run(0.1);
    EXPECT_TRUE(w.Speaking(b)) << "incapacitated crew still speak";

    // Death ends a line after 0.2 s of its 5 s, and the speaking mark must be cleared with it.
    w.Of(a).health = SpeechCrewServices::SpeakerHealth::Dead;
    w.Run(0.1);
    EXPECT_FALSE(w.Speaking(a)) << "released at once";
    EXPECT_FALSE(w.Of(a).speaking);

    w.Of(b).health = SpeechCrewServices::SpeakerHealth::Dead;
    // Dead before asking, so this request has to leave the list without ever being said, while the
    // other dead member's line is taken away in the middle of its display.
    auto* c = w.AddCrew("Cy");
    w.Of(c).health = SpeechCrewServices::SpeakerHealth::Dead;
    w.prioritiser->RequestNewSpeech(StaticSpeechSets::FireSpotted, c);
    w.Run(0.1);
    EXPECT_TRUE(w.prioritiser->GetCurrentSpeechRequests().empty()) << "the dead leave the list";
}

TEST(SpeechPrioritiser, LowerPriorityValuesAreServedFirst) {
    SpeechTestWorld w;
    // A single voice makes the order of service visible as the order of speaking.
    w.prioritiser->m_maxSpeakingAtOnce = 1;
    auto* a = w.AddCrew("Ann");
    auto* b = w.AddCrew("Bo");
    auto* c = w.AddCrew("Cy");
    // Asked for with the highest value first, so serving by arrival would give a different first
    // speaker. The line with 1000 can follow the first because its 10 s expiry outlasts the 5 s
    // display before it.
    w.prioritiser->RequestNewSpeech(StaticSpeechSets::OnReactorTakeDamage, a);
    w.prioritiser->RequestNewSpeech(StaticSpeechSets::AbandonShip, b);
    w.prioritiser->RequestNewSpeech(StaticSpeechSets::FighterSpotted, c);
    w.Run(0.1);
    EXPECT_TRUE(w.Speaking(c));
    w.Run(5.2);
    EXPECT_TRUE(w.Speaking(b)) << "1000 before 2500";
    EXPECT_FALSE(w.Speaking(a));
}

// A waiting request lives for its expiry in game time, whatever the speed of the game.
struct ExpiryCase {
    const SpeechRequestTemplate* line;
    // The expiry the template is expected to have, written out here so that a changed template
    // fails the test.
    float gameSeconds;
    // Must be above zero, as the test divides by it.
    double timeScale;
};
class SpeechExpiry : public ::testing::TestWithParam<ExpiryCase> {};

TEST_P(SpeechExpiry, AWaitingRequestExpiresInGameTime) {
    const ExpiryCase& k = GetParam();
    SpeechTestWorld w;
    w.topBar->m_shown = TopBarLine(TopBarRequest::TopBarRequestType::Speech);
    // One voice less the one taken by the top bar leaves none, so the request can leave the list
    // only by expiring.
    w.prioritiser->m_maxSpeakingAtOnce = 1;  // the top bar takes the only voice
    w.SetTimeScale(k.timeScale);
    auto* a = w.AddCrew("Ann");
    ASSERT_TRUE(w.prioritiser->RequestNewSpeech(*k.line, a));
    // The run takes real seconds, so game time is divided by the scale: 10 s at 0.5 takes 20 real
    // seconds, and 2 s at 0.25 takes 8.
    double realSeconds = k.gameSeconds / k.timeScale;
    // Stops 0.2 s short of the expiry, and the next run ends 0.2 s past it, which leaves room for
    // whole frames.
    w.Run(realSeconds - 0.2);
    EXPECT_EQ(w.prioritiser->GetCurrentSpeechRequests().size(), 1u);
    w.Run(0.4);
    EXPECT_TRUE(w.prioritiser->GetCurrentSpeechRequests().empty());
}

// Covers the three expiries in use, 2, 5 and 10 s, at normal speed, and two of them again in slow
// motion.
INSTANTIATE_TEST_SUITE_P(Lines, SpeechExpiry,
                         ::testing::Values(ExpiryCase{&StaticSpeechSets::EnginesDamaged, 5.0f, 1.0},
                                           ExpiryCase{&StaticSpeechSets::CrewmanPain[0], 2.0f, 1.0},
                                           ExpiryCase{&StaticSpeechSets::FinishedInMedbay, 10.0f, 1.0},
                                           ExpiryCase{&StaticSpeechSets::FighterSpotted, 10.0f, 0.5},
                                           ExpiryCase{&StaticSpeechSets::CrewmanPain[3], 2.0f, 0.25}));

TEST(SpeechPrioritiser, DisplayRunsInRealTimeAndStandsStillWhilePaused) {
    SpeechTestWorld w;
    auto* a = w.AddCrew("Ann");
    w.SetTimeScale(0.25);
    w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a);
    w.Run(4.8);
    EXPECT_TRUE(w.Speaking(a));
    w.Run(0.3);
    EXPECT_FALSE(w.Speaking(a)) << "slow motion does not lengthen the 5 s";

    w.SetTimeScale(1.0);
    w.prioritiser->RequestNewSpeech(StaticSpeechSets::FireSpotted, a);
    w.Run(2.0);
    w.SetTimeScale(0.0);
    w.Run(30.0);
    EXPECT_TRUE(w.Speaking(a)) << "paused: frozen";
    w.SetTimeScale(1.0);
    w.Run(2.8);
    EXPECT_TRUE(w.Speaking(a));
    w.Run(0.4);
    EXPECT_FALSE(w.Speaking(a));
}

// The 10 s spent tagging do not count towards the display: 1.0 and 3.8 make 4.8 s, still shown,
// and 0.4 more ends it.
TEST(SpeechPrioritiser, TaggingModeHoldsTheSpeakersWhereTheyAre) {
    SpeechTestWorld w;
    mission_fakes::FakeHub hub;
    auto* a = w.AddCrew("Ann");
    w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a);
    w.Run(1.0);
    hub.taggingMode = true;
    w.Run(10.0);
    EXPECT_TRUE(w.Speaking(a)) << "held while tagging";
    hub.taggingMode = false;
    w.Run(3.8);
    EXPECT_TRUE(w.Speaking(a));
    w.Run(0.4);
    EXPECT_FALSE(w.Speaking(a));
}

TEST(SpeechPrioritiser, YelpsAreMarkedAndTakeNoSubstitutions) {
    SpeechTestWorld w;
    auto* a = w.AddCrew("Ann");
    // This template has a single key, so the drawn variant is known and can be compared exactly
    // below.
    auto yelp = w.prioritiser->RequestNewSpeechYelp(StaticSpeechSets::CrewmanPain[1], a);
    ASSERT_TRUE(yelp);
    EXPECT_TRUE(yelp->IsYelp());
    EXPECT_EQ(yelp->GetLanguageString(), "speech_crew_yelp_02");
    ASSERT_TRUE(yelp->GetText());
}

// Said lines are made over for later requests; one a caller still holds must keep reading as its own
// line, and one made over must read exactly as a new request.
TEST(SpeechPrioritiser, ASaidLineIsMadeOverOnlyOnceNobodyHoldsItAndThenReadsAsNew) {
    SpeechTestWorld w;
    auto* a = w.AddCrew("Ann");
    auto* b = w.AddCrew("Bo");
    // Kept to the end of the test, so the queue is never the last holder of this request.
    const auto held = w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a);
    ASSERT_TRUE(held);
    w.Run(5.5);
    ASSERT_FALSE(w.Speaking(a));
    // Only the address is kept. The returned pointer dies with this statement, which leaves the
    // queue as the holder, and the address is later compared but never followed.
    const SpeechPrioritiser::SpeechRequestActive* dropped =
        w.prioritiser->RequestNewSpeechYelp(StaticSpeechSets::CrewmanPain[1], b).get();
    w.Run(5.5);
    ASSERT_FALSE(w.Speaking(b));

    const auto line = w.prioritiser->RequestNewSpeech(StaticSpeechSets::FireSpotted, a, b);
    ASSERT_TRUE(line);
    EXPECT_NE(line, held) << "a held line is not made over";
    EXPECT_EQ(line.get(), dropped) << "the line nobody holds is";
    EXPECT_EQ(held->GetLanguageString(), StaticSpeechSets::EnginesDamaged.GetLanguageString());
    EXPECT_EQ(held->GetSpeaker(), a);

    // Built directly by the constructor with the same arguments, as the pattern for the reused
    // one. The line has one variant, so the random draw cannot make the two differ.
    const SpeechPrioritiser::SpeechRequestActive fresh(StaticSpeechSets::FireSpotted, a, b, false, nullptr,
                                                       SpeechCrewServices::Find());
    EXPECT_EQ(line->GetLanguageString(), fresh.GetLanguageString());
    ASSERT_TRUE(line->GetText());
    EXPECT_EQ(line->GetText()->GetString(), fresh.GetText()->GetString());
    EXPECT_EQ(line->GetImportance(), fresh.GetImportance());
    // The timers can be compared exactly because no frame has run since the request was made.
    EXPECT_EQ(line->m_expiryTimer, fresh.m_expiryTimer);
    EXPECT_EQ(line->m_manualExpiry, fresh.m_manualExpiry);
    // The reused request had run this timer below zero and was a yelp, so old values left in place
    // would show here and in the checks below.
    EXPECT_EQ(line->m_visibilityTimer, SpeechPrioritiser::c_visibleSeconds);
    EXPECT_FALSE(line->IsVisibleExpired());
    EXPECT_FALSE(line->IsYelp());
    EXPECT_EQ(line->GetSpeaker(), a);
    EXPECT_EQ(line->GetCrewMemberData(), w.Record(a));
    w.Run(0.1);
    EXPECT_EQ(w.Speaking(a), line) << "the made-over line is queued and said";
}

// A line with a substitution is written into the request's own text once nobody else holds it;
// a text a crew panel still shows is never changed under it.
TEST(SpeechPrioritiser, ALineIsWrittenIntoItsOwnTextOnlyWhileNoPanelHoldsIt) {
    SpeechTestWorld w;
    auto* catalogue = w.runtime.CreateGameObject("Languages", w.scene)->AddComponent<LanguageCatalogue>();
    ProcessedLanguageData chunk;
    chunk.SetIdentifierName("Speech");
    // The {0} makes this a line with a substitution, the kind that is written into the request's
    // own text.
    chunk.GetLanguageCreate("en").SetAllStrings({std::make_shared<PreProcessedString>(
        "speech_engines_damaged", u"Engines {0} down!", nullptr, 1, 0, nullptr, 0)});
    LanguageSelection::SupportedLanguage en;
    en.m_languageToken = "en";
    en.m_cultureInfoString = "en-GB";
    catalogue->SetLanguage("en", &en);
    catalogue->AddLanguageData(&chunk);
    auto* a = w.AddCrew("Ann");
    // Asks for the line, lets it be said and returns only its text. The request is dropped on
    // return, and the 5.5 s run takes it out of the queue, so the next call is not refused as a
    // repeat.
    auto say = [&](const std::u16string& insert) {
        auto request =
            w.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a, {ProcessedString::Make(insert, 0)});
        EXPECT_TRUE(request);
        w.Run(5.5);  // said and let go
        return request ? request->GetText() : nullptr;
    };

    ProcessedStringPtr shown = say(u"one");  // a panel keeps showing it
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->GetString(), u"Engines one down!");
    // Taken before the second line, as a rewrite of the same text could show in the version even
    // if the string were compared too late.
    const int64_t shownVersion = shown->GetInternalVersion();
    // Keeps the bare address, so nothing outside the request holds this text and the third line is
    // free to write over it.
    const ProcessedString* second = say(u"two").get();
    EXPECT_NE(second, shown.get());
    EXPECT_EQ(shown->GetString(), u"Engines one down!") << "the held text is not changed";
    EXPECT_EQ(shown->GetInternalVersion(), shownVersion);

    shown.reset();  // nobody holds either text now
    const ProcessedStringPtr third = say(u"three");
    ASSERT_TRUE(third);
    EXPECT_EQ(third->GetString(), u"Engines three down!");
    // The upper case form and the font data belong to the text too, so they have to follow the new
    // string when an old text is written over.
    EXPECT_EQ(third->GetStringUpper(), u"ENGINES THREE DOWN!");
    EXPECT_FALSE(third->IsMultiFont());
    EXPECT_EQ(third->GetDefaultFontIndex(), 0);
    EXPECT_EQ(third.get(), second) << "a free text is written over, not made anew";
}

}  // namespace
