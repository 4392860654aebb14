// The away level's effect mechanisms that hold state of their own: the top-bar lines (once-only
// speech, a hint that shows again, a hint that stays), reveal-map counting, the counted objective
// step, and the crates' optional count with its reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismRevealMap.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismShowCommanderSpeech.h"
#include "game/awayteam/mechanisms/AwayTeamMechanismShowTopBarHint.h"
#include "game/awayteam/mechanisms/MissionObjectiveAwayTeamMechanism.h"
#include "game/awayteam/objects/AwayTeamMissionObjectiveOptionalCounter.h"
#include "game/interface/screens/TopBarRequest.h"

namespace {

// The top bar as these mechanisms see it: what is queued now.
class FakeQueue : public engine::Component, public TopBarRequestQueue {
public:
    // Counts each call, repeats included, while the list takes a request only once. So registered
    // tells how often the mechanisms asked and queued tells what is still up, and a test can tell
    // an ignored signal from a request that was merely filtered out here.
    void RegisterRequest(const TopBarRequestPtr& request) override {
        ++registered;
        if (std::find(queued.begin(), queued.end(), request) == queued.end()) queued.push_back(request);
    }
    // Withdrawing a request that is not queued changes nothing, so a mechanism may withdraw more
    // than once.
    void RemoveRequest(const TopBarRequestPtr& request) override {
        queued.erase(std::remove(queued.begin(), queued.end(), request), queued.end());
    }
    // The oldest request still queued counts as shown; priorities play no part in this fake.
    const TopBarRequest* GetCurrentlyShownRequest() const override {
        return queued.empty() ? nullptr : queued.front().get();
    }
    std::vector<TopBarRequestPtr> queued;
    int registered = 0;
};

// Each test gets a fresh runtime with one scene, a top-bar queue and a manager on objects of their
// own. Tests add mechanisms with Make, set their fields and then drive them by signals and Tick.
class AwayEffects : public ::testing::Test {
protected:
    AwayEffects() {
        runtime.SetActiveScene(runtime.CreateScene("Level"));
        queue = runtime.CreateGameObject("TopBar")->AddComponent<FakeQueue>();
        manager = runtime.CreateGameObject("AwayTeam")->AddComponent<AwayTeamManager>();
    }
    template <class T>
    T* Make(const std::string& name = "Mechanism") {
        return runtime.CreateGameObject(name)->AddComponent<T>();
    }
    // One default step is a thirtieth of a second, so 45 ticks make 1.5 s.
    void Tick(float dt = 1.0f / 30) { runtime.Step(dt); }
    // A line that has no request yet counts as not queued, which also keeps a null from being
    // looked up in the list.
    bool Queued(const AwayTeamMechanismTopBarLine& line) const {
        return line.GetRequest() &&
               std::find(queue->queued.begin(), queue->queued.end(), line.GetRequest()) != queue->queued.end();
    }

    engine::Runtime runtime;
    FakeQueue* queue = nullptr;
    AwayTeamManager* manager = nullptr;
};

TEST_F(AwayEffects, ASpeechShowsOncePerLevelAndAHintShowsAgainAfterItsWithdrawal) {
    auto* speech = Make<AwayTeamMechanismShowCommanderSpeech>("Speech");
    speech->m_turnOffWhenSwitchedOff = true;
    auto* hint = Make<AwayTeamMechanismShowTopBarHint>("Hint");
    // The fields are set before this first step and the requests are read only after it.
    Tick();
    ASSERT_NE(speech->GetRequest(), nullptr);
    EXPECT_EQ(speech->GetRequest()->GetRequestType(), TopBarRequest::TopBarRequestType::Speech);
    EXPECT_EQ(speech->GetRequest()->m_priority, TopBarRequest::c_cutscenePriority);
    EXPECT_FLOAT_EQ(speech->GetRequest()->m_expiryTime, 15.0f);
    EXPECT_EQ(speech->GetRequest()->GetJabberAudioEventIntro(), "SPEECH_SHIP_EXTERNAL_START");
    EXPECT_EQ(hint->GetRequest()->m_priority, 5);
    EXPECT_FLOAT_EQ(hint->GetRequest()->m_preShowTime, 1.0f);

    speech->DoSwitchOn();
    EXPECT_TRUE(Queued(*speech));
    speech->DoSwitchOn();
    EXPECT_EQ(queue->registered, 1) << "ignored while showing";
    speech->DoSwitchOff();
    EXPECT_FALSE(Queued(*speech));
    // The earlier off has emptied the queue, so a request made now would be listed again. Both the
    // empty queue and the count still at 1 show that the speech did not ask a second time.
    speech->DoSwitchOn();
    EXPECT_FALSE(Queued(*speech)) << "once only";
    EXPECT_EQ(queue->registered, 1);

    // The second round is the real check: the withdrawal at the end of the first must not use the
    // hint up as it does a speech.
    for (int round = 0; round < 2; ++round) {
        hint->DoSwitchOn();
        EXPECT_TRUE(Queued(*hint)) << "round " << round;
        hint->DoSwitchOff();
        EXPECT_FALSE(Queued(*hint)) << "round " << round;
    }
}

TEST_F(AwayEffects, AHintWithoutTimeOutStaysUntilItsObjectGoesAndOneWithATimeOutGoesByItself) {
    auto* stays = Make<AwayTeamMechanismShowTopBarHint>("Stays");
    stays->m_turnOffWhenSwitchedOff = false;
    auto* timed = Make<AwayTeamMechanismShowTopBarHint>("Timed");
    timed->m_timeOutOptional = 2.0f;
    Tick();
    stays->DoSwitchOn();
    timed->DoSwitchOn();
    // With m_turnOffWhenSwitchedOff false this off must leave the hint queued, which is checked
    // only after all the waiting below.
    stays->DoSwitchOff();
    for (int i = 0; i < 45; ++i) Tick();  // 1.5 s
    EXPECT_TRUE(Queued(*timed));
    timed->DoSwitchOff();
    timed->DoSwitchOn();  // shown again: the full time-out from here
    // Now 3 s have passed since the first on but only 1.5 s since the second. A 2 s time-out left
    // over from the first showing would have run out by here.
    for (int i = 0; i < 45; ++i) Tick();
    EXPECT_TRUE(Queued(*timed)) << "the first showing's time-out does not cut the second short";
    // That makes 65 ticks since the second on, about 2.17 s, just past the 2 s time-out.
    for (int i = 0; i < 20; ++i) Tick();
    EXPECT_FALSE(Queued(*timed));
    EXPECT_FALSE(timed->IsShowing());
    // Ten more seconds, to show that the other hint has no hidden time-out.
    for (int i = 0; i < 300; ++i) Tick();
    EXPECT_TRUE(Queued(*stays)) << "no time-out and not turned off by an off";
    // Copied before the object is switched off, so the search below does not depend on what
    // GetRequest returns afterwards.
    const TopBarRequestPtr request = stays->GetRequest();
    stays->GetGameObject().SetActive(false);
    EXPECT_EQ(std::find(queue->queued.begin(), queue->queued.end(), request), queue->queued.end());
    EXPECT_FALSE(stays->IsShowing());
}

TEST_F(AwayEffects, TwoRevealMapsKeepTheMapRevealedUntilBothAreOffAndARepeatedOnCountsOnce) {
    auto* a = Make<AwayTeamMechanismRevealMap>("A");
    auto* b = Make<AwayTeamMechanismRevealMap>("B");
    a->DoSwitchOn();
    // A second on from the same mechanism must not add to the manager's count, or its single off
    // would leave the map revealed.
    a->DoSwitchOn();
    EXPECT_EQ(manager->GetMapReveals(), 1);
    b->DoSwitchOn();
    EXPECT_EQ(manager->GetMapReveals(), 2);
    a->DoSwitchOff();
    EXPECT_TRUE(manager->IsMapRevealed());
    // A has already given up its reveal, so this off must not take away the one that B still
    // holds.
    a->DoSwitchOff();
    EXPECT_EQ(manager->GetMapReveals(), 1) << "an off without a reveal held takes nothing";
    b->DoSwitchOff();
    EXPECT_FALSE(manager->IsMapRevealed());
}

TEST_F(AwayEffects, AMechanismObjectiveOfThreeCountsZeroToThreeAndOffsTakeNothingBack) {
    auto* step = Make<MissionObjectiveAwayTeamMechanism>("Step");
    step->m_isCounter = true;
    step->m_counterValue = 3;
    // The counter fields are set before this step, and the objective is fetched after it.
    Tick();
    const MissionObjective& objective = *step->GetObjective();
    EXPECT_EQ(objective.GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    EXPECT_EQ(objective.GetProgressMaxValue(), 3);
    std::string shown = std::to_string(objective.GetProgressValue());
    // The string starts with the value before any signal, 0, and gains one digit per signal: on 1,
    // off 1, on 2, off 2, on 3. That gives 011223, where an off that took a step back would show
    // as a falling digit.
    for (const char signal : std::string("+-+-+")) {
        if (signal == '+')
            step->DoSwitchOn();
        else
            step->DoSwitchOff();
        shown += std::to_string(objective.GetProgressValue());
    }
    EXPECT_EQ(shown, "011223");
    EXPECT_EQ(objective.GetCurrentObjectiveState(), MissionObjectiveState::Complete);
    EXPECT_TRUE(objective.IsCompletionRequired());
    EXPECT_FALSE(objective.CategoriseAsOptional());
}

TEST_F(AwayEffects, ThreeCratesWithTwoOpenedReportAThousandWithTheCompletionText) {
    // Both reward types run through the same steps, each with a counter of its own, so no crates
    // carry over from the first round.
    for (const auto type : {AwayTeamMissionObjectiveOptionalCounter::RewardType::Credits,
                            AwayTeamMissionObjectiveOptionalCounter::RewardType::Research}) {
        auto* counter = Make<AwayTeamMissionObjectiveOptionalCounter>("Crates");
        counter->m_rewardType = type;
        counter->m_completionText = "crates_done";
        for (int i = 0; i < 3; ++i) counter->RegisterItem();
        // Two of the three registered crates are done, so the objective stays in progress, yet the
        // reward already adds up to 500 + 500 = 1000. It goes wholly to the chosen type, and the
        // other amount stays 0.
        counter->MarkDone(500);
        counter->MarkDone(500);
        EXPECT_EQ(counter->GetCurrentObjectiveStateRaw(), MissionObjectiveState::InProgress);
        const auto reward = counter->GetOptionalObjectiveCompletion(true);
        ASSERT_TRUE(reward.has_value());
        const bool research = type == AwayTeamMissionObjectiveOptionalCounter::RewardType::Research;
        EXPECT_EQ(reward->m_research, research ? 1000 : 0);
        EXPECT_EQ(reward->m_credits, research ? 0 : 1000);
        EXPECT_EQ(reward->m_namedText, "crates_done");
        EXPECT_FALSE(counter->IsCompletionRequired());
        EXPECT_TRUE(counter->ForceHide()) << "hidden while the team is aboard";
    }
}

}  // namespace
