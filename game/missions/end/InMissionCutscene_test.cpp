// The cutscene action: after its delay the cutscene's hidden interface goes while the clip plays,
// and comes back when the clip ends or the action's object goes away mid-play.
#include "game/missions/end/InMissionCutscene.h"

#include <gtest/gtest.h>

#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/model/AnimationClip.h"
#include "game/control/hub/ContextControl.h"

namespace {

// The fixture puts a two-second clip behind a one-second delay, so after PerformAction the panel
// should go at about 1 s and return at about 3 s.
class InMissionCutsceneTest : public ::testing::Test {
protected:
    InMissionCutsceneTest() {
        runtime.CreateScene("InGameMission");
        hub = runtime.CreateGameObject("Hub")->AddComponent<ContextControl>();
        panel = runtime.CreateGameObject("Panel");
        hub->m_hideElementsWhileInCutscene.emplace_back(panel);
        clip.SetName("Fly");
        clip.SetLength(2.0f);
        engine::GameObject* actor = runtime.CreateGameObject("Actor");
        player = actor->AddComponent<engine::ClipPlayer>();
        player->AddClip(&clip);
        player->SetClip("Fly");
        cutscene = runtime.CreateGameObject("Cutscene")->AddComponent<InMissionCutscene>();
        cutscene->m_animation = player;
        cutscene->m_delaySeconds = 1.0f;
        runtime.Step(kFrame);
    }
    void Seconds(float s) {
        // Steps whole frames at 30 a second, the cast dropping any fraction: 2.5 s gives 75 steps.
        for (int i = 0; i < static_cast<int>(s * 30); ++i) runtime.Step(kFrame);
    }
    static constexpr double kFrame = 1.0 / 30;

    engine::Runtime runtime;
    engine::AnimationClip clip;
    ContextControl* hub = nullptr;
    engine::GameObject* panel = nullptr;
    engine::ClipPlayer* player = nullptr;
    InMissionCutscene* cutscene = nullptr;
};

TEST_F(InMissionCutsceneTest, AfterItsDelayTheInterfaceHidesWhileTheClipPlaysAndComesBackAfter) {
    cutscene->PerformAction();
    Seconds(0.8f);
    EXPECT_TRUE(panel->GetActiveSelf()) << "still waiting";
    EXPECT_FALSE(player->IsPlaying());
    // 1.2 s in total: past the delay, well before the clip's end.
    Seconds(0.4f);
    EXPECT_FALSE(panel->GetActiveSelf());
    EXPECT_TRUE(player->IsPlaying());
    // 3.7 s in total, beyond the delay and the clip together.
    Seconds(2.5f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(panel->GetActiveSelf());
}

TEST_F(InMissionCutsceneTest, CutShortItGivesTheInterfaceBack) {
    cutscene->PerformAction();
    Seconds(1.5f);
    // Without this the last check would also pass if the panel had never been hidden.
    ASSERT_FALSE(panel->GetActiveSelf());
    cutscene->GetGameObject().SetActive(false);
    // No frame is stepped after the deactivation, so the panel must come back within that call,
    // through OnDisable, and not from the routine.
    EXPECT_TRUE(panel->GetActiveSelf());
}

}  // namespace
