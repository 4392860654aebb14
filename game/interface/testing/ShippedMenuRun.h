// Test support: one run of the game from its start-up scene with the shipped content, headless, up
// to the main menu, with scripted input; a run per object, so a test can restart the game.
#pragma once

#include <string>

#include "engine/audio/AudioLayer.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/screens/UIScreenManager.h"

struct ShippedMenuRun {
    engine::Runtime runtime;
    engine::InputScript script;
    engine::InputSystem input{runtime, &script};
    engine::AudioLayer audio;
    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};

    ShippedMenuRun() {
        runtime.SetContent(&content);
        runtime.LoadScene("InitialLoad");
    }
    ~ShippedMenuRun() { runtime.SendApplicationQuit(); }
    ShippedMenuRun(const ShippedMenuRun&) = delete;
    ShippedMenuRun& operator=(const ShippedMenuRun&) = delete;

    void Frames(int n) {
        for (int i = 0; i < n; ++i) runtime.Step(1.0 / 30);
    }
    // False when the first page with the system data loaded is not up within 30 s.
    bool ReachMenu() {
        for (int frame = 0; frame < 900; ++frame) {
            Frames(1);
            const UIScreenManager* screens = UIScreenManager::InstanceDontFetch();
            if (screens && screens->IsScreenActive("Home") && SaveTypeAccess::CurrentSystemData(true)) return true;
        }
        return false;
    }
    // The page of that name, once its show animation has played.
    void Show(const std::string& screen) {
        UIScreenManager::Instance()->ShowScreen(screen);
        Frames(30);
    }
};
