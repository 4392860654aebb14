// For window tests of the default test mission: a windowed game started on it, with its data in a
// folder of the test shots (kept there for a look), frames stepped at 1/30 s, the crew member
// without a starting station once the crew is aboard, screenshots read back, clicks at ship points.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "app/MissionRequest.h"
#include "app/WindowedGame.h"
#include "app/windowed/WindowedTestMouse.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/ship/navigation/PositionConverter.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/crewdata/CrewMemberRoleData.h"

class WindowedMissionFixture : public ::testing::Test {
protected:
    // Call from SetUp, after VX_SKIP_UNLESS_WINDOW_TESTS(). With a file name, the mix goes into
    // that WAV file of the folder; `mission` and `seed` name another mission than the default.
    void StartMission(const std::string& folderName, const std::string& audioFileName = "",
                      const std::string& mission = "", int seed = 0) {
        folder = engine::TestShotsFolder(folderName);
        std::filesystem::create_directories(folder);
        engine::Application::SetPersistentDataPath(folder / "data");
        WindowedGameSettings settings;
        settings.contentDir = VELTRANIX_CONTENT_DIR;
        if (!audioFileName.empty()) settings.audioFile = folder / audioFileName;
        game = std::make_unique<WindowedGame>(settings);
        std::string error;
        ASSERT_TRUE(game->Start(&error)) << error;
        Frames(1);
        ASSERT_EQ(RequestMission(*engine::ContentLibrary::Current(), mission, seed), std::nullopt);
    }
    // n frames of 1/30 s; only the last is drawn and shown (software drawing is most of a window
    // test's time, and the tests look at the frame they stop on).
    void Frames(int n) {
        if (n <= 0) return;
        Pass(n - 1);
        ASSERT_TRUE(game->Frame(1.0 / 30));
        game->Present();
    }
    // n frames played without drawing.
    void Pass(int n) {
        for (int i = 0; i < n; ++i) ASSERT_TRUE(game->Step(1.0 / 30));
    }
    // Frames until the loading screen has faded out over the mission (at most ten seconds).
    void WaitForLoadingScreen() {
        for (int i = 0; i < 300 && LoadingIndicator::Instance() &&
                        (LoadingIndicator::Instance()->IsLoading() || LoadingIndicator::Instance()->IsFading());
             ++i)
            Pass(1);
    }
    // The mission starts landed: the take-off the pilot's panel asks for, played to its end. The
    // home station comes with the start area, so the mission must have loaded first.
    void TakeOff() {
        WaitForLoadingScreen();
        auto* flight = game->GetRuntime().FindObjectOfType<PlayerShipMotionControl>();
        ASSERT_NE(flight, nullptr);
        flight->StartTakeOff();
        for (int i = 0; i < 30 * 10 && flight->GetCurrentState() != CurrentShipState::NormalFlight; ++i) Pass(1);
        ASSERT_EQ(flight->GetCurrentState(), CurrentShipState::NormalFlight);
        Frames(1);
    }
    // The crew member without a starting station, once the crew is aboard.
    CharacterAvatar* WaitForCrew(int frames) {
        for (int i = 0; i < frames; ++i) {
            Pass(1);
            const CrewSpawner* crew = game->GetRuntime().FindObjectOfType<CrewSpawner>();
            if (!crew) continue;
            for (const auto& avatar : crew->GetSpawnedCrew())
                if (avatar && avatar->GetCrewMemberData()->GetRolePrimary()->GetRoleType() == "CrewRole_Combat")
                    return avatar.Get();
        }
        return nullptr;
    }
    // The crew member seated at a station of type T once the crew has come aboard and sat down and
    // the loading screen has gone; null when nobody sits there.
    template <class T>
    CharacterAvatar* SeatedCrewMemberAt() {
        if (!WaitForCrew(900)) return nullptr;
        Frames(90);
        WaitForLoadingScreen();
        const CrewSpawner* crew = game->GetRuntime().FindObjectOfType<CrewSpawner>();
        for (const auto& member : crew->GetSpawnedCrew())
            if (member && dynamic_cast<const T*>(member->GetInMissionController()->GetCurrentStationFullySeated()))
                return member.Get();
        return nullptr;
    }
    std::optional<engine::PngImage> Shot(const std::string& name) {
        EXPECT_TRUE(game->Frame(1.0 / 30));
        std::string error;
        EXPECT_TRUE(game->WriteScreenshot(folder / name, &error)) << error;
        game->Present();
        return engine::PngImage::Load(folder / name, &error);
    }
    // Screen pixels (from the bottom left) of a world point.
    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::GetMain()->WorldToScreenPoint(world);
        return {s.x, s.y};
    }
    // The ship flies: a point of the ship (in its own axes) where it is now, and back.
    static engine::Vector3 WorldOfShip(engine::Vector3 local) {
        const engine::Transform* hull = PositionConverter::GetCurrentShip();
        return hull ? hull->TransformPoint(local) : local;
    }
    static engine::Vector3 ShipOfWorld(engine::Vector3 world) {
        const engine::Transform* hull = PositionConverter::GetCurrentShip();
        return hull ? hull->InverseTransformPoint(world) : world;
    }
    static engine::Vector2 ShipScreenOf(engine::Vector3 local) { return ScreenOf(WorldOfShip(local)); }
    struct Rgb {
        int r, g, b;
        int Sum() const { return r + g + b; }
    };
    // The colour of a shot at screen pixels (from the bottom left), clamped into the picture.
    static Rgb At(const engine::PngImage& png, engine::Vector2 screen) {
        const int x = std::clamp(static_cast<int>(screen.x), 0, png.GetWidth() - 1);
        const int y = std::clamp(png.GetHeight() - 1 - static_cast<int>(screen.y), 0, png.GetHeight() - 1);
        const auto& p = png.GetPixels();
        const size_t i = (static_cast<size_t>(y) * png.GetWidth() + x) * 4;
        return {p[i], p[i + 1], p[i + 2]};
    }
    // Pixels of a rectangle (half-sizes rx, ry) around a screen point (from the bottom left) whose
    // colour differs by more than `threshold`, summed over red, green and blue, between two shots.
    static int ChangedAround(const engine::PngImage& a, const engine::PngImage& b, engine::Vector2 at, int rx, int ry,
                             int threshold = 90) {
        int n = 0;
        for (int y = int(at.y) - ry; y < int(at.y) + ry; ++y)
            for (int x = int(at.x) - rx; x < int(at.x) + rx; ++x) {
                if (x < 0 || y < 0 || x >= a.GetWidth() || y >= a.GetHeight()) continue;
                const auto pa = a.GetPixel(x, a.GetHeight() - 1 - y);
                const auto pb = b.GetPixel(x, b.GetHeight() - 1 - y);
                int d = 0;
                for (int c = 0; c < 3; ++c) d += std::abs(int(pa[c]) - int(pb[c]));
                if (d > threshold) ++n;
            }
        return n;
    }
    // Z pressed and let go, as the keyboard reaches the window.
    void PressZ() {
        for (const bool down : {true, false}) {
            SDL_Event key{};
            key.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            key.key.windowID = game->GetWindow().GetId();
            key.key.state = down ? SDL_PRESSED : SDL_RELEASED;
            key.key.keysym.sym = SDLK_z;
            key.key.keysym.scancode = SDL_SCANCODE_Z;
            ASSERT_EQ(SDL_PushEvent(&key), 1);
            Frames(2);
        }
    }
    void Click(engine::Vector2 at, bool down) { ASSERT_TRUE(PushLeftMouseButton(*game, at, down)); }
    void ClickAt(engine::Vector2 at) {
        Click(at, true);
        Frames(2);
        Click(at, false);
        Frames(2);
    }

    std::filesystem::path folder;
    std::unique_ptr<WindowedGame> game;
};
