// The markers of the shipped mission's objects by kind: an enemy fighter is tagged by holding the
// tagging view on it, which makes it a target for the guns; its marker follows it with its hull bar
// and goes when it dies. The survey buoy's marker says how far the ship still has to close in and is
// drawn under the panels it slides past. A champion's marker names it and shows its hull.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "app/mission/EnemyWingSpawn.h"
#include "app/mission/shipped/ShippedChampionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Renderer.h"
#include "engine/text/Utf16.h"
#include "game/combat/balance/BalanceReactionState.h"
#include "game/combat/damage/DamageableFighterShipHull.h"
#include "game/combat/targets/AutomaticTagging.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/combat/targets/TargetManager.h"
#include "game/combat/tagmarkers/EnemyFighterTagMarker.h"
#include "game/combat/tagmarkers/TagMarkerHealthBar.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/control/tagging/ScannableTagMarker.h"
#include "game/control/tagging/TagManager.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/control/tagging/TaggableUIMarker.h"
#include "game/flight/alignment/ScannableObject.h"
#include "game/frame/core/DamageHitInfo.h"
#include "game/frame/core/DamageInformation.h"
#include "game/frontend/camera/ShipCameraController.h"
#include "game/frontend/camera/TargetingCameraAdjust.h"
#include "game/interface/localisation/MultiFontTextMesh.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/encounters/EnemyChampionInMission.h"
#include "game/missions/encounters/ReravidChampionSpawner.h"
#include "game/missions/encounters/ReravidChampionTagMarker.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/manager/MissionManager.h"

namespace {

constexpr float c_radToDeg = 57.29578f;

// Adds the player's side of tagging, entering the view and aiming it, to the champion fixture,
// along with lookups into a marker's parts by path. Those lookups are static and work at any time,
// but aiming needs EnterTaggingMode to have run first.
class MissionTagMarkers : public ShippedChampionFixture {
protected:
    MissionTagMarkers() : ShippedChampionFixture("veltranix-mission-tag-markers") {}

    // The mode is switched on before the camera is fetched, because the cast succeeds only when
    // the current camera is the targeting one. Callers wrap this in ASSERT_NO_FATAL_FAILURE, as a
    // failure here leaves the view null.
    void EnterTaggingMode() {
        hub = ContextControl::Instance();
        hub->SetTaggingMode(true);
        ASSERT_TRUE(hub->IsInTaggingMode());
        view =
            dynamic_cast<TargetingCameraAdjust*>(runtime.FindObjectOfType<ShipCameraController>()->GetCurrentCamera());
        ASSERT_NE(view, nullptr);
    }
    // The player keeps the tagging view on the object for `seconds`, or until `done`.
    template <typename Done>
    void HoldViewOn(const engine::Transform& object, float seconds, Done done) {
        // A hold of 3 seconds is at most 90 frames. The condition is asked before each step, so a
        // hold whose condition is already met advances no frame at all.
        for (int frame = 0; frame < static_cast<int>(seconds * 30) && !done(); ++frame) {
            // The direction is taken afresh each frame because the ship and the object may both be
            // moving, and one aim at the start would slide off.
            const engine::Vector3 d = (object.GetPosition() - ship->GetTransform().GetPosition()).Normalized();
            // The first angle turns from +z towards +x and the second rises from the horizontal
            // plane. A direction of (0.6, 0.8, 0) gives about 90 and 53.1 degrees. The direction
            // must have unit length for asin to yield the elevation.
            view->SetAngles(std::atan2(d.x, d.z) * c_radToDeg, std::asin(d.y) * c_radToDeg);
            runtime.Step(kFrame);
        }
    }
    // The path names nodes below the marker's root, with slashes between levels as in
    // "Health/Fill". A path that leads nowhere gives null.
    static engine::GameObject* Child(const engine::GameObject& marker, const std::string& path) {
        engine::Transform* node = marker.GetTransform().Find(path);
        return node ? &node->GetGameObject() : nullptr;
    }
    static std::string Text(const engine::GameObject& marker, const std::string& path) {
        const engine::GameObject* node = Child(marker, path);
        const auto* mesh = node ? node->GetComponent<MultiFontTextMesh>() : nullptr;
        return mesh ? engine::Utf16::ToUtf8(mesh->GetBasicString()) : "<none>";
    }
    static const ScalingProgressBar* Bar(const engine::GameObject& marker, const std::string& path) {
        const engine::GameObject* node = Child(marker, path);
        return node ? node->GetComponent<ScalingProgressBar>() : nullptr;
    }

    ContextControl* hub = nullptr;
    // Null until EnterTaggingMode fills it. HoldViewOn uses it unchecked.
    TargetingCameraAdjust* view = nullptr;
};

TEST_F(MissionTagMarkers, AFighterHeldInTheViewIsTaggedForTheGunsAndItsMarkerFollowsItWithItsHullUntilItDies) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const engine::Transform& own = ship->GetTransform();
    // The fighter starts 400 units ahead of the ship and 40 above it, and faces back towards the
    // ship.
    std::vector<NonPlayerShip*> wing =
        SpawnEnemyWing(content, 1, own.GetPosition() + own.GetForward() * 400.0f + engine::Vector3{0, 40, 0},
                       own.GetForward() * -1.0f);
    ASSERT_EQ(wing.size(), 1u);
    engine::GameObject& fighter = wing.front()->GetGameObject();
    auto* item = fighter.GetComponent<TaggableItem>();
    auto* target = fighter.GetComponent<TargetIdentifier>();
    auto* hull = fighter.GetComponent<DamageableFighterShipHull>();
    ASSERT_NE(item, nullptr) << "the shipped fighter carries a tag";
    ASSERT_NE(target, nullptr);
    ASSERT_NE(hull, nullptr);
    runtime.Step(kFrame);
    ASSERT_TRUE(item->IsTaggable());
    // Held as a handle because the marker may be destroyed along with the fighter; at the end of
    // the test the handle can still be asked whether it is alive.
    engine::Handle<engine::GameObject> marker = item->GetInstantiatedUITagMarker();
    ASSERT_TRUE(marker.IsAlive());
    EXPECT_TRUE(marker->IsActiveInHierarchy());
    ASSERT_NE(marker->GetComponent<EnemyFighterTagMarker>(), nullptr);
    ASSERT_NE(marker->GetComponent<TagMarkerHealthBar>(), nullptr);
    EXPECT_FALSE(target->IsTagged()) << "an untagged fighter is no target for the guns";

    ASSERT_NO_FATAL_FAILURE(EnterTaggingMode());
    // Ends as soon as the tag completes, so the 3 seconds are only the upper limit. The assertion
    // that follows tells the two endings apart.
    HoldViewOn(fighter.GetTransform(), 3.0f, [&] { return item->IsTagComplete(); });
    ASSERT_TRUE(item->IsTagComplete());
    runtime.Step(kFrame);
    EXPECT_TRUE(target->IsTagged()) << "the player's tag makes it a target";

    // The marker sits over the fighter wherever it flies: the view kept on it keeps the marker at
    // the centre, and its distance text reads the fighter's distance.
    HoldViewOn(fighter.GetTransform(), 2.0f, [] { return false; });
    EXPECT_LT(item->GetDistanceFromScreenCentre(), 60.0f);
    // Measured before the step that refreshes the text. Both ships may move in that frame, which
    // is one reason for the wide tolerance on the distance.
    const float metres = engine::Vector3::Distance(fighter.GetTransform().GetPosition(), own.GetPosition());
    runtime.Step(kFrame);
    const std::string distance = Text(*marker, "Distance");
    // The space matters: " km" does not contain " m", so a distance shown in kilometres would fail
    // here.
    EXPECT_NE(distance.find(" m"), std::string::npos) << "metres under a kilometre: " << distance;
    // std::stof stops at the first character that is not part of the number, so "412 m" reads as
    // 412.
    EXPECT_NEAR(std::stof(distance), metres, 40.0f) << distance;

    // The hull bar follows the hull.
    const ScalingProgressBar* bar = Bar(*marker, "Health/Fill");
    ASSERT_NE(bar, nullptr);
    EXPECT_FLOAT_EQ(bar->GetCurrentValue(), 1.0f);
    DamageInformation shot;
    shot.m_damageType = DamageType::DirectOnly;
    shot.m_damageTeam = DamageTeam::PlayerSource;
    // Two fifths of the starting health should leave the hull near 0.6, clearly under the 0.9
    // asked for below. Equal minimum and maximum damage leave no range for the amount to vary in.
    shot.m_maxDamage = hull->GetTrueStartingHealth() * 0.4f;
    shot.m_minDamage = shot.m_maxDamage;
    hull->DoDirectDamage(DamageHitInfo{}, shot);
    runtime.Step(kFrame);
    // Without a real loss of health the next comparison could pass on a bar still standing at
    // full.
    ASSERT_LT(hull->GetHealthNormalised(), 0.9f);
    EXPECT_FLOAT_EQ(bar->GetCurrentValue(), hull->GetHealthNormalised());
    EXPECT_FALSE(Child(*marker, "Shield")->IsActiveInHierarchy()) << "the fighter has no shields";

    hull->ForceDestroy();
    Seconds(1.0f);
    // Both endings are accepted, a destroyed marker and one that is merely hidden. The handle is
    // asked first, so a dead marker is not dereferenced.
    EXPECT_TRUE(!marker.IsAlive() || !marker->IsActiveInHierarchy()) << "the marker goes with its fighter";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionTagMarkers, AFighterTaggedByTheAutomaticTaggingShowsTaggedOnItsMarker) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    const engine::Transform& own = ship->GetTransform();
    std::vector<NonPlayerShip*> wing =
        SpawnEnemyWing(content, 2, own.GetPosition() + own.GetForward() * 500.0f, own.GetForward() * -1.0f);
    ASSERT_EQ(wing.size(), 2u);
    runtime.Step(kFrame);
    // This goes straight to the automatic tagging. The tagging view stays closed, so no aiming can
    // have caused the tag.
    ASSERT_TRUE(AutomaticTagging::TagFirstUntaggedEnemy(*TargetManager::Instance()));
    runtime.Step(kFrame);
    int shownTagged = 0;
    for (NonPlayerShip* fighter : wing) {
        const auto* item = fighter->GetGameObject().GetComponent<TaggableItem>();
        const auto* target = fighter->GetGameObject().GetComponent<TargetIdentifier>();
        ASSERT_NE(item, nullptr);
        // The tag on the item and the state the guns go by must agree for both fighters, the
        // untagged one included.
        EXPECT_EQ(item->IsTagComplete(), target->IsTagged());
        if (item->IsTagComplete()) {
            ++shownTagged;
            EXPECT_TRUE(item->GetMarker()->IsShownFullyTagged());
        }
    }
    // One call tags exactly one fighter of the pair. A count of 0 or 2 would pass the agreement
    // check in the loop but fails here.
    EXPECT_EQ(shownTagged, 1);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionTagMarkers, TheSurveyBuoysMarkerSaysHowFarTheShipStillHasToCloseIn) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    auto* buoy = runtime.FindObjectOfType<ScannableObject>();
    ASSERT_NE(buoy, nullptr);
    TaggableItem* item = buoy->GetGameObject().GetComponent<TaggableItem>();
    ASSERT_NE(item, nullptr);
    engine::Handle<engine::GameObject> marker = item->GetInstantiatedUITagMarker();
    ASSERT_TRUE(marker.IsAlive());
    ASSERT_NE(marker->GetComponent<ScannableTagMarker>(), nullptr) << "the buoy has the scannable marker";
    runtime.Step(kFrame);
    const engine::GameObject* inRange = Child(*marker, "InScanRange");
    const engine::GameObject* outOfRange = Child(*marker, "OutOfScanRange");
    ASSERT_NE(inRange, nullptr);
    ASSERT_NE(outOfRange, nullptr);
    // The marker counts down to the edge of the scan range and not to the buoy itself: at 900
    // units with a scan distance of 500, it should say 400.
    const float left =
        engine::Vector3::Distance(buoy->GetTransform().GetPosition(), ship->GetTransform().GetPosition()) -
        buoy->m_scanDistance;
    // A clear margin keeps the ship from crossing into range while the out-of-range text is being
    // read.
    ASSERT_GT(left, 10.0f) << "the ship starts out of scan range";
    EXPECT_TRUE(outOfRange->IsActiveInHierarchy());
    EXPECT_FALSE(inRange->IsActiveInHierarchy());
    const std::string text = Text(*marker, "OutOfScanRange/ScanDistance");
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // test for the prefix.
    ASSERT_EQ(text.rfind("Scannable in ", 0), 0u) << text;
    // The prefix "Scannable in " is 13 characters long, so the number begins at index 13. The
    // prefix is asserted first so that the cut lands in the right place.
    EXPECT_NEAR(std::stof(text.substr(13)), left, 2.0f) << text;

    // A marker slides along the whole screen border, so it is drawn under the panels it passes:
    // every part of it lies behind every part of the speed buttons and of the station panels.
    auto depths = [](const engine::GameObject& root, float& nearest, float& farthest) {
        std::vector<engine::Renderer*> parts;
        root.GetComponentsInChildren(parts, true);
        for (const engine::Renderer* part : parts) {
            const float z = part->GetTransform().GetPosition().z;
            nearest = std::min(nearest, z);
            farthest = std::max(farthest, z);
        }
        return !parts.empty();
    };
    // The limits start inside out, the nearest very far and the farthest very near, so the first
    // part that is measured replaces both.
    float markerNearest = 1e9f, markerFarthest = -1e9f, panelsNearest = 1e9f, panelsFarthest = -1e9f;
    ASSERT_TRUE(depths(*marker, markerNearest, markerFarthest));
    // Both panels add to the same pair of limits, so the marker is compared with the farthest part
    // of either one.
    for (const char* panel : {"GameSpeedControls", "StationPanels"}) {
        const engine::GameObject* root = runtime.FindGameObject(panel);
        ASSERT_NE(root, nullptr) << panel;
        ASSERT_TRUE(depths(*root, panelsNearest, panelsFarthest)) << panel;
    }
    // Comparing the extremes covers every pair of parts at once: with the marker between 12 and 13
    // and the panels between 5 and 9, 12 > 9 is enough.
    EXPECT_GT(markerNearest, panelsFarthest) << "the interface camera looks along +z: farther is drawn first";

    // Tagged, the ship flies to its scan distance; the marker then says it can be scanned.
    item->InstantTag();
    bool scannable = false;
    // Allows up to 1800 frames for the flight and leaves the loop in the frame in which the
    // in-range part appears.
    for (int frame = 0; frame < 30 * 60 && !scannable; ++frame) {
        runtime.Step(kFrame);
        scannable = inRange->IsActiveInHierarchy();
    }
    EXPECT_TRUE(scannable) << "the ship reached its scan distance";
    // The two parts take turns, so the out-of-range one must have gone by the time the other
    // shows.
    EXPECT_FALSE(outOfRange->IsActiveInHierarchy());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionTagMarkers, AChampionsMarkerNamesItAndShowsItsHull) {
    ASSERT_NO_FATAL_FAILURE(SummonChampion());
    // The champion is known only once SummonChampion has succeeded, hence the fatal check before
    // this line.
    auto* item = champion->GetGameObject().GetComponent<TaggableItem>();
    ASSERT_NE(item, nullptr);
    Seconds(0.5f);
    engine::Handle<engine::GameObject> marker = item->GetInstantiatedUITagMarker();
    ASSERT_TRUE(marker.IsAlive());
    ASSERT_NE(marker->GetComponent<ReravidChampionTagMarker>(), nullptr);
    EXPECT_TRUE(marker->IsActiveInHierarchy());
    const std::string name = Text(*marker, "Name");
    EXPECT_FALSE(name.empty());
    EXPECT_EQ(name.find("***"), std::string::npos) << name;

    const ScalingProgressBar* hullBar = Bar(*marker, "HullBar");
    const ScalingProgressBar* shieldBar = Bar(*marker, "ShieldBar");
    ASSERT_NE(hullBar, nullptr);
    ASSERT_NE(shieldBar, nullptr);
    auto* hull = champion->GetGameObject().GetComponent<DamageableFighterShipHull>();
    DamageInformation shot;
    shot.m_damageType = DamageType::DirectOnly;
    shot.m_damageTeam = DamageTeam::PlayerSource;
    // A loss of three tenths should leave about 0.7, well below the limit of 0.9 that shows the
    // shot has landed.
    shot.m_maxDamage = hull->GetTrueStartingHealth() * 0.3f;
    shot.m_minDamage = shot.m_maxDamage;
    hull->DoDirectDamage(DamageHitInfo{}, shot);
    runtime.Step(kFrame);
    ASSERT_LT(champion->GetHealthNormalised(), 0.9f);
    // The shot goes to the hull component while the bar is compared with the champion's own
    // reading, so the damage has to carry through both for the values to match.
    EXPECT_FLOAT_EQ(hullBar->GetCurrentValue(), champion->GetHealthNormalised());
    EXPECT_FLOAT_EQ(shieldBar->GetCurrentValue(), 0.0f) << "the champion flies without shields";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
