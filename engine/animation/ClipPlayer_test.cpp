#include "engine/animation/ClipPlayer.h"

#include <gtest/gtest.h>

#include "engine/model/AnimationClip.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

class ClipPlayerTest : public ::testing::Test {
protected:
    ClipPlayerTest() {
        show.SetName("Show");
        show.SetLength(0.5f);
        hide.SetName("Hide");
        hide.SetLength(0.25f);
        player = runtime.CreateGameObject("Splash", runtime.CreateScene("S"))->AddComponent<ClipPlayer>();
        player->AddClip(&show);
        player->AddClip(&hide);
    }

    Runtime runtime;
    AnimationClip show, hide;
    ClipPlayer* player = nullptr;
};

TEST_F(ClipPlayerTest, PlaysANamedClipToItsEndOnScaledTime) {
    EXPECT_TRUE(player->Play("Show"));
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_FALSE(player->IsPlaying("Hide"));
    runtime.StepFrames(4, 0.1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->GetTime(), 0.4f, 1e-5);
    runtime.StepFrames(1, 0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetTime(), 0.5f);

    Time::SetTimeScale(0.0);
    EXPECT_TRUE(player->Play("Hide"));
    runtime.StepFrames(10, 0.1);
    EXPECT_TRUE(player->IsPlaying("Hide"));
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
}

TEST_F(ClipPlayerTest, SpeedRewindAndSample) {
    player->SetSpeed("Show", 2.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed("Show"), 2.0f);
    EXPECT_FLOAT_EQ(player->GetSpeed("Hide"), 1.0f);
    player->Play("Show");
    runtime.StepFrames(1, 0.1);
    EXPECT_NEAR(player->GetTime(), 0.2f, 1e-5);
    player->Sample();
    EXPECT_EQ(player->GetSampleCount(), 1);
    EXPECT_NEAR(player->GetLastSampledTime(), 0.2f, 1e-5);
    player->Rewind();
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
    runtime.StepFrames(3, 0.1);
    EXPECT_FALSE(player->IsPlaying());

    player->SetSpeed("Hide", -1.0f);
    EXPECT_TRUE(player->SetClip("Hide"));
    player->Rewind();
    EXPECT_FLOAT_EQ(player->GetTime(), 0.25f);  // backwards from the end
    player->Play();
    runtime.StepFrames(3, 0.1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(player->GetTime(), 0.0f);
}

TEST_F(ClipPlayerTest, AnUnknownClipChangesNothing) {
    player->Play("Show");
    EXPECT_FALSE(player->Play("Missing"));
    EXPECT_FALSE(player->SetClip("Missing"));
    EXPECT_TRUE(player->IsPlaying("Show"));
    EXPECT_FALSE(player->HasClip("Missing"));
}

TEST_F(ClipPlayerTest, AClipWithTracksPosesTheNamedChildren) {
    AnimationClip open;
    open.SetName("Open");
    open.SetLength(0.5f);
    AnimationChannel slide;
    slide.m_bone = "Panel";
    slide.m_times = {0.0f, 0.5f};
    slide.m_values = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    open.AddChannel(slide);
    player->AddClip(&open);
    Transform& panel = runtime.CreateGameObject("Panel", nullptr, player->TryGetGameObject())->GetTransform();

    player->Play("Open");
    runtime.StepFrames(1, 0.25);
    EXPECT_NEAR(panel.GetLocalPosition().x, 0.5f, 1e-5f);
    runtime.StepFrames(2, 0.25);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FLOAT_EQ(panel.GetLocalPosition().x, 1.0f);

    // Sampling at a chosen point without playing, as effects driven by a value do.
    player->SetSpeed("Open", 0.0f);
    player->SetNormalizedTime(0.2f);
    player->Sample();
    EXPECT_NEAR(panel.GetLocalPosition().x, 0.2f, 1e-5f);
}

}  // namespace
}  // namespace engine
