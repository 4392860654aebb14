#include "engine/animation/ClipPlayer.h"

#include <gtest/gtest.h>

#include "engine/animation/AnimationClip.h"
#include "engine/core/Runtime.h"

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

}  // namespace
}  // namespace engine
