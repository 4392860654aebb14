/*
 * Runs the music rules inside an engine runtime in steps of 0.1 s and checks them by the audio
 * events they post and the trigger counts they keep. A test adds its selections first and calls
 * Build afterwards, since the rules read the master list only once. It then changes triggers or
 * the FakeInputs fields, lets time pass with Seconds and reads the outcome with Posted, which
 * empties the record so that each check sees only what is new. The soundtrack group test is the
 * exception: its FakePlayback needs the whole record.
 */
#include "game/frontend/audio/MusicSelectionRules.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/frontend/audio/AudioPlaybackServices.h"
#include "game/frontend/audio/MissionMusicTriggers.h"
#include "game/frontend/audio/MusicRuleInputs.h"
#include "game/frontend/audio/MusicRuleLifetimeTrigger.h"
#include "game/frontend/audio/MusicSelection.h"
#include "game/frontend/audio/MusicSelectionMasterList.h"
#include "game/frontend/audio/MusicSelectionRuleTriggerName.h"
#include "game/frontend/audio/MusicSelectionRulesCatalogue.h"

namespace {

using Priority = MusicPriority;
using Strings = std::vector<std::string>;

// The mission as the music's own rules read it, set by each test.
struct FakeInputs : MusicRuleInputs {
    std::optional<Area> GetCurrentArea() const override { return area; }
    bool IsCompleteExcludingReturnToBase() const override { return completeExceptReturn; }
    float GetCompletionTimer() const override { return completionTimer; }
    float GetLoseTimer() const override { return loseTimer; }
    bool BlocksCompletionAudio() const override { return blocksCompletionAudio; }
    float GetDifficultyAdjust() const override { return adjust; }
    bool IsAwayTeamMode() const override { return away; }

    // Empty at first, so the area rules leave their triggers alone until a test sets an area.
    std::optional<Area> area;
    bool completeExceptReturn = false;
    float completionTimer = 0.0f;
    float loseTimer = 0.0f;
    bool blocksCompletionAudio = false;
    float adjust = 0.0f;
    bool away = false;
};

// An audio with sound groups: the soundtrack plays from a music cue until the track ends.
struct FakePlayback : AudioPlaybackServices {
    explicit FakePlayback(const engine::AudioLayer& audio) : audio(audio) {}
    bool HasSoundGroups() const override { return true; }
    std::optional<bool> IsGroupPlaying(const std::vector<std::string>& path) const override {
        // An empty optional says that there is no such group, which is different from a group that
        // is silent (false).
        if (path != Strings{"MainMixer", "MusicMixer", "Soundtrack"} || !hasSoundtrack) return std::nullopt;
        const auto& posted = audio.GetPostedEvents();
        // The group plays while the newest event is a music cue. A STOP_MUSIC as the last event,
        // or a cleared record, therefore reads as silence.
        return !trackEnded && !posted.empty() && posted.back().eventName.rfind("MUSIC_", 0) == 0;
    }
    const engine::AudioLayer& audio;
    bool hasSoundtrack = true;
    bool trackEnded = false;
};

// A pair of a selection: the trigger must be on (or off) to start and to continue.
struct Needs {
    const char* trigger;
    bool on = true;
};

// Owns everything the rules only point to: trigger names, selections, master list and inputs.
// Tests add selections, call Build once and then step the runtime.
class MusicRules : public ::testing::Test {
protected:
    // Timers move in steps of this size, so checks around a limit leave a few frames of room on
    // both sides.
    static constexpr float kFrame = 0.1f;

    // The rules fetch their inputs through MusicRuleInputs::Get, so the fake has to be in place
    // before the first frame and withdrawn before it is destroyed.
    MusicRules() { MusicRuleInputs::Provide(&inputs); }
    ~MusicRules() override { MusicRuleInputs::Withdraw(&inputs); }

    // One object per name, so a selection's pair and a built-in field such as m_areaIsSafe share
    // the same trigger. Held by unique_ptr, so the returned pointer stays valid as the vector
    // grows.
    MusicSelectionRuleTriggerName* TriggerAsset(const std::string& name) {
        for (const auto& t : triggers)
            if (t->GetName() == name) return t.get();
        triggers.push_back(std::make_unique<MusicSelectionRuleTriggerName>());
        triggers.back()->SetName(name);
        return triggers.back().get();
    }
    // A selection at the end of the master list, playing "MUSIC_<name>".
    MusicSelection& Add(const std::string& name, Priority priority, int sub, std::initializer_list<Needs> needs) {
        // The unique_ptr keeps the returned reference valid through later Add calls, which lets
        // tests set further fields on it.
        selections.push_back(std::make_unique<MusicSelection>());
        MusicSelection& s = *selections.back();
        s.SetName(name);
        s.m_cueToFire = "MUSIC_" + name;
        s.m_priority = priority;
        s.m_subPriority = sub;
        for (const Needs& n : needs) {
            MusicSelection::TriggerNamePair pair;
            pair.m_triggerName = TriggerAsset(n.trigger);
            // One switch drives start and continue alike: on demands a positive count for both,
            // off demands a count of 0 or less for both.
            pair.m_requiredToStart = pair.m_requiredToContinue = n.on;
            pair.m_requiredOffToStart = pair.m_requiredOffToContinue = !n.on;
            s.m_respondToTriggers.push_back(pair);
        }
        return s;
    }
    // The scene's music, set up from the selections added so far.
    MusicSelectionRules& Build() {
        // Appends to the list, so a second Build in one test has to clear it first or the
        // selections appear twice.
        for (const auto& s : selections) list.m_allMusicSelections.push_back(s.get());
        engine::GameObject* music = runtime.CreateGameObject("Music", runtime.CreateScene("InGameMission"));
        // The catalogue gets its list before the rules are added, so their set-up finds it filled.
        music->AddComponent<MusicSelectionRulesCatalogue>()->m_musicSelectionMasterList = &list;
        rules = music->AddComponent<MusicSelectionRules>();
        // Assigned before the first step, because the built-in rules write through these pointers
        // from the first frame on.
        rules->m_areaIsHuman = TriggerAsset("AreaIsHuman");
        rules->m_areaIsAlien = TriggerAsset("AreaIsAlien");
        rules->m_areaIsMysterious = TriggerAsset("AreaIsMysterious");
        rules->m_areaIsHazardous = TriggerAsset("AreaIsHazardous");
        rules->m_areaIsSafe = TriggerAsset("AreaIsSafe");
        rules->m_onReturnJourneyGood = TriggerAsset("OnReturnJourneyGood");
        rules->m_goingBadly = TriggerAsset("GoingBadly");
        return *rules;
    }
    void Seconds(float seconds) {
        // Rounds to the nearest whole frame; plain truncation could lose one when the float
        // division lands just under a whole number. 3.5 s gives 35 frames.
        for (int i = 0; i < static_cast<int>(seconds / kFrame + 0.5f); ++i) runtime.Step(kFrame);
    }
    // The events posted since the last call.
    Strings Posted() {
        Strings names = audio.GetPostedEventNames();
        audio.ClearPostedEvents();
        return names;
    }
    // Reads the count by the plain name, which works because these triggers' hash names match the
    // names they were given.
    int Count(const char* trigger) const { return rules->GetTriggerCount(trigger); }

    // Declared before the runtime and so destroyed after it, which keeps it alive for as long as
    // components can post to it.
    engine::AudioLayer audio;
    engine::Runtime runtime;
    FakeInputs inputs;
    std::vector<std::unique_ptr<MusicSelectionRuleTriggerName>> triggers;
    std::vector<std::unique_ptr<MusicSelection>> selections;
    MusicSelectionMasterList list;
    MusicSelectionRules* rules = nullptr;
};

// The parameter is the m_interruptAny flag of the second selection.
class MusicRulesStability : public MusicRules, public ::testing::WithParamInterface<bool> {};

TEST_P(MusicRulesStability, ANewPickWaitsThreeStableSecondsUnlessItInterruptsAny) {
    const bool interruptAny = GetParam();
    Add("AMBIENT", Priority::LowAmbient, 0, {{"Ambient"}});
    Add("DANGER", Priority::NormalAction, 0, {{"Danger"}}).m_interruptAny = interruptAny;
    MusicSelectionRules& music = Build();
    music.Trigger("Ambient");
    // About 2 s of the 3 s wait have passed, so nothing may have started yet.
    Seconds(2.0f);
    EXPECT_EQ(Posted(), Strings{});
    // A better pick before the wait is over starts the wait again, so the first never plays.
    music.Trigger("Danger");
    // This frame makes DANGER the pick and sets the wait back to 0. With interrupt-any it also
    // starts here.
    Seconds(kFrame);
    if (!interruptAny) {
        // 2.8 s is still short of the 3 s; the 0.4 s after it carry the wait past the limit.
        Seconds(2.8f);
        EXPECT_EQ(Posted(), Strings{});
        Seconds(0.4f);
    }
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_DANGER"}));
    EXPECT_EQ(music.GetCurrentlyPlaying(), selections[1].get());
    // DANGER shows its may-continue flag behind the arrow, AMBIENT its may-start flag: its trigger
    // is still up, it just ranks lower.
    EXPECT_EQ(music.GetDebugLines(), (Strings{"AMBIENT: True", "--> DANGER: True"}));
}

INSTANTIATE_TEST_SUITE_P(WaitOrInterrupt, MusicRulesStability, ::testing::Bool());

TEST_F(MusicRules, TheSamePriorityNeverReplacesAContinuingSelectionAndTakesOverOnceItStops) {
    Add("FIRST", Priority::NormalAction, 0, {{"First"}});
    // Sub-priority 5 beats 0 in Pick, but Frame compares only the priority before it replaces a
    // current selection.
    Add("SECOND", Priority::NormalAction, 5, {{"Second"}});
    MusicSelectionRules& music = Build();
    music.Trigger("First");
    Seconds(3.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_FIRST"}));
    music.Trigger("Second");  // the better pick from now on
    // Far longer than the stability wait, so only the equal priority can be what holds SECOND
    // back.
    Seconds(60.0f);
    EXPECT_EQ(Posted(), Strings{});
    music.Untrigger("First");
    Seconds(kFrame);
    // Its pick was stable long before, so the second starts as the first stops.
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC", "STOP_MUSIC_FAST", "MUSIC_SECOND"}));
}

TEST_F(MusicRules, AHigherPriorityWaitsForTheMinimumPlayTimeUnlessItInterrupts) {
    Add("AMBIENT", Priority::LowAmbient, 0, {{"Ambient"}}).m_minPlayTime = 20.0f;
    Add("ACTION", Priority::NormalAction, 0, {{"Action"}}).m_minPlayTime = 60.0f;
    // Its higher priority is needed as well: interrupt-any waives the wait and the minimum play
    // time, not the ranking.
    Add("REACTOR", Priority::HighEvent, 0, {{"Reactor"}}).m_interruptAny = true;
    MusicSelectionRules& music = Build();
    music.Trigger("Ambient");
    // AMBIENT starts a little after 3 s, so it has played for about half a second when this
    // returns.
    Seconds(3.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_AMBIENT"}));
    music.Trigger("Action");
    Seconds(19.0f);  // the ambient has played about 19.5 s
    EXPECT_EQ(Posted(), Strings{});
    // Takes AMBIENT past its 20 s. ACTION has been the stable pick for long, so it starts as soon
    // as the minimum is exceeded.
    Seconds(1.0f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_ACTION"}));
    // An interrupting pick cuts in at once, however short the current one has played.
    music.Trigger("Reactor");
    Seconds(kFrame);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_REACTOR"}));
}

TEST_F(MusicRules, ANoRepeatSelectionIsNeverPickedRightAfterItself) {
    Add("ONCE", Priority::NormalAction, 0, {{"Once"}}).m_noRepeats = true;
    Add("OTHER", Priority::LowAmbient, 0, {{"Other"}});
    MusicSelectionRules& music = Build();
    music.Trigger("Once");
    Seconds(3.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_ONCE"}));
    music.Untrigger("Once");
    // One frame with the trigger down is enough to stop ONCE, while m_lastPlayed still names it.
    Seconds(kFrame);
    music.Trigger("Once");
    Seconds(20.0f);  // the only one allowed, yet not again
    EXPECT_EQ(Posted(), Strings{"STOP_MUSIC"});
    EXPECT_EQ(music.GetCurrentlyPlaying(), nullptr);
    // Once something else has played it may come back.
    music.Untrigger("Once");
    music.Trigger("Other");
    Seconds(3.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_OTHER"}));
    // OTHER stays raised and keeps playing, so ONCE has to return by its higher priority and after
    // its own stable wait.
    music.Trigger("Once");
    Seconds(3.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_ONCE"}));
}

TEST_F(MusicRules, TheEarlierListEntryWinsATie) {
    // A and B are equal in both priorities, so list order decides. LOWER shares the trigger and
    // the priority and loses on sub-priority alone.
    Add("A", Priority::NormalAction, 2, {{"Go"}});
    Add("B", Priority::NormalAction, 2, {{"Go"}});
    Add("LOWER", Priority::NormalAction, 1, {{"Go"}});
    MusicSelectionRules& music = Build();
    music.Trigger("Go");
    Seconds(3.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_A"}));
}

TEST_F(MusicRules, AForcedRetriggerRestartsTheCueAfterItsTime) {
    Add("LOOP", Priority::LowAmbient, 0, {{"Loop"}}).m_forceRetriggerAfterTime = 30.0f;
    MusicSelectionRules& music = Build();
    music.Trigger("Loop");
    Seconds(3.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_LOOP"}));
    // With the half second already played this comes to about 29.8 s, just under the 30 s.
    Seconds(29.3f);
    EXPECT_EQ(Posted(), Strings{});
    Seconds(0.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_LOOP"}));
    // Exactly one more restart shows that the loop timer went back to 0 at the first one.
    Seconds(30.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_LOOP"}));
}

TEST_F(MusicRules, CountsGoNegativeAndTimedTriggersLowerThemselves) {
    Add("DANGER", Priority::NormalAction, 0, {{"Danger"}});
    MusicSelectionRules& music = Build();
    music.Untrigger("Danger");
    // Counts change inside the call, so no frame is needed before reading them.
    EXPECT_EQ(Count("Danger"), -1);
    music.Trigger("Danger");
    EXPECT_EQ(Count("Danger"), 0);
    // Longer than the stability wait, so a count of 0 that wrongly read as on would have started
    // DANGER by now.
    Seconds(5.0f);
    EXPECT_EQ(Posted(), Strings{}) << "a count of 0 is off";
    music.TriggerTimed("Danger", 4.0f);
    EXPECT_EQ(Count("Danger"), 1);
    // Enough for DANGER to pass the wait and start, with about 0.5 s left on the timed trigger.
    Seconds(3.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_DANGER"}));
    // The timer drops below 0, the count returns to 0, and the same frame's refresh stops the
    // music.
    Seconds(1.0f);
    EXPECT_EQ(Count("Danger"), 0);
    EXPECT_EQ(Posted(), Strings{"STOP_MUSIC"});
    music.TriggerNonSymmettrical("Danger");
    // Setting twice still gives 1, where two Trigger calls would give 2.
    music.TriggerNonSymmettrical("Danger");
    EXPECT_EQ(Count("Danger"), 1);
    music.UntriggerNonSymmettrical("Danger");
    EXPECT_EQ(Count("Danger"), 0);
}

TEST_F(MusicRules, TheAreaSetsItsMusicAndHazardTriggers) {
    // Listens to a built-in trigger, so nothing but the area can start it.
    Add("HAZARD", Priority::LowAmbient, 0, {{"AreaIsHazardous"}});
    MusicSelectionRules& music = Build();
    using Hint = MusicRuleInputs::MusicTypeHint;
    using Hazard = MusicRuleInputs::HazardType;
    struct Case {
        Hint hint;
        Hazard hazard;
        int human, alien, mysterious, safe, hazardous;
    };
    // The rows run on the same rules, so each also checks that the triggers of the row before were
    // lowered. Hazard type Standard raises neither hazard trigger.
    for (const Case& c :
         {Case{Hint::Human, Hazard::Standard, 1, 0, 0, 0, 0}, Case{Hint::Alien, Hazard::Hazardous, 0, 1, 0, 0, 1},
          Case{Hint::Mysterious, Hazard::Safe, 0, 0, 1, 1, 0},
          Case{Hint::Mysterious, Hazard::Standard, 0, 0, 1, 0, 0}}) {
        // Shows the failing row as one number: hint times ten plus hazard.
        SCOPED_TRACE(static_cast<int>(c.hint) * 10 + static_cast<int>(c.hazard));
        inputs.area = MusicRuleInputs::Area{c.hint, c.hazard};
        // One frame suffices for the counts and is too short for HAZARD to start in the hazardous
        // row.
        Seconds(kFrame);
        EXPECT_EQ(Count("AreaIsHuman"), c.human);
        EXPECT_EQ(Count("AreaIsAlien"), c.alien);
        EXPECT_EQ(Count("AreaIsMysterious"), c.mysterious);
        EXPECT_EQ(Count("AreaIsSafe"), c.safe);
        EXPECT_EQ(Count("AreaIsHazardous"), c.hazardous);
    }
    // A hazardous area brings its music.
    audio.ClearPostedEvents();
    inputs.area = MusicRuleInputs::Area{Hint::Human, Hazard::Hazardous};
    Seconds(3.5f);
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_HAZARD"}));
    // Without a current area the triggers stay as they were.
    inputs.area.reset();
    Seconds(kFrame);
    EXPECT_EQ(Count("AreaIsHazardous"), 1);
    EXPECT_EQ(music.GetCurrentlyPlaying(), selections[0].get());
}

TEST_F(MusicRules, TheReturnJourneyAndGoingBadlyFollowTheMission) {
    Build();
    struct Case {
        bool completeExceptReturn;
        float adjust;
        int returnJourney, goingBadly;
    };
    // The first row sits exactly on the 0.2 limit, which is not yet going badly; 0.21 is. The
    // third repeats the states of the second and must leave the counts at 1, as these triggers are
    // set and not counted. The last lowers both again.
    for (const Case& c :
         {Case{false, 0.2f, 0, 0}, Case{true, 0.21f, 1, 1}, Case{true, 0.5f, 1, 1}, Case{false, 0.1f, 0, 0}}) {
        SCOPED_TRACE(c.adjust);
        inputs.completeExceptReturn = c.completeExceptReturn;
        inputs.adjust = c.adjust;
        Seconds(kFrame);
        EXPECT_EQ(Count("OnReturnJourneyGood"), c.returnJourney);
        EXPECT_EQ(Count("GoingBadly"), c.goingBadly);
    }
}

TEST_F(MusicRules, TheCompletionStingPlaysOnceAndNotWhileTheAwayTeamIsOut) {
    Build();
    // Exactly the delay, and the comparison is strict.
    inputs.completionTimer = 0.5f;
    Seconds(1.0f);
    EXPECT_EQ(Posted(), Strings{}) << "shown for no longer than half a second";
    inputs.completionTimer = 0.6f;
    inputs.away = true;
    Seconds(1.0f);
    EXPECT_EQ(Posted(), Strings{});
    // The away team did not use up the sting, so it still plays once the team is back.
    inputs.away = false;
    Seconds(1.0f);
    EXPECT_EQ(Posted(), Strings{"STING_MISSION_COMPLETE"});
    // Never again in the scene, and no failure sting after it.
    inputs.loseTimer = 1.0f;
    Seconds(1.0f);
    EXPECT_EQ(Posted(), Strings{});
}

TEST_F(MusicRules, AfterTheFailureStingTheCompletionStingNeverPlays) {
    Build();
    inputs.loseTimer = 1.0f;
    Seconds(1.0f);
    EXPECT_EQ(Posted(), Strings{"STING_MISSION_FAILED"});
    // The completion check comes first in the rules, so only the flag left by the failure sting
    // keeps it silent.
    inputs.completionTimer = 1.0f;
    Seconds(1.0f);
    EXPECT_EQ(Posted(), Strings{});
}

TEST_F(MusicRules, AMissionThatBlocksCompletionAudioStillCountsItsStingAsPlayed) {
    Build();
    inputs.blocksCompletionAudio = true;
    inputs.completionTimer = 1.0f;
    Seconds(1.0f);
    // The blocked completion posted nothing but was marked as played, which also shuts out the
    // failure sting.
    inputs.loseTimer = 1.0f;
    Seconds(1.0f);
    EXPECT_EQ(Posted(), Strings{});
}

TEST_F(MusicRules, HoldAndEndStopTheChoices) {
    Add("AMBIENT", Priority::LowAmbient, 0, {{"Ambient"}});
    Add("DANGER", Priority::HighEvent, 0, {{"Danger"}}).m_interruptAny = true;
    MusicSelectionRules& music = Build();
    music.Hold(true);
    music.Trigger("Ambient");
    // More than three times the wait, yet none of it counts, because a held frame returns before
    // Pick.
    Seconds(10.0f);
    EXPECT_EQ(Posted(), Strings{});
    music.Hold(false);
    Seconds(3.5f);  // the wait starts only once released
    EXPECT_EQ(Posted(), (Strings{"STOP_MUSIC_FAST", "MUSIC_AMBIENT"}));
    music.End();
    // Both changes would act at once without the end: DANGER interrupts any music, and AMBIENT may
    // no longer continue.
    music.Trigger("Danger");
    music.Untrigger("Ambient");
    // Releasing the hold does not undo End, which has a flag of its own.
    music.Hold(false);
    Seconds(10.0f);
    EXPECT_EQ(Posted(), Strings{}) << "neither stopped nor replaced after the end";
}

TEST_F(MusicRules, TheSoundtrackGroupDecidesWhatStillPlays) {
    engine::LogCapture log;
    FakePlayback playback(audio);  // reads the whole record, so nothing here clears it
    AudioPlaybackServices::Provide(&playback);
    Add("AMBIENT", Priority::LowAmbient, 0, {{"Ambient"}});
    MusicSelectionRules& music = Build();
    music.Trigger("Ambient");
    // Ten seconds beyond the start with a single cue show that a playing group keeps the selection
    // current.
    Seconds(13.5f);
    EXPECT_EQ(audio.GetPostedEventNames(), (Strings{"STOP_MUSIC_FAST", "MUSIC_AMBIENT"}));
    EXPECT_EQ(music.GetCurrentlyPlaying(), selections[0].get());
    // The track ran out: nothing is current, and the same pick, long stable, starts it again.
    playback.trackEnded = true;
    // In this one frame the group reads as silent, so the current selection is cleared and started
    // again. The new cue becomes the newest event, and the group reads as playing from then on.
    Seconds(kFrame);
    playback.trackEnded = false;
    Seconds(1.0f);
    EXPECT_EQ(audio.GetPostedEventNames(),
              (Strings{"STOP_MUSIC_FAST", "MUSIC_AMBIENT", "STOP_MUSIC_FAST", "MUSIC_AMBIENT"}));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "Couldn't find audio group to monitor..."));
    // Destroying the object disables the component, whose OnDisable posts the stop.
    runtime.Destroy(&music.GetGameObject());
    runtime.Step(kFrame);
    EXPECT_EQ(audio.GetPostedEventNames().back(), "STOP_MUSIC") << "the music ends with its rules";

    // An audio without the soundtrack's group is an authoring fault worth an error.
    playback.hasSoundtrack = false;
    // Build appends to the list, so it is emptied to keep AMBIENT from appearing twice.
    list.m_allMusicSelections.clear();
    Build();
    runtime.Step(kFrame);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Couldn't find audio group to monitor..."));
    // The playback is a local of this test, so it has to be withdrawn before it goes out of scope.
    AudioPlaybackServices::Withdraw(&playback);
}

TEST_F(MusicRules, TheMissionsTriggersAndLifetimeTriggersReachTheRules) {
    MusicSelectionRules& music = Build();
    engine::GameObject* services = runtime.CreateGameObject("MissionServices", music.GetGameObject().GetScene());
    services->AddComponent<MissionMusicTriggers>();
    MissionMusicServices::Get().SetMusicTrigger("Boarders", true);
    // A second raise gives 2, so the mission's triggers are counted and one lowering leaves the
    // trigger on.
    MissionMusicServices::Get().SetMusicTrigger("Boarders", true);
    EXPECT_EQ(Count("Boarders"), 2);
    MissionMusicServices::Get().SetMusicTrigger("Boarders", false);
    EXPECT_EQ(Count("Boarders"), 1);

    engine::GameObject* holder = runtime.CreateGameObject("Holder", music.GetGameObject().GetScene());
    // Inactive while the component is added, so that its trigger is already assigned when
    // activation raises it.
    holder->SetActive(false);
    auto* lifetime = holder->AddComponent<MusicRuleLifetimeTrigger>();
    lifetime->m_trigger = TriggerAsset("Mothership");
    holder->SetActive(true);
    EXPECT_EQ(Count("Mothership"), 1);
    holder->SetActive(false);
    EXPECT_EQ(Count("Mothership"), 0);

    MissionMusicServices::Get().EndMusicSelection();
    runtime.Destroy(services);
    runtime.Step(kFrame);
    // The services object is gone, so this raise must not reach the rules: the count stays at the
    // 1 from before.
    MissionMusicServices::Get().SetMusicTrigger("Boarders", true);
    EXPECT_EQ(Count("Boarders"), 1) << "gone with the mission";
}

}  // namespace
