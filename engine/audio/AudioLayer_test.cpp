#include "engine/audio/AudioLayer.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace engine {
namespace {

TEST(AudioLayerTest, RecordsEventsParametersAndBusVolumes) {
    Runtime runtime;
    GameObject* object = runtime.CreateGameObject("Ship", runtime.CreateScene("S"));
    Audio::PostEvent("NOBODY_HEARS_THIS");  // no layer yet
    {
        AudioLayer audio;
        EXPECT_EQ(AudioLayer::Current(), &audio);
        runtime.Step(1.0 / 30);
        Audio::PostEvent("FIRE_START", object);
        Audio::PostEvent("PAUSE_START");
        ASSERT_EQ(audio.GetPostedEvents().size(), 2u);
        EXPECT_EQ(audio.GetPostedEvents()[0].objectName, "Ship");
        EXPECT_EQ(audio.GetPostedEvents()[0].objectId, object->GetInstanceID());
        EXPECT_EQ(audio.GetPostedEvents()[0].frame, 1);
        EXPECT_EQ(audio.GetPostedEvents()[1].objectId, 0);
        EXPECT_EQ(audio.GetPostedEventNames(), (std::vector<std::string>{"FIRE_START", "PAUSE_START"}));

        EXPECT_FALSE(audio.HasGlobalParameter("TIME_SCALE"));
        EXPECT_EQ(audio.GetGlobalParameter("TIME_SCALE", 7.0f), 7.0f);
        Audio::SetGlobalParameter("TIME_SCALE", 0.5f);
        EXPECT_EQ(audio.GetGlobalParameter("TIME_SCALE"), 0.5f);

        EXPECT_EQ(audio.GetBusVolume("SFX"), 1.0f);
        audio.SetBusVolume("SFX", 0.25f);
        EXPECT_EQ(audio.GetBusVolume("SFX"), 0.25f);
    }
    EXPECT_EQ(AudioLayer::Current(), nullptr);
}

}  // namespace
}  // namespace engine
