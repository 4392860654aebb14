// The shipped main menu driven end to end: the game's own scenes from "InitialLoad", headless, with
// the walkthrough input script of content/input, as `veltranix --input-script` runs it.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Application.h"
#include "engine/render/Mesh.h"
#include "game/interface/buttons/SliderBar.h"
#include "game/interface/localisation/MultiFontTextMesh.h"

namespace {

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

template <class T>
T* FindIncludingInactive(engine::Runtime& runtime) {
    std::vector<T*> found;
    runtime.FindObjectsOfType<T>(found, true);
    return found.empty() ? nullptr : found.front();
}

TEST(MainMenuWalkthroughTest, TouchAndGamepadPressThroughTheMainMenu) {
    const std::filesystem::path dataDir = std::filesystem::temp_directory_path() / "veltranix-walkthrough-test";
    std::filesystem::remove_all(dataDir);
    engine::Application::SetPersistentDataPath(dataDir);
    engine::InputScript script;
    ASSERT_EQ(script.Parse(ReadFile(std::filesystem::path(VELTRANIX_CONTENT_DIR) / "input/MainMenuWalkthrough.txt")),
              std::nullopt);

    engine::LogCapture log;
    engine::Runtime runtime;
    engine::InputSystem input(runtime, &script);
    engine::AudioLayer audio;
    engine::ContentLibrary content(VELTRANIX_CONTENT_DIR);
    runtime.SetContent(&content);
    runtime.LoadScene("InitialLoad");
    int frame = 0;
    bool titleDrawn = false;
    for (; frame < 900 && !runtime.IsQuitRequested(); ++frame) {
        runtime.Step(1.0 / 30);
        // The first page shows real text once the menu is up.
        if (!titleDrawn)
            if (engine::GameObject* title = runtime.FindGameObject("Title"))
                if (auto* mesh = title->GetComponent<MultiFontTextMesh>()) titleDrawn = mesh->GetDrawnCount() > 0;
    }

    std::vector<std::string> errors, flow;
    for (const engine::LogLine& line : log.GetLines()) {
        if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
        // The menu's own popups (a content load may show its loading popup before the menu is up).
        const bool menuPopup =
            line.message.rfind("[POPUP] ", 0) == 0 && line.message.find(": StandardPopup") != std::string::npos;
        if (line.message.rfind("[UI] ", 0) == 0 || menuPopup) flow.push_back(line.message);
    }
    EXPECT_TRUE(errors.empty()) << errors.front();
    EXPECT_EQ(flow, (std::vector<std::string>{"[UI] Screen: Holding", "[UI] Screen: Home", "[UI] Screen: Options",
                                              "[UI] Screen: Home", "[UI] Screen: Credits", "[UI] Screen: Home",
                                              "[POPUP] Shown: StandardPopup", "[UI] Popup answer: cancel",
                                              "[POPUP] Dismissed: StandardPopup", "[POPUP] Shown: StandardPopup",
                                              "[UI] Popup answer: confirm", "[POPUP] Dismissed: StandardPopup"}));
    EXPECT_TRUE(runtime.IsQuitRequested()) << "confirming the quit question ends the game";
    EXPECT_LT(frame, 900);
    EXPECT_TRUE(titleDrawn);

    // The touch drag moved the volume (the credits screen is a roll that scrolls itself).
    EXPECT_NEAR(audio.GetBusVolume("SFX"), std::pow(0.75f, 1.5f), 0.01f) << "eased by the volume setter";
    const SliderBar* slider = FindIncludingInactive<SliderBar>(runtime);
    ASSERT_NE(slider, nullptr);
    EXPECT_NEAR(slider->GetValue(), 0.75f, 0.01f);
    // The menu's sounds were posted as named events.
    const std::vector<std::string> sounds = audio.GetPostedEventNames();
    for (const char* name : {"UI_BUTTON_DOWN", "UI_BUTTON_CLICK", "UI_SLIDER_START", "UI_SLIDER_END", "UI_POPUP_OPEN",
                             "UI_POPUP_CLOSE", "UI_SCREEN_SHOW"})
        EXPECT_NE(std::find(sounds.begin(), sounds.end(), name), sounds.end()) << name;
}

}  // namespace
