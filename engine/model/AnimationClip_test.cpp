/*
 * Tests clips in two ways: the shipped rig clips are loaded from the content folder of the source
 * tree, and a deliberately broken clip is built in memory and passed through OnLoaded. Both
 * capture the log, since OnLoaded reports its repairs only there.
 */
#include "engine/model/AnimationClip.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

TEST(AnimationClipContent, TheShippedRigClipsLoadWithSoundTracksOfTheirNodes) {
    struct Case {
        const char* clip;
        const char* node;
    };
    const Case cases[] = {
        {"TakeOff", "ShipTrackingNode"},
        {"Landing", "ShipTrackingNode"},
        {"HyperjumpDeparture", "ShipTrackingNode"},
        {"HyperjumpArrival", "ShipTrackingNode"},
        {"NonPlayerHyperjumpDeparture", "ShipTrackingNode"},
        {"NonPlayerHyperjumpArrival", "ShipTrackingNode"},
        {"Docking", "DockingNode"},
        {"SkyboxEnterHyperspace", "Skybox"},
        {"SkyboxExitHyperspace", "Skybox"},
    };
    Runtime runtime;
    // Starts before any clip loads, so errors logged during loading are counted.
    LogCapture log;
    ContentLibrary library(std::filesystem::path(VELTRANIX_SOURCE_DIR) / "content");
    for (const Case& c : cases) {
        // Adds the clip's name to any failure inside the loop.
        SCOPED_TRACE(c.clip);
        const AnimationClip* clip = library.Load<AnimationClip>(std::string("animation/clips/") + c.clip + ".json");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->GetName(), c.clip);
        EXPECT_GT(clip->GetLength(), 0.0f);
        EXPECT_FALSE(clip->IsLooping());
        ASSERT_FALSE(clip->GetChannels().empty());
        for (const AnimationChannel& channel : clip->GetChannels()) {
            EXPECT_EQ(channel.m_bone, c.node);
            // An assertion that stops the test, because front() and back() below need a key to
            // read.
            ASSERT_GE(channel.m_times.size(), 2u);
            EXPECT_EQ(channel.m_times.size(), channel.m_values.size());
            EXPECT_EQ(channel.m_times.front(), 0.0f);
            EXPECT_EQ(channel.m_times.back(), clip->GetLength());  // the pose holds exactly when it ends
        }
    }
    // Without this, a track that OnLoaded had cut could still pass the checks above.
    EXPECT_EQ(log.Count(LogLevel::Error), 0u) << ::testing::PrintToString(log.Messages());
}

TEST(AnimationClipContent, BrokenTracksAreCutToTheirSoundKeysWithAnError) {
    LogCapture log;
    AnimationClip clip;
    clip.SetName("Broken");
    AnimationChannel uneven;
    uneven.m_bone = "A";
    // Three times for two values: the key at 2 has no value and is dropped.
    uneven.m_times = {0, 1, 2};
    uneven.m_values = {{0, 0, 0, 0}, {1, 0, 0, 0}};
    AnimationChannel backwards;
    backwards.m_bone = "B";
    backwards.m_path = AnimationPath::Rotation;
    // The second 1 does not rise, so it and the 0.5 after it go. The two rotations that stay have
    // lengths 2 and 3, to show that they are normalized.
    backwards.m_times = {0, 1, 1, 0.5f};
    backwards.m_values = {{0, 0, 0, 2}, {0, 3, 0, 0}, {0, 0, 0, 1}, {0, 0, 0, 1}};
    clip.AddChannel(uneven);
    clip.AddChannel(backwards);
    // AddChannel checks nothing, so the repairs happen here.
    clip.OnLoaded();

    const AnimationChannel& a = clip.GetChannels()[0];
    EXPECT_EQ(a.m_times.size(), 2u);
    EXPECT_EQ(a.m_values.size(), 2u);
    const AnimationChannel& b = clip.GetChannels()[1];
    EXPECT_EQ(b.m_times, (std::vector<float>{0, 1}));
    EXPECT_EQ(b.m_values[0], (Vector4{0, 0, 0, 1}));  // rotations made unit
    EXPECT_EQ(b.m_values[1], (Vector4{0, 1, 0, 0}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animation clip \"Broken\", track of \"A\""));
    // Key numbers in the message count from 0, so key 2 is the repeated 1.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Animation clip \"Broken\", track of \"B\": key 2"));
}

}  // namespace
}  // namespace engine
