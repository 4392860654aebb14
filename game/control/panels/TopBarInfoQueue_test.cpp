/*
 * Runs the queue in a simulated world and checks the order, timing and voice of its lines. The
 * fixture puts a Jabberer beside the queue, because a shown speech request is voiced through the
 * Jabberer instance. The tests register requests, advance the world with Run, and then look at the
 * current request, the posted audio events or who speaks.
 */
#include "game/control/panels/TopBarInfoQueue.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "game/crew/speech/Jabberer.h"
#include "game/crew/testing/SpeechTestWorld.h"
#include "game/crew/speech/StaticSpeechSets.h"

namespace {

TopBarRequestPtr Line(float preShow, bool manual = false) {
    JabberSpeechSetting voice;
    // Equal bounds fix the length at two syllables, which the intro and the end fill, so no JABBER
    // event is expected between them.
    voice.m_syllablesMin = voice.m_syllablesMax = 2;
    return TopBarRequest::Speech(ProcessedString::Empty(), {}, "INTRO", "JABBER", "END", voice, manual, false, preShow,
                                 false);
}

class TopBarQueueTest : public ::testing::Test {
protected:
    TopBarQueueTest() {
        engine::GameObject* o = world.runtime.CreateGameObject("TopBar", world.scene);
        o->AddComponent<Jabberer>();
        queue = o->AddComponent<TopBarInfoQueue>();
    }
    SpeechTestWorld world{false};
    TopBarInfoQueue* queue = nullptr;
};

TEST_F(TopBarQueueTest, LinesShowOneAtATimeAfterTheirPreShowTimeWithTheirVoice) {
    auto first = Line(3.0f);
    auto second = Line(0.0f);
    queue->RegisterRequest(first);
    queue->RegisterRequest(first);
    EXPECT_EQ(queue->GetQueuedCount(), 1u) << "the same request is one entry";
    world.Run(2.9);
    EXPECT_EQ(queue->GetCurrentlyShownRequest(), nullptr);
    // It comes 2.9 s after the first but has no wait of its own, so it is ready sooner and
    // overtakes it.
    queue->RegisterRequest(second);
    world.Run(0.1);
    EXPECT_EQ(queue->GetCurrentlyShownRequest(), second.get()) << "the first still waits its 3 s";
    world.Run(0.5);
    EXPECT_EQ(world.audio.GetPostedEventNames(), (std::vector<std::string>{"INTRO", "END"}));
    // The second line has now had about 0.1 + 0.5 + 4.7 = 5.3 s, past the default show time of 5
    // s.
    world.Run(4.7);
    EXPECT_EQ(queue->GetCurrentlyShownRequest(), first.get()) << "5 s later the next";
    queue->RemoveRequest(first);
    EXPECT_EQ(queue->GetCurrentlyShownRequest(), nullptr);
    EXPECT_EQ(queue->GetQueuedCount(), 0u);
}

TEST_F(TopBarQueueTest, AShownSpeechLineLeavesTheCrewOneVoice) {
    auto* a = world.AddCrew("Ann");
    auto* b = world.AddCrew("Bo");
    queue->RegisterRequest(Line(0.0f, true));
    world.Run(0.1);
    world.prioritiser->RequestNewSpeech(StaticSpeechSets::EnginesDamaged, a);
    world.prioritiser->RequestNewSpeech(StaticSpeechSets::FireSpotted, b);
    world.Run(0.1);
    // Unequal flags mean that exactly one of the two speaks, whichever it is.
    EXPECT_NE(static_cast<bool>(world.Speaking(a)), static_cast<bool>(world.Speaking(b)));
    world.SetTimeScale(0.0);
    world.Run(20.0);
    EXPECT_NE(queue->GetCurrentlyShownRequest(), nullptr) << "a manual line stays until withdrawn";
}

}  // namespace
