/*
 * Checks both ways an audio source receives its clip: from a bundle's file pack during Start, and
 * from a downloadable pack when the manager announces it. Each test puts sources in the fixture,
 * registers them under names, fills the loaders' fields from JSON that refers to those names, then
 * steps the runtime and looks at the clips. Sources that must stay empty run beside one that must
 * be filled, so a loader that ignored its conditions would show.
 */
#include "game/frame/content/LoadAudioFromAssetBundle.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioClipSource.h"
#include "game/frame/content/AssetBundle.h"
#include "game/frame/content/AssetBundleManager.h"
#include "game/frame/testing/ContentDeliveryTestContent.h"
#include "game/frame/content/DLCManager.h"
#include "game/frame/content/LoadAudioFromDLC.h"
#include "game/frame/testing/TestFields.h"

namespace {

class LoadAudioTest : public ::testing::Test {
protected:
    engine::AudioClipSource* Source(const std::string& name) {
        return fixture.Object(name)->AddComponent<engine::AudioClipSource>();
    }
    ContentDeliveryTestContent fixture;
    TestFields fields;
};

TEST_F(LoadAudioTest, TheClipComesFromTheBundlesFilePackAtStartWhenSwitchedOn) {
    auto* bundles = fixture.Object("AssetBundleManager")->AddComponent<AssetBundleManager>();
    bundles->AddAssetBundle("bundle_audio",
                            AssetBundle::LoadFromFile(ContentDeliveryTestContent::Streaming() / "bundle_audio"));
    engine::AudioClipSource* on = Source("On");
    engine::AudioClipSource* off = Source("Off");
    engine::AudioClipSource* missing = Source("Missing");
    fields.Name("on", on).Name("off", off).Name("missing", missing);
    const nlohmann::json common = {{"m_assetBundle", "bundle_audio"}, {"m_clipNameAutoSet", "Chime"}};
    auto make = [&](const char* source, bool use, const char* clip) {
        // Works on a copy, so the shared fields stay as they were for the next loader; the clip
        // name in the copy is then overwritten by the argument.
        nlohmann::json f = common;
        f["m_sourceAutoset"] = source;
        f["m_autoSetUseABPath"] = use;
        f["m_clipNameAutoSet"] = clip;
        EXPECT_EQ(fields.Apply(*fixture.Object("Loader")->AddComponent<LoadAudioFromAssetBundle>(), f), "");
    };
    make("on", true, "Chime");
    make("off", false, "Chime");
    // The bundle and its pack are found here and just the clip name fails, which leads to the
    // warning checked at the end.
    make("missing", true, "Gong");
    // A single step is enough, because the bundle was added beforehand and Start does the whole
    // lookup in one go.
    fixture.runtime.Step(1.0 / 30);
    ASSERT_NE(on->GetClip(), nullptr);
    EXPECT_EQ(on->GetClip()->GetEventName(), "Play_UI_Chime");
    EXPECT_EQ(off->GetClip(), nullptr);
    EXPECT_EQ(missing->GetClip(), nullptr);
    EXPECT_TRUE(
        fixture.log.Contains(engine::LogLevel::Warning, "No clip Gong in the file pack of bundle bundle_audio"));
}

TEST_F(LoadAudioTest, TheClipOfAPackArrivesWhenThatPackIsLoaded) {
    // The manager has to exist before the loaders, since their Awake subscribes only when it gets
    // one.
    auto* dlc = fixture.Object("DLCManager")->AddComponent<DLCManager>();
    engine::AudioClipSource* horn = Source("Horn");
    engine::AudioClipSource* other = Source("Other");
    fields.Name("horn", horn).Name("other", other);
    EXPECT_EQ(fields.Apply(*fixture.Object("A")->AddComponent<LoadAudioFromDLC>(),
                           {{"m_dlcAssetBundle", "dlc_audio"}, {"m_clipName", "Horn"}, {"m_source", "horn"}}),
              "");
    // Asks for the same clip name as the first loader but from another pack, so the comparison of
    // pack names is what keeps this source empty.
    EXPECT_EQ(fields.Apply(*fixture.Object("B")->AddComponent<LoadAudioFromDLC>(),
                           {{"m_dlcAssetBundle", "dlc_three"}, {"m_clipName", "Horn"}, {"m_source", "other"}}),
              "");
    dlc->SetSearchForDLCPacks({"dlc_audio"});
    // Loading may take several frames. The loop ends as soon as the clip arrives and gives up
    // after 60 frames, two seconds of game time.
    for (int frame = 0; frame < 60 && !horn->GetClip(); ++frame) fixture.runtime.Step(1.0 / 30);
    ASSERT_NE(horn->GetClip(), nullptr);
    EXPECT_EQ(horn->GetClip()->GetEventName(), "Play_DLC_Horn");
    EXPECT_EQ(other->GetClip(), nullptr) << "another pack's clip";
}

}  // namespace
