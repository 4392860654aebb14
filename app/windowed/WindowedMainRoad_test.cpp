// The main road in a window, played by the headless road's own scripts on a fresh data folder:
// menu, slot screen, the first mission won by the weapons' soak run, its debriefing and the hub's
// briefing room after it; then a second game, as the road's second launch, takes Continue to the
// slot entry (its ship-and-crew picture and info text) and into the home base. Frames in the
// mission are stepped without drawing (the soak run's fight is minutes long); each step is shot
// and kept in the temp folder ("vx-windowed-main-road/") for a look.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

#include "app/MainRoadRun.h"
#include "app/MissionSoakRun.h"
#include "app/windowed/WindowedCampaignFixture.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/input/InputScript.h"
#include "engine/math/SharedRandom.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/window/Window.h"
#include "game/campaign/base/BattleStationArea.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/campaign/base/BattleStationNavigation.h"
#include "game/campaign/debriefing/DebriefingScreenController.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frontend/mainmenu/SaveSlotDisplay.h"
#include "game/frontend/mainmenu/SlotSelectScreen.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/screens/UIScreenManager.h"
#include "game/missions/end/MissionEndDetection.h"

namespace {

class WindowedMainRoad : public WindowedCampaignFixture {
protected:
    // The scripts tap pixels of the headless road's 1920 x 1080 screen: the window is made as big.
    static constexpr float c_scaleFor1920 = 1.5f;

    // A game of the road's launch `scriptName` on the data folder (kept from an earlier launch).
    void Launch(const std::string& scriptName) {
        game.reset();
        script = std::make_unique<engine::InputScript>();
        std::ifstream in(std::filesystem::path(VELTRANIX_CONTENT_DIR) / "input" / scriptName);
        std::ostringstream text;
        text << in.rdbuf();
        ASSERT_EQ(script->Parse(text.str()), std::nullopt) << scriptName;
        engine::Application::SetPersistentDataPath(folder / "data");
        WindowedGameSettings settings;
        settings.contentDir = VELTRANIX_CONTENT_DIR;
        settings.scale = c_scaleFor1920;
        settings.script = script.get();
        game = std::make_unique<WindowedGame>(settings);
        std::string error;
        ASSERT_TRUE(game->Start(&error)) << error;
        const engine::Vector2Int size = game->GetWindow().GetDrawableSize();
        if (size.x != 1920 || size.y != 1080)
            GTEST_SKIP() << "the window is " << size.x << " x " << size.y << ", not the scripts' 1920 x 1080";
        frame = 0;
        soak = MissionSoakRun();
    }
    void TearDown() override { game.reset(); }
    std::string SceneName() {
        engine::Scene* scene = game->GetRuntime().GetActiveScene();
        return scene ? scene->GetName() : std::string();
    }
    static bool Showing(const char* screen) {
        return UIScreenManager::Instance() && UIScreenManager::Instance()->IsScreenActive(screen);
    }
    // One frame of the road as the game's run plays it: the random draws seeded after the first,
    // the soak run looking at each. Only the shots draw the screen (a big window's frame is slow on
    // a software renderer); the pictures drawn into textures (the slot's photo, the menu's ship
    // portrait) are drawn each frame.
    void RoadFrame() {
        EXPECT_TRUE(game->Step(1.0 / 30));
        if (frame == 0) engine::SharedRandom::InitState(MainRoadRun::c_seed);
        soak.Update(game->GetRuntime());
        ++frame;
    }
    // Road frames until `done` or `limit` frames in all; whether it came.
    bool RoadUntil(const std::function<bool()>& done, int limit) {
        while (!done() && frame < limit) RoadFrame();
        return done();
    }
    static SaveSlotDisplay* Entry(int i) {
        engine::GameObject* screen = engine::GameObject::Find("SlotSelect");
        SlotSelectScreen* slots = screen ? screen->GetComponent<SlotSelectScreen>() : nullptr;
        return slots && i < static_cast<int>(slots->GetEntries().size()) ? slots->GetEntries()[i].Get() : nullptr;
    }

    std::unique_ptr<engine::InputScript> script;
    MissionSoakRun soak;
};

TEST_F(WindowedMainRoad, PlayWinsTheFirstMissionIntoTheBriefingRoomAndContinueShowsTheSlotsPicture) {
    VX_SKIP_UNLESS_WINDOW_TESTS();
    folder = engine::TestShotsFolder("vx-windowed-main-road");
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    ASSERT_NO_FATAL_FAILURE(Launch("MainRoad.txt"));
    if (IsSkipped()) return;
    const int limit = MainRoadRun::Launches().front().frames;

    ASSERT_TRUE(RoadUntil([] { return Showing("Home"); }, limit)) << "the main menu never showed";
    RoadUntil([] { return false; }, frame + 45);  // its show animation and the dressing's fade
    EXPECT_GT(Colours(Shoot("1_main_menu.png")), 4u);
    ASSERT_TRUE(RoadUntil([] { return Showing("SlotSelect"); }, limit)) << "Play never showed the slots";
    RoadUntil([] { return false; }, frame + 20);
    EXPECT_GT(Colours(Shoot("2_slot_screen.png")), 4u);

    ASSERT_TRUE(RoadUntil([&] { return SceneName() == "InGameMission"; }, limit)) << "no mission";
    ASSERT_TRUE(RoadUntil([&] { return soak.GetStage() == MissionSoakRun::Stage::Fighting; }, limit))
        << "the script's take-off never came";
    EXPECT_GT(Colours(Shoot("3_mission_take_off.png")), 4u);
    ASSERT_TRUE(
        RoadUntil([] { return MissionEndDetection::Instance() && MissionEndDetection::Instance()->IsEnding(); }, limit))
        << "the mission never ended";
    EXPECT_GT(Colours(Shoot("4_mission_won.png")), 4u);

    ASSERT_TRUE(RoadUntil([&] { return SceneName() == "InGameBase"; }, limit)) << "no home base after the mission";
    auto debriefing = [] {
        const BattleStationGameFlow* flow = BattleStationGameFlow::Instance();
        return flow ? flow->GetDebriefingScreen() : nullptr;
    };
    ASSERT_TRUE(RoadUntil([&] { return debriefing() && debriefing()->GetGameObject().IsActiveInHierarchy(); }, limit));
    RoadUntil([] { return false; }, frame + 150);  // its results count up
    EXPECT_GT(Colours(Shoot("5_debriefing.png")), 4u);
    ASSERT_TRUE(RoadUntil([&] { return debriefing() && debriefing()->IsFinished(); }, limit))
        << "the script's taps never finished the debriefing";
    ASSERT_TRUE(RoadUntil(
        [] { return BattleStationNavigation::Instance() && BattleStationNavigation::Instance()->GetCurrentArea(); },
        limit));
    EXPECT_EQ(BattleStationNavigation::Instance()->GetCurrentArea()->GetGameObject().GetName(), "Briefing");
    RoadUntil([] { return false; }, frame + 120);  // the room's briefing shows
    EXPECT_GT(Colours(Shoot("6_hub_briefing_room.png")), 4u);
    const std::filesystem::path photo = folder / "data" / "Veltranix_ShipAndCrewPhoto_0.png";
    EXPECT_TRUE(RoadUntil([&] { return std::filesystem::exists(photo); }, limit))
        << "the hub's save pictured ship and crew";

    // The second launch: a new game on the same folder.
    ASSERT_NO_FATAL_FAILURE(Launch("MainRoadContinue.txt"));
    const int continueLimit = MainRoadRun::Launches().back().frames;
    ASSERT_TRUE(RoadUntil([] { return Showing("SlotSelect"); }, continueLimit)) << "Continue never showed the slots";
    RoadUntil([] { return false; }, frame + 20);
    SaveSlotDisplay* entry = Entry(0);
    ASSERT_NE(entry, nullptr);
    engine::Renderer* picture = entry->GetPicture();
    ASSERT_NE(picture, nullptr);
    EXPECT_TRUE(picture->GetGameObject().IsActiveInHierarchy());
    const engine::Texture* shown = picture->GetMaterial()->GetMainTexture();
    EXPECT_NE(shown, nullptr);
    EXPECT_NE(shown, engine::ContentLibrary::Current()->Load<engine::Texture>("textures/ui/SaveSlotDefault.png"))
        << "the slot's own picture, not the default";
    const auto* info = dynamic_cast<const MultiFontTextMesh*>(entry->m_infoText.Get());
    ASSERT_NE(info, nullptr);
    EXPECT_FALSE(info->GetVertices().empty()) << "the slot's info text";
    EXPECT_GT(Colours(Shoot("7_continue_slot_entry.png")), 4u);
    ASSERT_TRUE(RoadUntil([&] { return SceneName() == "InGameBase"; }, continueLimit));
    ASSERT_TRUE(RoadUntil(
        [] { return BattleStationNavigation::Instance() && BattleStationNavigation::Instance()->GetCurrentArea(); },
        continueLimit));
    RoadUntil([] { return false; }, frame + 90);
    EXPECT_GT(Colours(Shoot("8_continue_home_base.png")), 4u);
}

}  // namespace
