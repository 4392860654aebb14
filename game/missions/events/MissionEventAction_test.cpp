/*
 * Tests the mission event actions inside a small test world: fleeing, hierarchy enabling, random
 * chances, campaign choices, speech, audio, feature blocks and content checks. A test builds an
 * action with its fields set, performs it, lets frames pass where time matters, and then reads
 * what the world, queue or recorder has noted. Tables of cases drive the flee, history and content
 * tests, with the case name becoming the test name. The fixture owns the audio layer and the
 * world, so a test starts with fresh ones.
 */
#include "game/missions/events/MissionEventAction.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "game/control/topbar/TopBarInfoDisplayer.h"
#include "game/control/topbar/TopBarInfoQueue.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/missions/events/MissionEventActionBuffCrew.h"
#include "game/missions/events/MissionEventActionEnableHierarchy.h"
#include "game/missions/events/MissionEventActionFleeAllEnemies.h"
#include "game/missions/events/MissionEventActionRandomAction.h"
#include "game/missions/events/MissionEventActionSpeech.h"
#include "game/missions/events/MissionEventActionTriggerMusic.h"
#include "game/missions/events/testing/MissionEventTestWorld.h"

namespace {

using namespace mission_event_test;

// The least a speaker needs to be for a line to be queued: a name, no texture, and friendly.
class Speaker : public TopBarSpeaker {
public:
    ProcessedStringPtr GetName() override { return ProcessedString::Make(u"Tester"); }
    engine::Texture* GetTexture() override { return nullptr; }
    bool IsFriendly() override { return true; }
};

class Actions : public ::testing::Test {
protected:
    // Through the base, as events and branches call it.
    static void Perform(MissionEventAction* action) { action->PerformAction(); }

    engine::AudioLayer audio;  // outlives the runtime's objects
    MissionEventTestWorld w;
};

// One flee test: the enemies to set up, which of the two flee actions to perform, and who must
// have been ordered to flee. The expected list is compared in order, so a wrong sequence fails as
// well as a wrong choice.
struct FleeCase {
    const char* name;
    std::vector<RecordingWorld::Ship> ships;  // one enemy each; timer < 0: no ship controller
    bool fleeAll;
    std::vector<int> expectedFled;  // indices into ships, in order
};

class Flee : public Actions, public ::testing::WithParamInterface<FleeCase> {};

TEST_P(Flee, OrdersOnlyEligibleShips) {
    std::vector<TargetIdentifier*> enemies;
    for (const RecordingWorld::Ship& ship : GetParam().ships) {
        enemies.push_back(w.Enemy());
        // A negative timer leaves the enemy without an entry in the world's ships, which stands
        // for a target that has no ship controller.
        if (ship.timer >= 0.0f) w.world.ships[enemies.back()] = ship;
    }
    MissionEventAction* action =
        GetParam().fleeAll ? static_cast<MissionEventAction*>(
                                 w.runtime.CreateGameObject("A")->AddComponent<MissionEventActionFleeAllEnemies>())
                           : w.runtime.CreateGameObject("A")->AddComponent<MissionEventActionFleeFighter>();
    Perform(action);
    std::vector<TargetIdentifier*> expected;
    // The cases are written before any enemy exists, so they name ships by index; here the indices
    // become the pointers made above.
    for (int i : GetParam().expectedFled) expected.push_back(enemies[static_cast<size_t>(i)]);
    EXPECT_EQ(w.world.fled, expected);
}

// In each ship the flags say whether it may flee and whether it already does, followed by its
// timer. The single-fighter action wants a ship that may flee, is not fleeing and has a timer
// above zero, and takes the largest: of 3, 7 and 7 it picks index 1, the first of the equals. The
// action for all enemies ignores the flags and the timer and asks only for a ship controller, so
// just the ship at index 1 is left out.
INSTANTIATE_TEST_SUITE_P(
    Kinds, Flee,
    ::testing::Values(FleeCase{"FighterWithNoEnemies", {}, false, {}},
                      FleeCase{"FighterWithOnlyZeroTimers", {{true, false, 0.0f}, {true, false, 0.0f}}, false, {}},
                      FleeCase{"FighterSkipsThoseThatMayNotFleeOrAlreadyFlee",
                               {{false, false, 9.0f}, {true, true, 8.0f}, {true, false, 3.0f}},
                               false,
                               {2}},
                      FleeCase{"FighterTakesTheLongestServingFirstOfEquals",
                               {{true, false, 3.0f}, {true, false, 7.0f}, {true, false, 7.0f}, {false, false, -1.0f}},
                               false,
                               {1}},
                      FleeCase{"AllEnemiesWithAShipController",
                               {{false, false, 0.0f}, {false, false, -1.0f}, {true, true, 2.0f}},
                               true,
                               {0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

// The first check comes before any perform, so the hiding can only come from creating the action.
// The target is therefore assigned in the setup function, not after Make returns.
TEST_F(Actions, EnableHierarchyHidesItsTargetAtCreationEvenWhenNeverPerformed) {
    engine::GameObject* target = w.runtime.CreateGameObject("Target");
    auto* show = w.Make<MissionEventActionEnableHierarchy>([&](auto& a) { a.m_hierarchyToEnable = target; });
    EXPECT_FALSE(target->GetActiveSelf());
    Perform(show);
    EXPECT_TRUE(target->GetActiveSelf());
}

// One try at a random event: the chances by number of earlier tries, how many tries the save
// already holds, and what must follow. Chances of 0 and 1 keep the outcome certain.
struct HistoryCase {
    const char* name;
    std::vector<float> chances;
    int history;
    int expectedPerforms;
    int expectedCount;  // the save's count afterwards
};

class History : public Actions, public ::testing::WithParamInterface<HistoryCase> {};

TEST_P(History, TakesItsChanceByHistoryAndCountsEveryTry) {
    RecordingAction* recorder = w.Recorder();
    for (int i = 0; i < GetParam().history; ++i) w.Save().IncreaseRandomEventCounter("Stowaway");
    auto* chance = w.Make<MissionEventActionRandomChanceHistory>([&](auto& a) {
        a.m_toFire = {recorder};
        a.m_historyEventName = "Stowaway";
        a.m_chanceBasedOnHistory = GetParam().chances;
        // With both delays at zero the actions fire within the perform call, so the checks below
        // need no frames.
        a.m_minDelay = a.m_maxDelay = 0.0f;
    });
    Perform(chance);
    EXPECT_EQ(recorder->Performs(), GetParam().expectedPerforms);
    EXPECT_EQ(w.Save().GetNumTimesRandomEventFired("Stowaway"), GetParam().expectedCount);
}

// The history count is the index into the chances. With {1, 0}, no history uses 1 and performs,
// while one earlier try uses 0 and does not; either way the save's count goes up by one. A history
// of 5 runs past the two entries and uses the last. With an empty list no try takes place, so the
// count stays at 2.
INSTANTIATE_TEST_SUITE_P(Chances, History,
                         ::testing::Values(HistoryCase{"FirstTry", {1.0f, 0.0f}, 0, 1, 1},
                                           HistoryCase{"SecondTryFails", {1.0f, 0.0f}, 1, 0, 2},
                                           HistoryCase{"PastTheEndUsesTheLast", {0.0f, 1.0f}, 5, 1, 6},
                                           HistoryCase{"PastTheEndOfAFailingLast", {1.0f, 0.0f}, 5, 0, 6},
                                           HistoryCase{"NoChancesTakeNoChance", {}, 2, 0, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Actions, ARandomChanceWithADelayFiresOnceTheDelayHasPassed) {
    RecordingAction* recorder = w.Recorder();
    auto* chance = w.Make<MissionEventActionRandomChanceHistory>([&](auto& a) {
        a.m_toFire = {recorder};
        a.m_historyEventName = "Late";
        a.m_chanceBasedOnHistory = {1.0f};
        // Equal bounds fix the random delay at 2 s. The checks then fall on either side of it, at
        // 1.9 s and 2.1 s.
        a.m_minDelay = a.m_maxDelay = 2.0f;
    });
    Perform(chance);
    w.Frames(1.9f);
    EXPECT_EQ(recorder->Performs(), 0);
    w.Frames(0.2f);
    EXPECT_EQ(recorder->Performs(), 1);
}

TEST_F(Actions, CampaignProgressPerformsTheLastQualifyingChoiceInArrayOrderWithTheAmount) {
    RecordingAction* low = w.Recorder();
    RecordingAction* high = w.Recorder();
    RecordingAction* middle = w.Recorder();
    auto* select = w.Make<MissionEventActionSelectActionFromCampaignProgress>([&](auto& a) {
        // Each choice pairs its actions with the research it needs. At 30 the choices needing 0
        // and 10 qualify and the one needing 50 does not. The middle recorder wins because it
        // stands later in the array; the order of the thresholds plays no part.
        a.m_choices = {{{low}, 0}, {{high}, 50}, {{middle}, 10}};
    });
    // ModifyResearch adds to the present amount, so the difference is passed to arrive at exactly
    // 30.
    w.Save().ModifyResearch(30 - w.Save().GetResearch());
    Perform(select);
    EXPECT_EQ(low->Performs(), 0);
    EXPECT_EQ(high->Performs(), 0);
    EXPECT_EQ(middle->amounts, std::vector<float>{1.0f}) << "the plain form is full strength";
    select->PerformAction(0.25f);
    EXPECT_EQ(middle->amounts, (std::vector<float>{1.0f, 0.25f}));

    // With only the choice needing 50 left and research still at 30, performing must do nothing;
    // there is no fallback choice.
    select->m_choices = {{{high}, 50}};
    select->PerformAction();
    EXPECT_EQ(high->Performs(), 0) << "no choice qualifies";
}

// No frames pass between the perform and the reading of the queue, so the lines must be queued
// together and differ only in their pre-show time.
TEST_F(Actions, SpeechWithThreeKeysAndTheDefaultDelayStaggersItsLines) {
    auto* queue = w.runtime.CreateGameObject("TopBar")->AddComponent<TopBarInfoQueue>();
    auto* speaker = w.runtime.CreateGameObject("Speaker")->AddComponent<Speaker>();
    auto* speech = w.Make<MissionEventActionSpeech>([&](auto& a) {
        a.m_namedTextForSpeech = {"one", "two", "three"};
        a.m_speaker = speaker;
    });
    Perform(speech);
    std::vector<float> preShow;
    for (const auto& entry : queue->GetQueue()) {
        preShow.push_back(entry.m_linkedRequest->m_preShowTime);
        EXPECT_EQ(entry.m_linkedRequest->m_jabberIntro, "SPEECH_SHIP_EXTERNAL_START");
        EXPECT_EQ(entry.m_linkedRequest->m_priority, TopBarRequest::c_speechPriority);
        EXPECT_FLOAT_EQ(entry.m_linkedRequest->m_expiryTime, 10.0f);
    }
    // The default delay of 5 is followed by steps of c_lineSpacing: 5, 5 + 9.75 = 14.75, 14.75 +
    // 9.75 = 24.5. Comparing the whole list also proves that three entries were queued, which the
    // loop alone would not notice.
    EXPECT_EQ(preShow, (std::vector<float>{5.0f, 14.75f, 24.5f}));
}

TEST_F(Actions, AConversationStaggersByDisplayDurationsAsACutscene) {
    auto* queue = w.runtime.CreateGameObject("TopBar")->AddComponent<TopBarInfoQueue>();
    auto* speaker = w.runtime.CreateGameObject("Speaker")->AddComponent<Speaker>();
    auto* talk = w.Make<MissionEventActionSpeechConversation>([&](auto& a) {
        a.m_initialDelay = 1.0f;
        a.m_speeches = {{speaker, false, "a", 4.0f}, {speaker, true, "b", 0.0f}, {speaker, false, "c", 2.0f}};
    });
    Perform(talk);
    std::vector<float> preShow, expiry;
    for (const auto& entry : queue->GetQueue()) {
        preShow.push_back(entry.m_linkedRequest->m_preShowTime);
        expiry.push_back(entry.m_linkedRequest->m_expiryTime);
        EXPECT_EQ(entry.m_linkedRequest->m_priority, TopBarRequest::c_cutscenePriority);
    }
    // Each line starts after the durations before it: 1, then 1 + 4 = 5, then 5 + 0 = 5. The
    // second line has no duration, so it adds nothing to the start of the third.
    EXPECT_EQ(preShow, (std::vector<float>{1.0f, 5.0f, 5.0f}));
    // A display duration becomes the expiry time, except that the zero of the second line gives
    // 10.
    EXPECT_EQ(expiry, (std::vector<float>{4.0f, 10.0f, 2.0f}));
}

// At 0.5 s the blend from 0.2 to 0.7 should stand near 0.45; the wide bounds allow for the size of
// a frame. The second run takes the time to 1.2 s, past the end, where the comparison is exact on
// purpose: a last step left to the interpolation could miss 0.7 by a rounding error.
TEST_F(Actions, TheGlobalAudioLerpEndsExactlyAtItsValue) {
    engine::Audio::SetGlobalParameter("Tension", 0.2f);
    auto* lerp = w.Make<MissionEventActionSetGlobalAudioParameter>([](auto& a) {
        a.m_parameter = "Tension";
        a.m_value = 0.7f;
        a.m_lerpTime = 1.0f;
    });
    Perform(lerp);
    w.Frames(0.5f);
    const float midway = audio.GetGlobalParameter("Tension");
    EXPECT_GT(midway, 0.3f);
    EXPECT_LT(midway, 0.6f);
    w.Frames(0.7f);
    EXPECT_EQ(audio.GetGlobalParameter("Tension"), 0.7f);

    lerp->m_value = 0.1f;
    lerp->m_lerpTime = 0.0f;
    Perform(lerp);
    EXPECT_EQ(audio.GetGlobalParameter("Tension"), 0.1f) << "no lerp time sets it at once";
}

// The mask must still hold at 299 s and be gone at 300.5 s. The stack size is checked beside the
// flag, since a mask left behind could go unnoticed in the flag alone.
TEST_F(Actions, PauseUnreliableHoldsItsMaskForFiveMinutesOrUntilItsObjectIsHidden) {
    auto* pause = w.Make<MissionEventActionPauseUnreliable>([](auto&) {});
    Perform(pause);
    EXPECT_TRUE(GameFeatureBlockSettings::Current().m_blockUnreliableSystems);
    w.Frames(299.0f);
    EXPECT_TRUE(GameFeatureBlockSettings::Current().m_blockUnreliableSystems);
    w.Frames(1.5f);
    EXPECT_FALSE(GameFeatureBlockSettings::Current().m_blockUnreliableSystems);
    EXPECT_EQ(w.blocks->GetStackSize(), 0u);

    Perform(pause);
    // Two pauses run at once here, so hiding the object has to take back both masks and not just
    // the latest.
    Perform(pause);  // overlapping pauses
    w.Frames(10.0f);
    pause->GetGameObject().SetActive(false);  // the routines stop midway
    EXPECT_EQ(w.blocks->GetStackSize(), 0u);
    EXPECT_FALSE(GameFeatureBlockSettings::Current().m_blockUnreliableSystems);
    pause->GetGameObject().SetActive(true);
    // Waiting out the full five minutes after showing the object again proves that the stopped
    // routines neither bring a mask back nor remove one a second time.
    w.Frames(300.0f);
    EXPECT_EQ(w.blocks->GetStackSize(), 0u);
}

TEST_F(Actions, AnAreaMusicTriggerCutOffByHidingIsLowered) {
    // Counts raises minus lowers, so zero at the end means that the two balance, and a double
    // lowering would show as -1.
    struct Music : MissionMusicServices {
        void SetMusicTrigger(const std::string& trigger, bool raised) override { count += raised ? 1 : -1; }
        int count = 0;
    } music;
    MissionMusicServices::Provide(&music);
    auto* action = w.Make<MissionEventActionTriggerMusicArea>([](auto& a) { a.m_trigger = "Battle"; });
    Perform(action);
    EXPECT_EQ(music.count, 1);
    w.Frames(1.0f);
    EXPECT_EQ(music.count, 1) << "still in the same area";
    action->GetGameObject().SetActive(false);
    EXPECT_EQ(music.count, 0);
    // The stub lives on this test's stack and must be withdrawn before it goes out of scope, or
    // the services would keep a dangling pointer.
    MissionMusicServices::Withdraw(&music);
}

// An action with a gap in its design data and the exact problems it must report. It holds a
// function and not an action, because the cases are created before any test world exists.
struct ProblemCase {
    const char* name;
    std::function<MissionEventAction*(MissionEventTestWorld&)> make;
    std::vector<std::string> expected;
};

class ContentProblems : public Actions, public ::testing::WithParamInterface<ProblemCase> {};

TEST_P(ContentProblems, NameTheField) {
    std::vector<std::string> problems;
    GetParam().make(w)->CheckContent(problems);
    EXPECT_EQ(problems, GetParam().expected);
}

// Wraps a setup function so that the action is made only when the test calls it with its own
// world.
template <class T>
std::function<MissionEventAction*(MissionEventTestWorld&)> Built(std::function<void(T&)> setup) {
    return [setup](MissionEventTestWorld& w) -> MissionEventAction* { return w.Make<T>(setup); };
}

// The whole list is compared, so an extra problem fails too. That is why the first case fills in
// the event name: only the empty chances may be left to report. The nested case has one choice
// holding one empty action, which must be named by both indices.
INSTANTIATE_TEST_SUITE_P(Kinds, ContentProblems,
                         ::testing::Values(ProblemCase{"EmptyHistory",
                                                       Built<MissionEventActionRandomChanceHistory>([](auto& a) {
                                                           a.m_historyEventName = "x";
                                                       }),
                                                       {"m_chanceBasedOnHistory: is empty"}},
                                           ProblemCase{"EmptyChoices",
                                                       Built<MissionEventActionRandomAction>([](auto&) {}),
                                                       {"m_choices: is empty"}},
                                           ProblemCase{"AChoiceNamingNothing",
                                                       Built<MissionEventActionRandomAction>([](auto& a) {
                                                           a.m_choices.resize(1);
                                                           a.m_choices[0].m_eventAction.resize(1);
                                                       }),
                                                       {"m_choices[0].m_eventAction[0]: names no action"}},
                                           ProblemCase{"EnableNothing",
                                                       Built<MissionEventActionEnableHierarchy>([](auto&) {}),
                                                       {"m_hierarchyToEnable: names nothing"}},
                                           ProblemCase{"SpeechWithoutLines",
                                                       Built<MissionEventActionSpeechCommander>([](auto&) {}),
                                                       {"m_namedTextForSpeech: is empty"}},
                                           ProblemCase{"MusicWithoutTrigger",
                                                       Built<MissionEventActionTriggerMusic>([](auto&) {}),
                                                       {"m_trigger: names no music trigger"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
