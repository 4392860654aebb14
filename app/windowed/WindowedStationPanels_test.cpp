// The defence panel in a window: the free crew member, sent to the defence station by two clicks,
// has its panel drawn along the bottom of the screen, and a click on the medical bay's purge
// button recolours that room on the plan and nothing else of it. The comms officer's panel shows
// the same way, and its map button opens the sector map over the screen. The free crew member
// walks to the medical bay, an escape pod and the tractor beam, each panel drawn in its turn, and
// the defence panel's camera button puts a security camera's view on the screen. The shots stay
// in the temp folder ("vx-windowed-stationpanels/") for a look.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/window/WindowTestSupport.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/panels/StationPanelSwitcher.h"
#include "game/control/panels/comms/CommsStationPanel.h"
#include "game/control/panels/defence/DefenceStationPanel.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/buttons/StandardButton.h"
#include "game/interface/popups/UIPopUp.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/ship/comms/CommsStation.h"
#include "game/ship/rooms/ShipPurgeAtmosphereSystem.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/stations/DefenseStation.h"
#include "game/ship/stations/ShipStations.h"
#include "game/ship/systems/ShipSystems.h"
#include "game/control/panels/stations/ShipCCTVPanel.h"

namespace {

class WindowedStationPanels : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-stationpanels");
    }
    // Screen pixels (from the bottom left) of an interface object, seen by the named camera.
    engine::Vector2 InterfaceScreenOf(const engine::GameObject& object,
                                      const std::string& cameraName = "InterfaceCamera") const {
        std::vector<engine::Camera*> cameras;
        game->GetRuntime().FindObjectsOfType(cameras);
        for (engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == cameraName) {
                const engine::Vector3 s = c->WorldToScreenPoint(object.GetTransform().GetPosition());
                return {s.x, s.y};
            }
        ADD_FAILURE() << "no interface camera";
        return {};
    }
};

TEST_F(WindowedStationPanels, ThePurgedRoomLightsUpOnTheDefencePanelsPlan) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* officer = WaitForCrew(900);
    ASSERT_NE(officer, nullptr) << "the crew never came aboard";
    Frames(90);  // the crew sit down
    WaitForLoadingScreen();
    ContextControl* hub = ContextControl::Instance();
    ASSERT_NE(hub, nullptr);
    ClickAt(ScreenOf(officer->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0}));
    ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), officer);
    Station* defence = nullptr;
    std::vector<DefenseStation*> stations;
    game->GetRuntime().FindObjectsOfType(stations);
    ASSERT_EQ(stations.size(), 1u);
    defence = stations[0];
    ClickAt(ScreenOf(defence->GetGameObject().GetTransform().Find("Panel")->GetPosition()));
    // A purge needs the ship in flight; the officer walks meanwhile.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    for (int i = 0; i < 30 * 40 && officer->GetInMissionController()->GetCurrentStationFullySeated() != defence; ++i)
        Frames(1);
    ASSERT_EQ(officer->GetInMissionController()->GetCurrentStationFullySeated(), defence);
    Frames(3);
    engine::GameObject* panelObject = hub->GetStationPanelSwitcher()->FindStationPanel("StationPanel_Defence");
    ASSERT_NE(panelObject, nullptr);
    ASSERT_TRUE(panelObject->IsActiveInHierarchy());
    auto* panel = panelObject->GetComponent<DefenceStationPanel>();
    const std::optional<engine::PngImage> ready = Shot("defence-ready.png");
    ASSERT_TRUE(ready);

    // A click on the medical bay's purge button.
    ClickAt(InterfaceScreenOf(panel->m_buttons[1].m_button->GetGameObject()));
    ASSERT_EQ(panel->GetPurgeSystem()->GetState(), ShipPurgeAtmosphereSystem::PurgeState::CountingDown);
    Frames(1);
    const std::optional<engine::PngImage> counting = Shot("defence-purging-medbay.png");
    ASSERT_TRUE(counting);
    // The plan's rooms on screen.
    const engine::Vector2 medbay = InterfaceScreenOf(panel->m_buttons[1].m_sprites[0]->GetGameObject());
    const engine::Vector2 engineering = InterfaceScreenOf(panel->m_allSprites.back()->GetGameObject());
    EXPECT_GT(ChangedAround(*ready, *counting, medbay, 8, 8), 16 * 16 / 2) << "the purged room is recoloured";
    EXPECT_LT(ChangedAround(*ready, *counting, engineering, 8, 8), 10) << "the other rooms keep their colour";
    panel->CancelPurge();
    Frames(2);
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(WindowedStationPanels, TheCommsPanelShowsAndItsMapButtonOpensTheSectorMap) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* free = WaitForCrew(900);
    ASSERT_NE(free, nullptr) << "the crew never came aboard";
    Frames(90);  // the crew sit down
    WaitForLoadingScreen();
    ContextControl* hub = ContextControl::Instance();
    ASSERT_NE(hub, nullptr);
    std::vector<CommsStation*> stations;
    game->GetRuntime().FindObjectsOfType(stations);
    ASSERT_EQ(stations.size(), 1u);
    CommsStation* comms = stations[0];
    CharacterAvatar* officer = nullptr;
    for (const auto& member : hub->GetCrewSpawner()->GetSpawnedCrew())
        if (member->GetInMissionController()->GetCurrentStationFullySeated() == comms) officer = member.Get();
    if (officer) {
        ClickAt(ScreenOf(officer->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0}));
    } else {
        // Nobody at comms: the free crew member is sent there by two clicks.
        officer = free;
        ClickAt(ScreenOf(officer->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0}));
        ClickAt(ScreenOf(comms->GetGameObject().GetTransform().Find("Panel")->GetPosition()));
        for (int i = 0; i < 30 * 40 && officer->GetInMissionController()->GetCurrentStationFullySeated() != comms; ++i)
            Frames(1);
        ASSERT_EQ(officer->GetInMissionController()->GetCurrentStationFullySeated(), comms);
    }
    ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), officer);
    Frames(3);
    engine::GameObject* panelObject = hub->GetStationPanelSwitcher()->FindStationPanel("StationPanel_Comms");
    ASSERT_NE(panelObject, nullptr);
    ASSERT_TRUE(panelObject->IsActiveInHierarchy());
    auto* panel = panelObject->GetComponent<CommsStationPanel>();
    const std::optional<engine::PngImage> ready = Shot("comms-ready.png");
    ASSERT_TRUE(ready);

    ClickAt(InterfaceScreenOf(panel->m_mapButton->GetGameObject()));
    Frames(30);
    OstervaineCommon::UIPopUp* map = OstervaineCommon::UIPopupManager::Instance()->ActivePopup();
    ASSERT_NE(map, nullptr);
    const std::optional<engine::PngImage> shown = Shot("comms-sector-map.png");
    ASSERT_TRUE(shown);
    const engine::Transform* card = map->GetGameObject().GetTransform().Find("Areas/Area0");
    ASSERT_NE(card, nullptr);
    // The card is dark on the dark panel: its name and marker are what changes most.
    EXPECT_GT(ChangedAround(*ready, *shown, InterfaceScreenOf(card->GetGameObject(), "PopupCamera"), 40, 20), 200)
        << "the map's first card is drawn over the ship";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(WindowedStationPanels, TheMedicalBayPodAndTractorPanelsShowInTurnAndTheCamerasTakeTheView) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    CharacterAvatar* free = WaitForCrew(900);
    ASSERT_NE(free, nullptr) << "the crew never came aboard";
    Frames(90);  // the crew sit down
    WaitForLoadingScreen();
    ContextControl* hub = ContextControl::Instance();
    ASSERT_NE(hub, nullptr);
    const ShipSystems* ship = hub->GetShipSpawner()->GetShipSystems();
    ASSERT_NE(ship, nullptr);
    const ShipStations* stations = ship->GetShipStations();
    const std::optional<engine::PngImage> none = Shot("no-panel.png");
    ASSERT_TRUE(none);

    const struct {
        Station* station;
        const char* panel;
        const char* shot;
    } visits[] = {
        {stations->m_medicalStation.Get(), "StationPanel_MedBay", "medbay.png"},
        {stations->GetEscapePodStations().front().Get(), "StationPanel_EscapePod", "escape-pod.png"},
        {stations->GetTractorBeamStation(), "StationPanel_TractorBeam", "tractor-beam.png"},
    };
    // Hurt, so the medical bay keeps the member while it heals (a well one is sent off at once).
    free->GetHealthState()->DoRadiationDamage(0.6f * free->GetHealthState()->GetMaxHealth());
    // A click on the free member selects it (one on the selected member would drop it).
    auto select = [&] {
        if (hub->GetCurrentlySelectedCrewCharacter() != free)
            ClickAt(ScreenOf(free->GetGameObject().GetTransform().GetPosition() + engine::Vector3{0, 1.2f, 0}));
        ASSERT_EQ(hub->GetCurrentlySelectedCrewCharacter(), free);
    };
    for (const auto& visit : visits) {
        SCOPED_TRACE(visit.panel);
        ASSERT_NE(visit.station, nullptr);
        ASSERT_NO_FATAL_FAILURE(select());
        ClickAt(ScreenOf(visit.station->GetGameObject().GetTransform().Find("Panel")->GetPosition()));
        for (int i = 0; i < 30 * 40 && free->GetInMissionController()->GetCurrentStationFullySeated() != visit.station;
             ++i)
            Pass(1);
        ASSERT_EQ(free->GetInMissionController()->GetCurrentStationFullySeated(), visit.station);
        ASSERT_NO_FATAL_FAILURE(select());
        Frames(3);
        ASSERT_EQ(hub->GetStationPanelSwitcher()->GetCurrentStationPanelName(), visit.panel);
        engine::GameObject* panelObject = hub->GetStationPanelSwitcher()->FindStationPanel(visit.panel);
        ASSERT_NE(panelObject, nullptr);
        ASSERT_TRUE(panelObject->IsActiveInHierarchy());
        const std::optional<engine::PngImage> shown = Shot(visit.shot);
        ASSERT_TRUE(shown);
        EXPECT_GT(ChangedAround(*none, *shown, InterfaceScreenOf(*panelObject), 200, 40), 2000)
            << "the panel is drawn along the bottom";
    }

    // The security cameras, from the defence panel the defence officer's station shows.
    Station* defence = stations->m_defenceStation.Get();
    ASSERT_NO_FATAL_FAILURE(select());
    ClickAt(ScreenOf(defence->GetGameObject().GetTransform().Find("Panel")->GetPosition()));
    for (int i = 0; i < 30 * 40 && free->GetInMissionController()->GetCurrentStationFullySeated() != defence; ++i)
        Pass(1);
    ASSERT_EQ(free->GetInMissionController()->GetCurrentStationFullySeated(), defence);
    ASSERT_NO_FATAL_FAILURE(select());
    Frames(3);
    engine::GameObject* defencePanel = hub->GetStationPanelSwitcher()->FindStationPanel("StationPanel_Defence");
    ASSERT_NE(defencePanel, nullptr);
    std::vector<ShipCCTVPanel*> cctvPanels;
    defencePanel->GetComponentsInChildren(cctvPanels, true);
    ASSERT_EQ(cctvPanels.size(), 1u);
    const std::optional<engine::PngImage> before = Shot("defence-before-cameras.png");
    ASSERT_TRUE(before);
    ShipCCTVCameras* cameras = ship->GetCCTV();
    ASSERT_NE(cameras, nullptr);
    ASSERT_FALSE(cameras->IsLocked());
    ASSERT_FALSE(hub->IsInTaggingMode());
    ASSERT_TRUE(cctvPanels[0]->m_enterCCTV->IsInteractionEnabled());
    ASSERT_TRUE(cctvPanels[0]->m_enterCCTV->GetGameObject().IsActiveInHierarchy());
    const engine::Vector2 enterAt = InterfaceScreenOf(cctvPanels[0]->m_enterCCTV->GetGameObject());
    ClickAt(enterAt);
    ASSERT_EQ(cameras->GetState(), ShipCCTVCameras::State::ManuallyActivated) << enterAt.x << ", " << enterAt.y;
    ASSERT_EQ(cameras->GetState(), ShipCCTVCameras::State::ManuallyActivated);
    Frames(10);
    const std::optional<engine::PngImage> camera = Shot("security-camera.png");
    ASSERT_TRUE(camera);
    EXPECT_GT(ChangedAround(*before, *camera, {960, 600}, 300, 200), 300 * 200) << "a camera's view fills the screen";
    ClickAt(InterfaceScreenOf(cctvPanels[0]->m_exitCCTV->GetGameObject()));
    EXPECT_EQ(cameras->GetState(), ShipCCTVCameras::State::Inactive);
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
