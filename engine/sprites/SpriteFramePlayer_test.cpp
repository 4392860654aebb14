/*
 * Drives a player over four tiny frames with steps of exactly one frame, 1/30 s, so every step has
 * one expected sprite name. The names are read from the Sprite, which checks the whole way from
 * time to picture.
 */
#include "engine/sprites/SpriteFramePlayer.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/sprites/PngImage.h"
#include "engine/sprites/Sprite.h"

namespace engine {
namespace {

class SpriteFramePlayerTest : public ::testing::Test {
protected:
    SpriteFramePlayerTest() {
        std::vector<SpriteCollection::SpriteDefinition> definitions;
        std::vector<PngImage> images;
        for (const char* name : {"f0", "f1", "f2", "f3"}) {
            SpriteCollection::SpriteDefinition d;
            d.m_name = name;
            definitions.push_back(d);
            images.push_back(PngImage::FromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)));
        }
        collection.Build(definitions, images);
        runtime.BeginCreationBatch();
        GameObject* o = runtime.CreateGameObject("ShieldRecharge");
        sprite = o->AddComponent<Sprite>();
        sprite->SetSprite(&collection, "f0");
        player = o->AddComponent<SpriteFramePlayer>();
        runtime.EndCreationBatch();
        // Comes after the sprite has its collection, because SetFrames shows the first frame at
        // once and the player passes on names only.
        player->SetFrames({"f0", "f1", "f2", "f3"});
    }

    Runtime runtime;
    SpriteCollection collection;
    Sprite* sprite = nullptr;
    SpriteFramePlayer* player = nullptr;
};

TEST_F(SpriteFramePlayerTest, PlaysAFrameEachThirtiethOfASecondAndStopsOnTheLast) {
    player->Play();
    EXPECT_EQ(player->GetFramesPerSecond(), 30.0f);
    // The third step shows f3 while still playing; the fourth reaches frame 4 of 4, which holds f3
    // and ends the run.
    const char* expected[] = {"f1", "f2", "f3", "f3"};
    for (const char* name : expected) {
        EXPECT_TRUE(player->IsPlaying());
        runtime.StepFrames(1, 1.0 / 30.0);
        EXPECT_EQ(sprite->GetSpriteName(), name);
    }
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->GetFrame(), 3);
}

TEST_F(SpriteFramePlayerTest, StopResetAndPlayAgainRestartsFromTheFirstFrame) {
    player->Play();
    runtime.StepFrames(2, 1.0 / 30.0);
    player->Stop();
    runtime.StepFrames(3, 1.0 / 30.0);
    EXPECT_EQ(sprite->GetSpriteName(), "f2");  // a stopped player holds its frame
    player->ResetToFirstFrame();
    EXPECT_EQ(sprite->GetSpriteName(), "f0");
    player->Play(30.0f);
    runtime.StepFrames(1, 1.0 / 30.0);
    EXPECT_EQ(sprite->GetSpriteName(), "f1");

    // Looping wraps; slow motion slows it.
    player->SetLooping(true);
    // Four steps on from frame 1 make frame 5, and 5 modulo 4 is 1 again.
    runtime.StepFrames(4, 1.0 / 30.0);
    EXPECT_EQ(sprite->GetSpriteName(), "f1");
    EXPECT_TRUE(player->IsPlaying());
    Time::SetTimeScale(0.5);
    // Two steps at half speed add one frame: 6 modulo 4 is 2.
    runtime.StepFrames(2, 1.0 / 30.0);
    EXPECT_EQ(sprite->GetSpriteName(), "f2");
    // The scale is set through a static call, so it is put back for the tests that follow.
    Time::SetTimeScale(1.0);
}

}  // namespace
}  // namespace engine
