// The sector map on the shipped mission screen: the map button opens it over a paused game with
// the route to the outpost mission's target, the mouse names the sector marker it is on (and a
// click or a tap there keeps the map), a tap on the backdrop closes it and lifts its pause (and
// only its own), and in the target sector it says so.
// On a narrower screen the button keeps to the view's right edge. Where one of two ways to the
// target carries danger, the map names the fastest and the safest next jump, each with its count,
// and warns of the enemies on the fastest.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "app/mission/DangerousWayMission.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/campaign/briefing/CampaignMapRoutePreviewDisplay.h"
#include "game/campaign/briefing/InMissionMapDisplay.h"
#include "game/campaign/briefing/InMissionMapOpenButton.h"
#include "game/campaign/briefing/InMissionMapSectorButton.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/frontend/pause/ShowPauseMenu.h"
#include "game/interface/interaction/UISelectable.h"
#include "game/interface/layout/OrientationSwitcher.h"
#include "game/interface/localisation/LanguageCatalogue.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/localisation/PreProcessedString.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/ship/comms/ShipCCTVCameras.h"

namespace {

class MissionSectorMap : public HeadlessMissionFixture {
protected:
    MissionSectorMap() : HeadlessMissionFixture("veltranix-mission-sectormap") {}

    void TapInterface(const engine::GameObject& object, engine::Vector3 offset = {}) {
        std::vector<engine::Camera*> cameras;
        runtime.FindObjectsOfType(cameras);
        const engine::Camera* camera = nullptr;
        for (const engine::Camera* c : cameras)
            if (c->GetGameObject().GetName() == "InterfaceCamera") camera = c;
        ASSERT_NE(camera, nullptr);
        const engine::Vector3 at = camera->WorldToScreenPoint(object.GetTransform().GetPosition() + offset);
        script.TouchDown(0, {at.x, at.y}).Wait(2).TouchUp(0).Wait(5);
        while (!script.IsFinished()) runtime.Step(kFrame);
        runtime.Step(kFrame);
    }
    static std::string Text(const engine::Handle<TextSetter>& setter) {
        const auto* mesh = dynamic_cast<const MultiFontTextMesh*>(setter.Get());
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : std::string();
    }
    static std::string Format(const std::string& key, const std::vector<int>& values) {
        std::vector<ProcessedStringPtr> parts;
        for (int v : values) parts.push_back(ProcessedString::Make(engine::Utf16::FromUtf8(std::to_string(v))));
        return engine::Utf16::ToUtf8(
            LanguageCatalogue::Instance()->GetNamedText(key)->GetProcessed(parts)->GetString());
    }
    static bool Shown(const engine::Handle<SetActiveWrapper>& group) {
        return group && group->GetGameObject().IsActiveInHierarchy();
    }
    float TimeScale() const { return GameSpeedTimeManager::Instance()->GetCurrentTimeScale(); }
};

TEST_F(MissionSectorMap, TheMapButtonPausesOnTheRouteToTheTargetAndTheBackdropResumes) {
    ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M05", 1));
    auto* opener = runtime.FindObjectOfType<InMissionMapOpenButton>();
    ASSERT_NE(opener, nullptr);
    InMissionMapDisplay* map = opener->m_mapDisplay.Get();
    ASSERT_NE(map, nullptr);
    EXPECT_FALSE(map->GetGameObject().IsActiveInHierarchy()) << "closed until asked for";
    ASSERT_NE(opener->m_button.Get(), nullptr);
    ASSERT_NO_FATAL_FAILURE(TapInterface(opener->m_button->GetGameObject()));
    ASSERT_TRUE(map->GetGameObject().IsActiveInHierarchy());
    EXPECT_EQ(TimeScale(), 0.0f) << "the game stops while the map is open";
    ShipCCTVCameras* cctv = ship->GetCCTV();
    ASSERT_NE(cctv, nullptr);
    EXPECT_TRUE(cctv->IsLocked());
    EXPECT_EQ(cctv->GetCurrentCamera(), map->m_cctvCameraIndex);

    // The home region's map draws the mission; the route panel names the next jump.
    ASSERT_EQ(map->m_mapRouteDisplay.size(), 1u);
    CampaignMapRoutePreviewDisplay* display = map->m_mapRouteDisplay[0].Get();
    ASSERT_NE(display, nullptr);
    EXPECT_TRUE(display->GetGameObject().IsActiveInHierarchy());
    EXPECT_TRUE(map->m_mapTitleDisplay[0]->IsActiveInHierarchy());
    ASSERT_FALSE(display->GetCreatedButtons().empty());
    AreaManager* areas = AreaManager::Instance();
    AreaData* here = areas->GetCurrentArea();
    AreaData* target = ObjectiveManager::Instance()->GetTargetArea();
    ASSERT_TRUE(here && target && here != target);
    int fastestLength = 0, safestLength = 0;
    AreaData* fastest = areas->GetFastestRoute(here, target, fastestLength);
    AreaData* safest = areas->GetSafestRoute(here, target, safestLength);
    ASSERT_TRUE(fastest && safest);
    EXPECT_TRUE(Shown(map->m_routeInfo));
    EXPECT_FALSE(Shown(map->m_atDestination));
    EXPECT_EQ(Text(map->m_sectorNameCurrent), here->GetFullNameFormattedInline());
    // Both ways to the outpost leave through Orrin Reach and take three jumps: one route, one count.
    ASSERT_EQ(fastest, safest);
    EXPECT_EQ(fastest->GetName(), "OrrinReach");
    EXPECT_EQ(fastestLength, 3);
    EXPECT_EQ(safestLength, 3);
    EXPECT_TRUE(Shown(map->m_onlyRoute));
    EXPECT_FALSE(Shown(map->m_fastestRoute));
    EXPECT_FALSE(Shown(map->m_safestRoute));
    EXPECT_EQ(Text(map->m_onlyRouteSectorName), fastest->GetFullNameFormattedInlineShortForm());
    EXPECT_EQ(Text(map->m_onlyRouteText), Format(map->m_jumpsFormat, {3}));
    EXPECT_EQ(Text(map->m_onlyRouteText), "3 jumps to the target");

    // The mouse on another sector's marker, drawn over the backdrop, names it and only that
    // marker lights up; a click or a tap there leaves the map open.
    const engine::GameObject* mapView = runtime.FindGameObject("MapCamera");
    const engine::Camera* mapCamera = mapView ? mapView->GetComponent<engine::Camera>() : nullptr;
    ASSERT_NE(mapCamera, nullptr);
    InMissionMapSectorButton* other = nullptr;
    engine::Vector2 otherOnScreen;
    for (const auto& b : display->GetCreatedButtons()) {
        if (!b || !b->m_area || b->m_area == here || !b->GetGameObject().IsActiveInHierarchy()) continue;
        const engine::Vector3 at = mapCamera->WorldToScreenPoint(b->GetTransform().GetPosition());
        if (at.z > 0.0f && mapCamera->GetPixelRect().Contains({at.x, at.y})) {
            other = b.Get();
            otherOnScreen = {at.x, at.y};
        }
    }
    ASSERT_NE(other, nullptr);
    script.MouseMove(otherOnScreen).Wait(3);
    while (!script.IsFinished()) runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_EQ(Text(map->m_sectorNameCurrent), other->m_area->GetFullNameFormattedInline());
    EXPECT_TRUE(other->IsHighlighted());
    // The hover ring and the ship's sector ring are drawn rings around their markers, seen by
    // the map's camera, not empty objects.
    auto ringWidthOnScreen = [&](const engine::Handle<engine::GameObject>& ring) {
        const engine::Sprite* sprite = ring ? ring->GetComponent<engine::Sprite>() : nullptr;
        if (!sprite || !ring->IsActiveInHierarchy()) return 0.0f;
        const engine::Bounds bounds = sprite->GetBounds();
        const engine::Vector3 left = mapCamera->WorldToScreenPoint(ring->GetTransform().TransformPoint(bounds.Min()));
        const engine::Vector3 right = mapCamera->WorldToScreenPoint(ring->GetTransform().TransformPoint(bounds.Max()));
        return std::abs(right.x - left.x);
    };
    EXPECT_GT(ringWidthOnScreen(other->m_highlightedHierarchy), 8.0f);
    const InMissionMapSectorButton* currentMarker = nullptr;
    for (const auto& b : display->GetCreatedButtons())
        if (b && b->m_area == here) currentMarker = b.Get();
    ASSERT_NE(currentMarker, nullptr);
    EXPECT_GT(ringWidthOnScreen(currentMarker->m_currentAreaHierarchy), 8.0f);
    EXPECT_EQ(ringWidthOnScreen(currentMarker->m_highlightedHierarchy), 0.0f) << "only the hovered marker lights up";
    script.MouseButton(0, true).Wait(2).MouseButton(0, false).Wait(3);
    script.TouchDown(0, otherOnScreen).Wait(2).TouchUp(0).Wait(3);
    while (!script.IsFinished()) runtime.Step(kFrame);
    runtime.Step(kFrame);
    EXPECT_TRUE(map->GetGameObject().IsActiveInHierarchy()) << "a click or a tap on a marker keeps the map open";

    // A pause of someone else's outlives the map's.
    auto held = std::make_shared<GameSpeedTimeManager::TimeModifier>(0.0f, true);
    GameSpeedTimeManager::Instance()->AddTimeModifier(held);
    ASSERT_NE(map->m_backButtonMobileBackground.Get(), nullptr);
    // Beside the route view: the backdrop's middle lies under it.
    ASSERT_NO_FATAL_FAILURE(
        TapInterface(map->m_backButtonMobileBackground->GetGameObject(), engine::Vector3{800.0f, -400.0f, 0.0f}));
    EXPECT_FALSE(map->GetGameObject().IsActiveInHierarchy()) << "a tap on the backdrop closes the map";
    EXPECT_FALSE(cctv->IsLocked());
    runtime.Step(kFrame);
    EXPECT_EQ(TimeScale(), 0.0f);
    GameSpeedTimeManager::Instance()->RemoveTimeModifier(held);
    Seconds(1.0f);
    EXPECT_EQ(TimeScale(), 1.0f) << "the map took its own pause away";

    // In the target sector the map says the ship has arrived.
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    areas->JumpToArea(target);
    Seconds(1.0f);
    ASSERT_EQ(areas->GetCurrentArea(), target);
    opener->OpenMap();
    EXPECT_TRUE(Shown(map->m_atDestination));
    EXPECT_FALSE(Shown(map->m_routeInfo));
    EXPECT_EQ(Text(map->m_sectorNameCurrent), target->GetFullNameFormattedInline());
    map->HideMapDisplay();
    runtime.Step(kFrame);
    EXPECT_EQ(TimeScale(), 1.0f) << "the map's pause was instant both ways";

    // On a narrower screen the map and pause buttons keep to the view's right edge, where the
    // map button still opens the map.
    engine::Camera::SetScreenSize(1440, 1080);
    runtime.Step(kFrame);
    const engine::Transform& view = runtime.FindGameObject("InterfaceCamera")->GetTransform();
    const auto* pause = runtime.FindObjectOfType<ShowPauseMenu>();
    ASSERT_NE(pause, nullptr);
    for (const engine::GameObject* button :
         {&opener->m_button->GetGameObject(), &pause->m_pauseButton->GetGameObject()})
        EXPECT_FLOAT_EQ(view.InverseTransformPoint(button->GetTransform().GetPosition()).x, 720.0f - 100.0f)
            << button->GetName();
    ASSERT_NO_FATAL_FAILURE(TapInterface(opener->m_button->GetGameObject()));
    EXPECT_TRUE(map->GetGameObject().IsActiveInHierarchy());

    // The map follows the window's shape: its heading and hint in the view laid out for it, and
    // the pointed-at sector's line beside the map only where a landscape window has room for it.
    engine::Transform* layout = map->GetGameObject().GetTransform().Find("Layout");
    engine::Transform* pointedAt = map->GetGameObject().GetTransform().Find("Panel/Current");
    ASSERT_TRUE(layout && pointedAt);
    ASSERT_NE(layout->GetGameObject().GetComponent<OrientationSwitcher>(), nullptr);
    struct Shape {
        int width, height;
        const char* view;
        bool lineShown;
    };
    for (const Shape& shape : {Shape{1440, 1080, "LandscapeTablet", true}, Shape{1080, 1920, "Portrait", false},
                               Shape{1080, 1440, "PortraitTablet", false}, Shape{1920, 1080, "Landscape", true},
                               Shape{1080, 1080, "LandscapeTablet", true}}) {
        engine::Camera::SetScreenSize(shape.width, shape.height);
        runtime.Step(kFrame);
        for (const char* view : {"Landscape", "LandscapeTablet", "Portrait", "PortraitTablet"}) {
            engine::Transform* node = layout->Find(view);
            ASSERT_NE(node, nullptr) << view;
            EXPECT_EQ(node->GetGameObject().GetActiveSelf(), std::string(view) == shape.view)
                << view << " at " << shape.width << "x" << shape.height;
        }
        EXPECT_EQ(pointedAt->GetGameObject().GetActiveSelf(), shape.lineShown) << shape.width << "x" << shape.height;
        EXPECT_TRUE(map->GetGameObject().IsActiveInHierarchy()) << "a new shape leaves the map open";
    }
    map->HideMapDisplay();
    engine::Camera::SetScreenSize(1920, 1080);
    runtime.Step(kFrame);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

TEST_F(MissionSectorMap, WithDangerOnOneWayTheMapNamesTheFastestAndTheSafestAndWarnsOfTheEnemies) {
    ASSERT_EQ(MarkDangerousWayInDefaultMission(content, "KesslerDrift"), "");
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* opener = runtime.FindObjectOfType<InMissionMapOpenButton>();
    ASSERT_NE(opener, nullptr);
    ASSERT_NO_FATAL_FAILURE(TapInterface(opener->m_button->GetGameObject()));
    InMissionMapDisplay* map = opener->m_mapDisplay.Get();
    ASSERT_TRUE(map && map->GetGameObject().IsActiveInHierarchy());

    const AreaData* kessler = nullptr;
    const AreaData* orrin = nullptr;
    for (AreaData* next : AreaManager::Instance()->GetCurrentArea()->GetPaths()) {
        if (next->GetName() == "KesslerDrift") kessler = next;
        if (next->GetName() == "OrrinReach") orrin = next;
    }
    ASSERT_TRUE(kessler && orrin);
    EXPECT_FALSE(Shown(map->m_onlyRoute));
    EXPECT_TRUE(Shown(map->m_fastestRoute));
    EXPECT_TRUE(Shown(map->m_safestRoute));
    EXPECT_EQ(Text(map->m_fastestRouteSectorName), kessler->GetFullNameFormattedInlineShortForm());
    EXPECT_EQ(Text(map->m_safestRouteSectorName), orrin->GetFullNameFormattedInlineShortForm());
    EXPECT_EQ(Text(map->m_fastestRouteText), Format(map->m_jumpsFormat, {3}));
    EXPECT_EQ(Text(map->m_safestRouteText), Format(map->m_jumpsFormat, {3}));
    const std::string enemies = engine::Utf16::ToUtf8(
        LanguageCatalogue::Instance()->GetNamedText("area_display_warning_enemies")->GetProcessed({})->GetString());
    ASSERT_FALSE(enemies.empty());
    EXPECT_TRUE(Shown(map->m_hazardFastest));
    EXPECT_EQ(Text(map->m_hazardTextFastest), enemies);

    // Pointing at the dangerous sector names its danger too.
    InMissionMapSectorButton* pointed = nullptr;
    for (const auto& b : map->m_mapRouteDisplay[0]->GetCreatedButtons())
        if (b && b->m_area == kessler) pointed = b.Get();
    ASSERT_NE(pointed, nullptr);
    pointed->Hovered();
    EXPECT_EQ(Text(map->m_sectorHazardCurrent), enemies);
    map->HideMapDisplay();
    runtime.Step(kFrame);
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

}  // namespace
