// For window tests aboard the first ship: the windowed game opened on the ship's scene, keeping its
// data and the test's shots in a folder of the temp folder, so a shot can be looked at afterwards.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "app/WindowedGame.h"
#include "engine/platform/Application.h"

inline std::unique_ptr<WindowedGame> StartWindowedShipGame(const std::filesystem::path& folder, std::string* error) {
    std::filesystem::create_directories(folder);
    engine::Application::SetPersistentDataPath(folder / "data");
    WindowedGameSettings settings;
    settings.contentDir = VELTRANIX_CONTENT_DIR;
    settings.firstScene = "PlayerShipInterior";
    auto game = std::make_unique<WindowedGame>(settings);
    if (!game->Start(error)) return nullptr;
    return game;
}
