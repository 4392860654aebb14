// The outpost run in a window: landed at the outpost, the team goes in and the away camera,
// framing the whole outpost, shows them standing on the dock's deck tiles, the vault behind its
// locked door under fog; two members on the store's plates open it and its fog lifts; after the
// return the ship's interior is on screen again.
// With the power back, a member at the security desk hacks the vault lock from the desk's panel;
// a shot barrel sets its neighbour off.
// The hall's floor spells the vault lock's code; its tripwire turns the hall red; the vault's
// self-destruct shows its countdown on the alert strip, and the corridor's purge turns it cold.
// The shots stay in the temp folder ("vx-windowed-awayteam").
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "app/windowed/WindowedAwayMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/awayteam/AwayTeamLevel.h"
#include "game/awayteam/AwayTeamForcedReturnTimer.h"
#include "game/awayteam/AwayTeamLightingGroup.h"
#include "game/awayteam/AwayTeamManager.h"
#include "game/awayteam/AwayTeamEnvironmentalControl.h"
#include "game/awayteam/inputs/AwayTeamFloorCodeDisplay.h"
#include "game/awayteam/AwayTeamRoomArea.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/awayteam/objects/AwayTeamExplosiveBarrel.h"
#include "game/awayteam/objects/AwayTeamStation.h"
#include "game/awayteam/objects/AwayTeamStationHackable.h"
#include "game/awayteam/objects/StationPanelAwayTeamStationHackDisplay.h"
#include "game/control/hub/ContextControl.h"
#include "game/frame/core/DamageInformation.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frontend/camera/AwayTeamCameraController.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/stations/LandableStation.h"
#include "game/missions/stations/LandingNavigationObject.h"
#include "game/ship/stations/Station.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

class WindowedAwayTeam : public WindowedAwayMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-awayteam", "", "C02_M05", 1);
    }
    engine::Vector2 LevelScreenOf(const engine::Camera& camera, engine::Vector3 world) {
        const engine::Vector3 s = camera.WorldToScreenPoint(world);
        return {s.x, s.y};
    }
};

TEST_F(WindowedAwayTeam, TheTeamStandsOnTheOutpostsDeckAndTheShipReturnsAfter) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NO_FATAL_FAILURE(LandAndGather());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    ASSERT_EQ(manager->GetCurrentTeamSelection().size(), 3u);
    // The docking panel shows the briefing and a crew card per place.
    ASSERT_TRUE(Shot("docking_panel.png"));
    manager->GoToAwayTeamMission(false);
    ASSERT_TRUE(FramesUntil([] { return AwayTeamManager::IsAwayTeamMode(); }, 150));
    // The away camera frames the whole outpost, as a scripted framing would, so the vault is in view.
    auto* awayCamera = Runtime().FindObjectOfType<AwayTeamCameraController>();
    ASSERT_NE(awayCamera, nullptr);
    std::vector<engine::Handle<engine::Transform>> rooms;
    for (const auto& room : manager->GetRoomAreas())
        if (room) rooms.emplace_back(&room->GetTransform());
    awayCamera->SetOverride(rooms, 4.0f);
    Frames(40);  // the dock's fog has faded

    std::vector<engine::Camera*> cameras;
    Runtime().FindObjectsOfType(cameras);
    engine::Handle<engine::Camera> levelCamera;
    for (engine::Camera* c : cameras)
        if (c->GetGameObject().GetName() == "LevelCamera") levelCamera = c;
    ASSERT_TRUE(levelCamera);
    const engine::CameraBrain* brain = levelCamera->GetGameObject().GetComponent<engine::CameraBrain>();
    ASSERT_NE(brain, nullptr);
    ASSERT_TRUE(FramesUntil([&] { return !brain->IsBlending(); }, 300)) << "the view has settled";
    const std::optional<engine::PngImage> away = Shot("away_level.png");
    ASSERT_TRUE(away);
    // The dock's bare deck, away from the team, is the deck tile's grey; each member stands out of it.
    const Rgb deck = At(*away, LevelScreenOf(*levelCamera.Get(), {-2.5f, 0, 2.5f}));
    EXPECT_GT(deck.Sum(), 120) << "the deck is lit";
    EXPECT_LT(std::abs(deck.r - deck.g) + std::abs(deck.g - deck.b), 40) << "and grey";
    const Rgb wall = At(*away, LevelScreenOf(*levelCamera.Get(), {-4.0f, 3.0f, 0.0f}));
    EXPECT_NE(wall.Sum(), deck.Sum()) << "the wall's top differs from the deck";
    for (const auto& member : manager->GetCurrentTeamSelection()) {
        const engine::Vector3 head = member->GetTransform().GetPosition() + engine::Vector3{0, 1.7f, 0};
        const Rgb seen = At(*away, LevelScreenOf(*levelCamera.Get(), head));
        EXPECT_GT(std::abs(seen.Sum() - deck.Sum()), 30) << "a member on the deck";
    }
    const engine::Vector3 vault{17.0f, 0.0f, 13.0f};
    EXPECT_LT(At(*away, LevelScreenOf(*levelCamera.Get(), vault)).Sum(), deck.Sum() / 3) << "the vault is fogged";

    // Two members on the store's plates: the vault's door opens and its fog lifts.
    engine::GameObject* level = manager->GetLevel() ? &manager->GetLevel()->GetGameObject() : nullptr;
    ASSERT_NE(level, nullptr);
    const char* plates[] = {"Plates/PlateWest", "Plates/PlateEast"};
    for (int i = 0; i < 2; ++i) {
        CharacterAvatar* member = manager->GetCurrentTeamSelection()[i].Get();
        member->GetInstructionRunner()->TotalBreakingReset();
        member->GetMovementController()->WarpToPosition(level->GetTransform().Find(plates[i])->GetPosition(),
                                                        engine::Quaternion::Identity);
    }
    Frames(60);
    const std::optional<engine::PngImage> held = Shot("plates_held.png");
    ASSERT_TRUE(held);
    const Rgb vaultDeck = At(*held, LevelScreenOf(*levelCamera.Get(), vault));
    EXPECT_GT(vaultDeck.Sum(), 120) << "the vault's deck shows through the open door";

    manager->ReturnToShip();
    Frames(60);
    const std::optional<engine::PngImage> back = Shot("back_aboard.png");
    ASSERT_TRUE(back);
    EXPECT_GT(ChangedAround(*away, *back, {960, 540}, 400, 300), 5000) << "the ship replaced the level";
    ShipSystems* ship = PositionConverter::GetShipSystems();
    ASSERT_NE(ship, nullptr);
    EXPECT_TRUE(ship->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(WindowedAwayTeam, TheDesksPanelHacksTheVaultLockAndAShotBarrelSetsItsNeighbourOff) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NO_FATAL_FAILURE(LandAndGather());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    ASSERT_EQ(manager->GetCurrentTeamSelection().size(), 3u);
    manager->GoToAwayTeamMission(false);
    ASSERT_TRUE(FramesUntil([] { return AwayTeamManager::IsAwayTeamMode(); }, 150));
    Frames(40);
    std::vector<engine::Camera*> cameras;
    Runtime().FindObjectsOfType(cameras);
    engine::Handle<engine::Camera> levelCamera;
    for (engine::Camera* c : cameras)
        if (c->GetGameObject().GetName() == "LevelCamera") levelCamera = c;
    ASSERT_TRUE(levelCamera);
    engine::GameObject* level = &manager->GetLevel()->GetGameObject();
    auto find = [&](const char* path) { return &level->GetTransform().Find(path)->GetGameObject(); };

    // The relay's power reaches the desk; the second member sits there and is selected.
    find("Mechanisms/PowerRestored")->GetComponent<AwayTeamMechanism>()->DoSwitchOn();
    auto* desk = find("Stations/SecurityDesk")->GetComponent<AwayTeamStation>();
    auto* console = find("Stations/SecurityDesk/VaultLock")->GetComponent<AwayTeamStationHackable>();
    ASSERT_TRUE(desk && console && desk->IsStationActive());
    CharacterAvatar* hacker = manager->GetCurrentTeamSelection()[1].Get();
    AwayTeamManager::WarpToAndInteractWithStation(*hacker, *desk);
    ASSERT_TRUE(FramesUntil([&] { return desk->GetOccupiedBy() == hacker; }, 300));
    ContextControl::Instance()->SelectCrewCharacter(hacker);
    Frames(20);
    const std::optional<engine::PngImage> seated = Shot("desk_panel.png");
    ASSERT_TRUE(seated);
    StationPanelAwayTeamStationHackDisplay* view = nullptr;
    std::vector<StationPanelAwayTeamStationHackDisplay*> views;
    Runtime().FindObjectsOfType(views);
    for (StationPanelAwayTeamStationHackDisplay* v : views)
        if (v->GetGameObject().IsActiveInHierarchy()) view = v;
    ASSERT_NE(view, nullptr);
    view->m_hackInitButton->DoOnClick();
    ASSERT_TRUE(FramesUntil(
        [&] { return console->GetHackStatus() == AwayTeamStationHackable::CurrentHackStatus::Entering; }, 30 * 10));
    view->m_hackInputButtons[0]->DoOnClick();
    view->m_hackInputButtons[1]->DoOnClick();
    Frames(10);
    const std::optional<engine::PngImage> keyed = Shot("hack_keying.png");
    ASSERT_TRUE(keyed);
    EXPECT_GT(ChangedAround(*seated, *keyed, {960, 540}, 960, 540), 2000) << "the panel moved on to the keypad";

    // A shot into the store's first barrel: it goes off, and its blast the second.
    auto* first = find("Barrels/BarrelA")->GetComponent<AwayTeamExplosiveBarrel>();
    auto* second = find("Barrels/BarrelB")->GetComponent<AwayTeamExplosiveBarrel>();
    ASSERT_TRUE(first && second);
    const engine::Vector3 secondAt = second->GetTransform().GetPosition() + engine::Vector3{0, 0.6f, 0};
    const std::optional<engine::PngImage> intact = Shot("barrels_intact.png");
    ASSERT_TRUE(intact);
    DamageInformation shot;
    first->DoDamage(shot, 10.0f, {}, {}, true);
    ASSERT_TRUE(FramesUntil([&] { return second->HasExploded(); }, 90));
    Frames(2);
    const std::optional<engine::PngImage> chain = Shot("barrel_chain.png");
    ASSERT_TRUE(chain);
    const engine::Vector2 at = LevelScreenOf(*levelCamera.Get(), secondAt);
    EXPECT_GT(ChangedAround(*intact, *chain, at, 60, 60), 300) << "the second barrel's blast and wreck";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(WindowedAwayTeam, TheHallSpellsTheCodeTurnsRedOnItsTripwireAndTheCountdownAndPurgeShow) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NO_FATAL_FAILURE(LandAndGather());
    AwayTeamManager* manager = AwayTeamManager::Instance();
    manager->GoToAwayTeamMission(false);
    ASSERT_TRUE(FramesUntil([] { return AwayTeamManager::IsAwayTeamMode(); }, 150));
    auto* awayCamera = Runtime().FindObjectOfType<AwayTeamCameraController>();
    ASSERT_NE(awayCamera, nullptr);
    std::vector<engine::Handle<engine::Transform>> rooms;
    for (const auto& room : manager->GetRoomAreas())
        if (room) rooms.emplace_back(&room->GetTransform());
    awayCamera->SetOverride(rooms, 4.0f);
    // The whole outpost in view, its fog lifted, so every room's light can be seen.
    manager->RevealMap();
    std::vector<engine::Camera*> cameras;
    Runtime().FindObjectsOfType(cameras);
    engine::Handle<engine::Camera> levelCamera;
    for (engine::Camera* c : cameras)
        if (c->GetGameObject().GetName() == "LevelCamera") levelCamera = c;
    ASSERT_TRUE(levelCamera);
    const engine::CameraBrain* brain = levelCamera->GetGameObject().GetComponent<engine::CameraBrain>();
    Frames(30);
    ASSERT_TRUE(FramesUntil([&] { return !brain->IsBlending(); }, 300));
    engine::GameObject* level = &manager->GetLevel()->GetGameObject();
    auto find = [&](const char* path) { return &level->GetTransform().Find(path)->GetGameObject(); };

    // The code's tiles: each glyph's lit strokes stand out of its dark square.
    const std::optional<engine::PngImage> calm = Shot("floor_code.png");
    ASSERT_TRUE(calm);
    auto* code = find("FloorCodes/VaultCode")->GetComponent<AwayTeamFloorCodeDisplay>();
    ASSERT_EQ(code->GetTiles().size(), 4u);
    const Rgb deck = At(*calm, LevelScreenOf(*levelCamera.Get(), {-2.5f, 0, 11.0f}));
    for (const auto& tile : code->GetTiles()) {
        const Rgb corner = At(*calm, LevelScreenOf(*levelCamera.Get(), tile->GetTransform().GetPosition() +
                                                                           engine::Vector3{0.4f, 0, -0.4f}));
        EXPECT_LT(corner.Sum() + 60, deck.Sum()) << "a code tile's dark square on the grey deck";
    }

    // The hall's tripwire: the alarm turns the hall red.
    CharacterAvatar* member = manager->GetCurrentTeamSelection()[0].Get();
    member->GetInstructionRunner()->TotalBreakingReset();
    member->GetMovementController()->WarpToPosition(find("Triggers/AlarmTripwire")->GetTransform().GetPosition(),
                                                    engine::Quaternion::Identity);
    Frames(45);
    const std::optional<engine::PngImage> alarm = Shot("alarm_red.png");
    ASSERT_TRUE(alarm);
    const Rgb red = At(*alarm, LevelScreenOf(*levelCamera.Get(), {-2.5f, 0, 11.0f}));
    EXPECT_GT(red.r - red.g, (deck.r - deck.g) + 20) << "the hall's deck went red";

    // The vault's self-destruct: its countdown on the alert strip.
    find("Mechanisms/StartEscape")->GetComponent<AwayTeamMechanism>()->DoSwitchOn();
    auto* escape = find("Timers/EscapeTimer")->GetComponent<AwayTeamForcedReturnTimer>();
    ASSERT_TRUE(escape->IsCountingDown());
    Frames(30);
    const std::optional<engine::PngImage> countdown = Shot("countdown.png");
    ASSERT_TRUE(countdown);
    // Its bar joins the alarm's on the strip, lifted above the return panel.
    EXPECT_GT(ChangedAround(*alarm, *countdown, {850, 235}, 110, 30), 300) << "a second red bar";

    // The corridor's purge: the corridor goes cold and bright.
    const Rgb corridorBefore = At(*countdown, LevelScreenOf(*levelCamera.Get(), {5.5f, 0, 19.0f}));
    CharacterAvatar* second = manager->GetCurrentTeamSelection()[1].Get();
    second->GetInstructionRunner()->TotalBreakingReset();
    second->GetMovementController()->WarpToPosition(find("Triggers/CorridorSensor")->GetTransform().GetPosition(),
                                                    engine::Quaternion::Identity);
    ASSERT_TRUE(FramesUntil(
        [&] { return find("Purges/CorridorVent")->GetComponent<AwayTeamEnvironmentalControl>()->IsPurging(); }, 30));
    Frames(45);
    const std::optional<engine::PngImage> purge = Shot("purge.png");
    ASSERT_TRUE(purge);
    const Rgb corridor = At(*purge, LevelScreenOf(*levelCamera.Get(), {5.5f, 0, 19.0f}));
    EXPECT_GT(corridor.b - corridor.r, (corridorBefore.b - corridorBefore.r) + 20) << "the corridor went cold";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
