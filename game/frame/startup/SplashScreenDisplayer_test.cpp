/*
 * Runs a whole splash sequence in a test runtime, stepping frames by hand, and checks what was
 * visible and what the loader said meanwhile. The fixture makes the loader, the version info and
 * named clips and textures; MakeSplash then wires a splash object to them by name, and RunSplash
 * steps until that object is gone, noting logos, the closing animation and the release mark on the
 * way. MakeSplash has to come before RunSplash, which uses the pointers it sets. The results are
 * gathered during the run because the splash and its children no longer exist afterwards.
 */
#include "game/frame/startup/SplashScreenDisplayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/model/AnimationClip.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/testing/TestFields.h"
#include "game/frame/startup/VersionInfo.h"

namespace {

class SplashScreenDisplayerTest : public ::testing::Test {
protected:
    // The loader and the version info are made before any splash, since creating the splash
    // already pauses the loader.
    SplashScreenDisplayerTest() {
        scene = runtime.CreateScene("InitialLoad");
        engine::GameObject* system = runtime.CreateGameObject("SystemPrefab", scene);
        loader = system->AddComponent<SystemLoader>();
        version = system->AddComponent<VersionInfo>();

        // The clip lengths enter the total time checked below: 0.2 s to show, 0.2 s to hide, 0.3 s
        // to close.
        show.SetName("SplashShow");
        show.SetLength(0.2f);
        hide.SetName("SplashHide");
        hide.SetLength(0.2f);
        hideAll.SetName("SplashHideAll");
        hideAll.SetLength(0.3f);
        Texture("Wide", 1024, 512);
        Texture("Square", 800, 800);
        Texture("Console", 500, 500);
        fields.Name("show", &show).Name("hide", &hide).Name("hideAll", &hideAll);
    }

    // Makes a texture that entries can refer to by name. Each one is held by its own pointer, so
    // the address given to the fields stays valid when the vector grows.
    void Texture(const std::string& name, int width, int height) {
        textures.push_back(std::make_unique<engine::Texture>());
        textures.back()->SetName(name);
        textures.back()->SetSize(width, height);
        fields.Name(name, textures.back().get());
    }

    // Builds the splash like a scene does: fields first, then creation.
    void MakeSplash(const std::string& buildFlags, const std::vector<nlohmann::json>& entries,
                    const std::vector<std::string>& doNotReleaseFlags = {}) {
        EXPECT_EQ(fields.Apply(*version, {{"m_doNotReleaseFlags", doNotReleaseFlags}}), "");
        // The build flags are the third line of the version text, separated by semicolons.
        version->InitFromText("13100\n0.1.0\n" + buildFlags);

        // The batch holds creation back until the fields are applied; without it the splash would
        // awake with no clips, logos or times.
        runtime.BeginCreationBatch();
        splashObject = runtime.CreateGameObject("SplashScreen", scene);
        player = splashObject->AddComponent<engine::ClipPlayer>();
        splash = splashObject->AddComponent<SplashScreenDisplayer>();
        logo = runtime.CreateGameObject("Logo", nullptr, splashObject)->AddComponent<engine::Renderer>();
        logo->SetSharedMaterial(&logoMaterial);
        doNotRelease = runtime.CreateGameObject("DoNotRelease", nullptr, splashObject);
        // Starts inactive, so finding it active later means that the run itself switched it on.
        doNotRelease->SetActive(false);
        // These names must be known before Apply, because the field values below refer to the
        // objects by them.
        fields.Name("player", player).Name("logo", logo).Name("doNotRelease", doNotRelease);
        EXPECT_EQ(fields.Apply(*splash, {{"m_showAnimation", "show"},
                                         {"m_hideAnimation", "hide"},
                                         {"m_hideAllAnimation", "hideAll"},
                                         {"m_animToPlay", "player"},
                                         {"m_logoRenderer", "logo"},
                                         {"m_texturesToShow", nlohmann::json(entries)},
                                         {"m_minTime", 0.5},
                                         {"m_betweenTime", 0.25},
                                         {"m_doNotReleaseObject", "doNotRelease"}}),
                  "");
        runtime.EndCreationBatch();
        // The handle reads as false once the object is destroyed, which the raw pointer cannot
        // tell.
        handle = splashObject;
    }

    // A null texture becomes a JSON null, which leaves the entry without a logo; leaving out the
    // flag makes an entry that every build shows.
    static nlohmann::json Entry(const char* texture, const char* flag = "") {
        return {{"m_texture", texture ? nlohmann::json(texture) : nlohmann::json(nullptr)},
                {"m_buildFlagRequired", flag}};
    }

    // Steps until the splash object is gone; answers the logos shown, in order, with their scale.
    std::vector<std::string> RunSplash(double dt = 0.05) {
        std::vector<std::string> shown;
        // The limit of 400 frames, 20 s at the default step, turns a splash that never ends into a
        // failed check instead of a hang.
        for (int frame = 0; frame < 400 && handle; ++frame) {
            runtime.Step(dt);
            // The splash may go away during this very step, and the player, logo and mark pointers
            // must not be touched after that.
            if (!handle) break;
            if (player->IsPlaying("SplashHideAll")) sawHideAll = true;
            if (doNotRelease->GetActiveSelf()) sawDoNotRelease = true;
            engine::Texture* current = logoMaterial.GetMainTexture();
            std::string name = current ? current->GetName() : "";
            // A logo stays up for many frames but is noted once: the last note, such as "Wide
            // 1024x512", already starts with the current name.
            if (!name.empty() && (shown.empty() || shown.back().rfind(name, 0) != 0)) {
                engine::Vector3 scale = logo->GetTransform().GetLocalScale();
                shown.push_back(name + " " + std::to_string(static_cast<int>(scale.x)) + "x" +
                                std::to_string(static_cast<int>(scale.y)));
            }
            // Counts frames on which the splash still exists and the loader is not complete.
            if (!loader->IsLoadComplete()) ++framesIncomplete;
        }
        return shown;
    }

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::Scene* scene = nullptr;
    SystemLoader* loader = nullptr;
    VersionInfo* version = nullptr;
    engine::AnimationClip show, hide, hideAll;
    std::vector<std::unique_ptr<engine::Texture>> textures;
    engine::Material logoMaterial;
    TestFields fields;
    engine::GameObject* splashObject = nullptr;
    engine::Handle<engine::GameObject> handle;
    // Set by MakeSplash and owned by the runtime; these pointers are good only while the handle
    // is.
    engine::ClipPlayer* player = nullptr;
    SplashScreenDisplayer* splash = nullptr;
    engine::Renderer* logo = nullptr;
    engine::GameObject* doNotRelease = nullptr;
    bool sawHideAll = false;
    bool sawDoNotRelease = false;
    int framesIncomplete = 0;
};

TEST_F(SplashScreenDisplayerTest, ShowsTheLogosTheBuildQualifiesForInOrder) {
    MakeSplash("DESKTOP;HEADLESS", {Entry("Wide"), Entry("Console", "CONSOLE"), Entry("Square", "DESKTOP")});
    // Logged before the first frame is stepped, so the pause comes with the splash's creation.
    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Pause: True"));
    double started = engine::Time::RealtimeSinceStartup();
    std::vector<std::string> shown = RunSplash();
    // Console is left out because the build lacks its flag. The width is always 1024: Wide is 2:1
    // and gets height 512, while the 800x800 Square is scaled up to 1024.
    EXPECT_EQ(shown, (std::vector<std::string>{"Wide 1024x512", "Square 1024x1024"}));
    EXPECT_TRUE(sawHideAll);
    EXPECT_FALSE(handle);

    // Two logos of 0.2 + 0.5 + 0.2 + 0.25 s, then 0.3 s of closing, each wait rounding up to a frame.
    double took = engine::Time::RealtimeSinceStartup() - started;
    // 2 x 1.15 s + 0.3 s = 2.6 s; the tiny margin absorbs floating-point error in the summed
    // steps.
    EXPECT_GE(took, 2.6 - 1e-9);
    // Four waits for each of two logos and one for the closing make nine, each up to a frame late;
    // ten frames leave one to spare.
    EXPECT_LE(took, 2.6 + 10 * 0.05);
    // 2.6 s at 0.05 s a frame is 52 frames, so the loader was held back for practically the whole
    // splash.
    EXPECT_GE(framesIncomplete, 50);
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_FALSE(loader->IsPaused());
    EXPECT_TRUE(log.Contains("[SYSTEM LOADER] Pause: False"));
    EXPECT_FALSE(sawDoNotRelease);
}

TEST_F(SplashScreenDisplayerTest, WithEveryLogoFilteredOutOnlyTheClosingAnimationPlays) {
    MakeSplash("DESKTOP", {Entry("Wide", "CONSOLE"), Entry("Square", "DEMO")});
    std::vector<std::string> shown = RunSplash();
    EXPECT_TRUE(shown.empty());
    // The material never received a texture, so not even a single frame showed a logo.
    EXPECT_EQ(logoMaterial.GetMainTexture(), nullptr);
    EXPECT_TRUE(sawHideAll);
    EXPECT_FALSE(handle);
    EXPECT_TRUE(loader->IsLoadComplete());
    EXPECT_FALSE(loader->IsPaused());
}

TEST_F(SplashScreenDisplayerTest, AnEntryWithoutATextureIsPassedOver) {
    MakeSplash("DESKTOP", {Entry(nullptr), Entry("Square")});
    EXPECT_EQ(RunSplash(), (std::vector<std::string>{"Square 1024x1024"}));
    EXPECT_FALSE(handle);
}

TEST_F(SplashScreenDisplayerTest, AnUnreleasableBuildShowsItsMark) {
    // The same flag is in the build and in the list of flags that forbid a release, which is what
    // brings up the mark.
    MakeSplash("DESKTOP;DEVELOPMENT_ONLY", {Entry("Wide")}, {"DEVELOPMENT_ONLY"});
    RunSplash();
    EXPECT_TRUE(sawDoNotRelease);
    EXPECT_FALSE(handle);
}

TEST_F(SplashScreenDisplayerTest, TheSplashSurvivesASceneChange) {
    MakeSplash("DESKTOP", {Entry("Wide")});
    runtime.Step(0.05);
    // The splash was created in InitialLoad, so one frame is enough for it to have moved to the
    // scene that outlives loads.
    EXPECT_EQ(splashObject->GetScene(), &runtime.GetDontDestroyOnLoadScene());
    EXPECT_FALSE(loader->IsLoadComplete());
}

}  // namespace
