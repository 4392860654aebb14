/*
 * Drives ShipComputerSpeechHooks between two fakes on the same object: FakeWatch supplies the
 * ship's state and FakeQueue records the requests the hooks make. A test writes the watch's
 * fields, steps the runtime so the hooks can notice the change, and then reads the queue. Direct
 * calls such as DoSubCritical reach the queue without a step. The last test builds its own world
 * with two languages, and checks that a cached request keeps its identity while its text, speaker
 * and delay change.
 */
#include "game/ship/systems/ShipComputerSpeechHooks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/interface/testing/LocalisationTestWorld.h"

namespace {

using H = ShipComputerWatch::HyperspaceState;

// The tests write these fields directly, and the hooks see the new values at the next runtime
// step.
class FakeWatch : public engine::Component, public ShipComputerWatch {
public:
    HyperspaceState GetPlayerHyperspaceState() const override { return m_state; }
    int GetEnemyTargetCount() const override { return m_targets; }
    bool IsAnyEnemyTargetOnGrid() const override { return m_onGrid; }
    HyperspaceState m_state = HyperspaceState::Off;
    int m_targets = 0;
    bool m_onGrid = false;
};

// Requests are matched by pointer, so one rebuilt with the same text would count as a different
// line. The list holds what is waiting, while the counter also rises for a request already
// waiting, which exposes an announcement repeated on each step.
class FakeQueue : public engine::Component, public TopBarRequestQueue {
public:
    void RegisterRequest(const TopBarRequestPtr& r) override {
        if (!IsQueued(r)) m_queued.push_back(r);
        ++m_registrations;
    }
    // Withdrawing a request that is not queued changes nothing.
    void RemoveRequest(const TopBarRequestPtr& r) override { std::erase(m_queued, r); }
    // No line is ever on show here, so the tests deal with waiting requests alone.
    const TopBarRequest* GetCurrentlyShownRequest() const override { return nullptr; }
    bool IsQueued(const TopBarRequestPtr& r) const {
        return std::find(m_queued.begin(), m_queued.end(), r) != m_queued.end();
    }
    std::vector<TopBarRequestPtr> m_queued;
    int m_registrations = 0;
};

class ShipComputerTest : public ::testing::Test {
protected:
    // The text keys are filled in before the first step, because the hooks make their requests
    // when they start, and that step is what starts them.
    ShipComputerTest() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        engine::GameObject* root = runtime.CreateGameObject("Computer", scene);
        watch = root->AddComponent<FakeWatch>();
        queue = root->AddComponent<FakeQueue>();
        hooks = root->AddComponent<ShipComputerSpeechHooks>();
        hooks->m_hyperdriveChargeStartSpeech.m_namedTextStandard = "computer_hyperdrive_charging";
        hooks->m_hyperdriveChargeCompleteSpeech.m_namedTextStandard = "computer_hyperdrive_charged";
        hooks->m_boardersSystemSpeech.m_namedTextStandard = "computer_boarders";
        hooks->m_subCriticalSpeech.m_namedTextStandard = "computer_reactor_subcritical";
        runtime.Step(0.1);
    }
    // GetRequest hands back the cached request, which is why a pointer lookup finds it in the
    // queue. The call also writes the speaker and a delay of 0 into it, so a test that cares about
    // the delay has to read it from its own GetRequest call.
    bool Queued(ShipComputerSpeechHooks::ShipComputerSpeech& speech) {
        return queue->IsQueued(speech.GetRequest(hooks->m_speaker.Get(), 0));
    }
    // The state is compared from step to step, so each change needs its own step. Two writes
    // without a step between them would show the hooks the last one alone.
    void Set(H state) {
        watch->m_state = state;
        runtime.Step(0.1);
    }

    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    FakeWatch* watch = nullptr;
    FakeQueue* queue = nullptr;
    ShipComputerSpeechHooks* hooks = nullptr;
};

TEST_F(ShipComputerTest, HyperdriveLinesFollowTheHyperspaceState) {
    auto& start = hooks->m_hyperdriveChargeStartSpeech;
    auto& done = hooks->m_hyperdriveChargeCompleteSpeech;
    // A requested charge is not yet a charge: the first line waits for Charging.
    Set(H::ChargeRequested);
    EXPECT_TRUE(queue->m_queued.empty());
    Set(H::Charging);
    EXPECT_TRUE(Queued(start));
    EXPECT_EQ(start.GetRequest(hooks->m_speaker.Get(), 0)->m_jabberAudio, "SHIPCOMPUTER_JABBER");
    Set(H::Charged);
    // Reaching Charged swaps the lines, so the start line must be gone and not merely followed by
    // the second one.
    EXPECT_FALSE(Queued(start));
    EXPECT_TRUE(Queued(done));
    Set(H::Jumping);
    EXPECT_TRUE(queue->m_queued.empty());

    // A second charge in the same mission queues its line again, and going straight to Off has to
    // take it back without passing through Charged.
    Set(H::Charging);
    Set(H::Off);
    EXPECT_TRUE(queue->m_queued.empty()) << "a cancelled charge withdraws its line";
}

TEST_F(ShipComputerTest, BoardersAreAnnouncedOncePerParty) {
    // Targets alone are not enough: the announcement also needs one of them on the grid.
    watch->m_targets = 2;
    runtime.Step(0.1);
    EXPECT_EQ(queue->m_registrations, 0) << "still outside the ship";
    watch->m_onGrid = true;
    // Five steps with the same boarders must give one registration. The counter is checked because
    // the fake drops duplicates, so the queue would hold one entry even after five calls.
    runtime.StepFrames(5, 0.1);
    EXPECT_EQ(queue->m_registrations, 1);
    EXPECT_TRUE(Queued(hooks->m_boardersSystemSpeech));

    // Emptying the list by hand stands for the line having left the queue. If the hooks announced
    // the third target, the counter would go to 2.
    queue->m_queued.clear();
    watch->m_targets = 3;  // a second party while the first is still aboard
    runtime.StepFrames(5, 0.1);
    EXPECT_EQ(queue->m_registrations, 1);

    // The hooks need a step in which nobody is aboard before they announce again. Without the step
    // after these writes they would see the count go from 3 to 1 and take it for the same
    // boarding.
    watch->m_targets = 0;
    watch->m_onGrid = false;
    runtime.Step(0.1);
    watch->m_targets = 1;
    watch->m_onGrid = true;
    runtime.Step(0.1);
    EXPECT_EQ(queue->m_registrations, 2) << "the next boarding is announced again";
}

TEST_F(ShipComputerTest, SilencingWithdrawsQueuedLinesForGood) {
    hooks->DoSubCritical();
    // The delay passed to GetRequest ends up in m_preShowTime of the request that DoSubCritical
    // has just queued.
    EXPECT_EQ(hooks->m_subCriticalSpeech.GetRequest(hooks->m_speaker.Get(), 3)->m_preShowTime, 3.0f);
    Set(H::Charging);
    // The two entries are the subcritical line and the charge start line, so the silencing below
    // has to withdraw more than the latest one.
    ASSERT_EQ(queue->m_queued.size(), 2u);
    hooks->SetComputerSpeechActive(false);
    EXPECT_TRUE(queue->m_queued.empty());
    // While silent, direct calls, a custom text and a state change are all swallowed, not stored
    // for later.
    hooks->DoSubCritical();
    hooks->DoCustomRequest(ProcessedString::Empty(), 0);
    Set(H::Charged);
    EXPECT_TRUE(queue->m_queued.empty()) << "silent";
    hooks->SetComputerSpeechActive(true);
    EXPECT_TRUE(queue->m_queued.empty()) << "nothing comes back";
    // One entry shows that speech works again and that the earlier silent calls left nothing
    // behind.
    hooks->DoSubCritical();
    EXPECT_EQ(queue->m_queued.size(), 1u);
}

// A speaker whose name is a language text, as the computer's own is.
class NamedSpeaker : public TopBarSpeaker {
public:
    // The name is looked up on each call, so it follows the catalogue's current language.
    ProcessedStringPtr GetName() override { return LanguageCatalogue::Instance()->GetNamedText(m_key)->GetProcessed(); }
    engine::Texture* GetTexture() override { return nullptr; }
    bool IsFriendly() override { return true; }
    std::string m_key = "computer_speaker_name";
};

// The lines are made when the computer starts; a language change later must still reach them,
// and the queue must still know a line it holds when the computer withdraws it.
TEST(ShipComputerLines, MadeAtTheStartTheyFollowTheLanguageAndTheSpeakerAndDelayOfEachCall) {
    LocalisationTestWorld world;
    auto en = LocalisationTestWorld::Record("en", "en-GB");
    auto ja = LocalisationTestWorld::Record("ja", "ja-JP");
    // Both languages hold the same two keys, so switching changes the texts and never the lookup.
    world.catalogue->AddLanguageData(world.AddChunk(
        "Computer", {{"en", 0, 0, {{"computer_boarders", u"Boarders"}, {"computer_speaker_name", u"Computer"}}},
                     {"ja", 1, 1, {{"computer_boarders", u"あい"}, {"computer_speaker_name", u"かき"}}}}));
    world.catalogue->SetLanguage("en", &en);
    engine::Scene* scene = world.runtime.CreateScene("Mission");
    world.runtime.SetActiveScene(scene);
    engine::GameObject* root = world.runtime.CreateGameObject("Computer", scene);
    auto* queue = root->AddComponent<FakeQueue>();
    auto* speaker = root->AddComponent<NamedSpeaker>();
    auto* other = world.runtime.CreateGameObject("Other", scene)->AddComponent<NamedSpeaker>();
    auto* hooks = root->AddComponent<ShipComputerSpeechHooks>();
    hooks->m_boardersSystemSpeech.m_namedTextStandard = "computer_boarders";
    hooks->m_speaker = speaker;
    world.runtime.Step(0.1);

    auto& line = hooks->m_boardersSystemSpeech;
    // Kept as a raw pointer to compare identity later; the hooks' m_requestCached still owns the
    // request.
    const TopBarRequest* made = line.m_requestCached.get();
    ASSERT_NE(made, nullptr) << "made at the start";
    EXPECT_EQ(made->GetText()->GetString(), u"Boarders");
    hooks->DoBoarders();
    ASSERT_EQ(queue->m_queued.size(), 1u);
    EXPECT_EQ(queue->m_queued[0].get(), made);

    // No step follows the switch, so the new language has to come through in GetRequest itself.
    world.catalogue->SetLanguage("ja", &ja);
    struct Call {
        TopBarSpeaker* speaker;
        float delay;
        std::u16string text;
        std::u16string title;
    };
    // The second speaker has the same name key as the first, so its title is equal and GetSpeaker
    // is what tells the two apart. The null speaker must clear the title left by the call before.
    const Call calls[] = {
        {speaker, 3.0f, u"あい", u"かき"}, {other, 0.5f, u"あい", u"かき"}, {nullptr, 0.0f, u"あい", u""}};
    for (const Call& call : calls) {
        const TopBarRequestPtr& request = line.GetRequest(call.speaker, call.delay);
        EXPECT_EQ(request.get(), made) << "the same request, which the queue still holds";
        EXPECT_EQ(request->GetText()->GetString(), call.text);
        EXPECT_EQ(request->GetSpeaker(), call.speaker);
        // A request without a speaker may have no title object at all, which counts as an empty
        // title.
        EXPECT_EQ(request->m_titleName ? request->m_titleName->GetString() : u"", call.title);
        EXPECT_EQ(request->m_preShowTime, call.delay);
    }
    // The last call left the request with no speaker and Japanese text, yet it is still the object
    // that was queued, so withdrawing by pointer finds it.
    hooks->SetComputerSpeechActive(false);
    EXPECT_TRUE(queue->m_queued.empty()) << "withdrawn after the language change";
}

}  // namespace
