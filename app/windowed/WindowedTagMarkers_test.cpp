// In a window, in tagging mode after take-off: the view held on the navigation beacon tags it, and
// its marker, drawn by the interface camera, shows the full tag's gold diamond over the beacon
// where the mission camera shows it; the other taggables' markers wait on the screen border. An
// enemy fighter held in the view the same way shows its red tagged ring and its hull bar over it.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <vector>

#include "app/mission/EnemyWingSpawn.h"
#include "app/windowed/WindowedMissionFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/sprites/PngImage.h"
#include "engine/window/WindowTestSupport.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/control/hub/ContextControl.h"
#include "game/frame/core/DamageHitInfo.h"
#include "game/frame/core/DamageInformation.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/flight/tagging/ShipNavigationTaggableItem.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/frontend/camera/TargetingCameraAdjust.h"

namespace {

class WindowedTagMarkers : public WindowedMissionFixture {
protected:
    void SetUp() override {
        VX_SKIP_UNLESS_WINDOW_TESTS();
        StartMission("vx-windowed-tagmarkers");
    }
};

TEST_F(WindowedTagMarkers, TheTaggedBeaconsMarkerSitsOverItAndTheOthersOnTheBorder) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    WaitForLoadingScreen();
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ContextControl* hub = ContextControl::Instance();
    hub->SetTaggingMode(true);
    ASSERT_TRUE(hub->IsInTaggingMode());
    auto* beacon = game->GetRuntime().FindObjectOfType<ShipNavigationTaggableItem>();
    ASSERT_NE(beacon, nullptr);
    auto* view = dynamic_cast<TargetingCameraAdjust*>(
        game->GetRuntime().FindObjectOfType<ShipCameraController>()->GetCurrentCamera());
    ASSERT_NE(view, nullptr);
    const engine::Transform& ship = hub->GetPlayerShipSystemsObject()->GetTransform();
    for (int i = 0; i < 45; ++i) {
        const engine::Vector3 d = (beacon->GetTransform().GetPosition() - ship.GetPosition()).Normalized();
        view->SetAngles(std::atan2(d.x, d.z) * 57.29578f, std::asin(d.y) * 57.29578f);
        Frames(1);
    }
    TaggableItem* item = beacon->GetTaggableItem();
    ASSERT_TRUE(item->IsTagComplete());
    TaggableUIMarker* marker = item->GetMarker();
    ASSERT_NE(marker, nullptr);
    ASSERT_FALSE(marker->IsEdge());

    const std::optional<engine::PngImage> shot = Shot("tag-markers.png");
    ASSERT_TRUE(shot);
    engine::Camera* ui = hub->GetInterfaceCamera();
    const engine::Vector3 centre = ui->WorldToScreenPoint(marker->GetTransform().GetPosition());
    const engine::Vector2 at{centre.x, centre.y};
    const engine::Vector2 world = ScreenOf(beacon->GetTransform().GetPosition());
    EXPECT_LT(std::hypot(world.x - at.x, world.y - at.y), 3.0f) << "the marker sits over the beacon";
    // The diamond's gold, a few interface units off its middle (clear of the beacon's model).
    const float unit =
        ui->WorldToScreenPoint(marker->GetTransform().GetPosition() + engine::Vector3{1, 0, 0}).x - centre.x;
    int gold = 0;
    for (const engine::Vector2 offset :
         {engine::Vector2{16, 0}, engine::Vector2{-16, 0}, engine::Vector2{0, 16}, engine::Vector2{0, -16}}) {
        const Rgb c = At(*shot, {at.x + offset.x * unit, at.y + offset.y * unit});
        if (c.r > c.b + 20) ++gold;
    }
    EXPECT_GE(gold, 3) << "the full tag's look at " << at.x << ", " << at.y;
    // The hackable relay lies off to the side: its marker waits on the border.
    bool someOnBorder = false;
    std::vector<TaggableItem*> items;
    game->GetRuntime().FindObjectsOfType(items);
    for (TaggableItem* other : items)
        if (other != item && other->GetMarker() && other->GetMarker()->HasBeenPlaced())
            someOnBorder = someOnBorder || other->GetMarker()->IsEdge();
    EXPECT_TRUE(someOnBorder);
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

TEST_F(WindowedTagMarkers, ATaggedFightersMarkerShowsItsRedRingAndHullBarOverIt) {
    const size_t errorsBefore = engine::Log::GetErrorCount();
    ASSERT_NE(WaitForCrew(900), nullptr) << "the crew never came aboard";
    Frames(20);
    WaitForLoadingScreen();
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ContextControl* hub = ContextControl::Instance();
    const engine::Transform& ship = hub->GetPlayerShipSystemsObject()->GetTransform();
    std::vector<NonPlayerShip*> wing =
        SpawnEnemyWing(*engine::ContentLibrary::Current(), 1,
                       ship.GetPosition() + ship.GetForward() * 300.0f + engine::Vector3{0, 30, 0}, ship.GetForward());
    ASSERT_EQ(wing.size(), 1u);
    engine::GameObject& fighter = wing.front()->GetGameObject();
    hub->SetTaggingMode(true);
    auto* view = dynamic_cast<TargetingCameraAdjust*>(
        game->GetRuntime().FindObjectOfType<ShipCameraController>()->GetCurrentCamera());
    ASSERT_NE(view, nullptr);
    auto* item = fighter.GetComponent<TaggableItem>();
    ASSERT_NE(item, nullptr);
    // Half its hull gone; the bar's lingering part has slid down by the time the tag is full.
    auto* hull = fighter.GetComponent<DamageableFighterShipHull>();
    DamageInformation blow;
    blow.m_damageType = DamageType::DirectOnly;
    blow.m_damageTeam = DamageTeam::PlayerSource;
    blow.m_maxDamage = blow.m_minDamage = hull->GetTrueStartingHealth() * 0.5f;
    hull->DoDirectDamage(DamageHitInfo{}, blow);
    for (int i = 0; i < 75; ++i) {
        const engine::Vector3 d = (fighter.GetTransform().GetPosition() - ship.GetPosition()).Normalized();
        view->SetAngles(std::atan2(d.x, d.z) * 57.29578f, std::asin(d.y) * 57.29578f);
        Frames(1);
    }
    ASSERT_TRUE(item->IsTagComplete());
    TaggableUIMarker* marker = item->GetMarker();
    ASSERT_NE(marker, nullptr);
    ASSERT_FALSE(marker->IsEdge());

    const std::optional<engine::PngImage> shot = Shot("tag-marker-fighter.png");
    ASSERT_TRUE(shot);
    engine::Camera* ui = hub->GetInterfaceCamera();
    const engine::Vector3 centre = ui->WorldToScreenPoint(marker->GetTransform().GetPosition());
    const engine::Vector2 at{centre.x, centre.y};
    const engine::Vector2 world = ScreenOf(fighter.GetTransform().GetPosition());
    EXPECT_LT(std::hypot(world.x - at.x, world.y - at.y), 3.0f) << "the marker sits over the fighter";
    const float unit =
        ui->WorldToScreenPoint(marker->GetTransform().GetPosition() + engine::Vector3{1, 0, 0}).x - centre.x;
    // The enemy's tagged look is red; sampled over the ring's square (clear of the fighter's own
    // small model at the middle).
    int red = 0;
    for (int y = -36; y <= 36; y += 4)
        for (int x = -36; x <= 36; x += 4) {
            if (std::hypot(x, y) < 14) continue;
            const Rgb c = At(*shot, {at.x + x * unit, at.y + y * unit});
            if (c.r > c.g + 80 && c.r > c.b + 80) ++red;
        }
    EXPECT_GE(red, 8) << "the enemy's tagged ring at " << at.x << ", " << at.y;
    // The hull bar above the ring: filled over its left half, the dark track over its right.
    engine::Transform* left = marker->GetTransform().Find("Health/Fill");
    engine::Transform* middle = marker->GetTransform().Find("Health/Track");
    ASSERT_NE(left, nullptr);
    ASSERT_NE(middle, nullptr);
    const engine::Vector3 l = ui->WorldToScreenPoint(left->GetPosition());
    const engine::Vector3 m = ui->WorldToScreenPoint(middle->GetPosition());
    const Rgb filled = At(*shot, {l.x + (m.x - l.x) * 0.5f, l.y + (m.y - l.y) * 0.5f});
    const Rgb empty = At(*shot, {m.x + (m.x - l.x) * 0.5f, m.y + (m.y - l.y) * 0.5f});
    EXPECT_GT(filled.r, 150) << "the hull bar's fill";
    EXPECT_GT(filled.r, filled.b + 80) << "the hull bar's fill";
    EXPECT_LT(empty.r, 100) << "the half-empty hull bar's track";
    EXPECT_EQ(engine::Log::GetErrorCount(), errorsBefore);
}

}  // namespace
