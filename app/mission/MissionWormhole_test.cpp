// The shipped mission's unstable wormhole: hacked, it collapses around the ship with everything
// locked, throws it into the unknown area and leaves the stabilising countdown on the alert strip;
// when that runs out a second wormhole throws the ship on to the start area, and every counted
// request the trips took is given back.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessMissionFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/control/services/MissionPresentationServices.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionStartWormhole.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/hazards/UnstableWormholeAreaController.h"
#include "game/missions/manager/MissionManager.h"
#include "game/ship/comms/ShipCCTVCameras.h"
#include "game/ship/hacking/HackableObject.h"
#include "game/ship/hacking/HackableUnstableWormhole.h"

namespace {

class MissionWormhole : public HeadlessMissionFixture {
protected:
    MissionWormhole() : HeadlessMissionFixture("veltranix-mission-wormhole") {}

    static bool Registered(const EventAlertController* strip, const EventAlertController::ActiveEventAlert* alert) {
        const auto& list = strip->GetActiveAlerts();
        return std::find(list.begin(), list.end(), alert) != list.end();
    }
    AreaData* MissionArea(const std::string& objectName) const {
        const AreaManager* areas = AreaManager::Instance();
        for (AreaData* area : MissionManager::Instance()->GetCurrentMission()->GetAreas())
            if (const AreaInformation* info = areas->GetAreaInformation(area);
                info && info->GetGameObject().GetName() == objectName)
                return area;
        return nullptr;
    }
};

TEST_F(MissionWormhole, AHackedWormholeThrowsTheShipIntoTheUnknownAreaAndTheCountdownThrowsItHome) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ContextControl* hub = ContextControl::Instance();
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    ASSERT_NE(flight, nullptr);
    AreaManager* areas = AreaManager::Instance();
    EventAlertController* strip = EventAlertController::Instance();
    ASSERT_NE(strip, nullptr);
    AreaData* start = areas->GetCurrentArea();
    AreaData* unknown = areas->GetUnknownAreaData();
    ASSERT_NE(unknown, nullptr) << "every mission loads the unknown area";
    EXPECT_EQ(runtime.FindObjectOfType<HackableUnstableWormhole>(), nullptr) << "no wormhole in the start area";

    // The wormhole stands three jumps out, too near the start for a nearer area: it leads home,
    // by way of the unknown area.
    AreaData* far = MissionArea("Area_TarnCrossing");
    ASSERT_NE(far, nullptr);
    areas->JumpToArea(far);
    Seconds(0.5f);
    auto* wormhole = runtime.FindObjectOfType<HackableUnstableWormhole>();
    ASSERT_NE(wormhole, nullptr) << "the area holds an unstable wormhole";
    EXPECT_EQ(wormhole->m_firstTargetArea, unknown);
    EXPECT_EQ(wormhole->m_finalTargetArea, start);
    auto* player = wormhole->GetGameObject().GetComponent<engine::ClipPlayer>();
    ASSERT_NE(player, nullptr);

    const int blocks = hub->GetGameControlBlockReqs();
    const int hides = hub->GetHideUIRequests();
    const int locks = hub->GetTaggingLockCount();
    wormhole->m_hackableObject->AutoHack();
    Seconds(0.2f);
    EXPECT_TRUE(dynamic_cast<PlayerShipMotionInstructionStartWormhole*>(
        flight->m_shipMotionInstructionRunner->GetCurrentInstruction()));
    EXPECT_TRUE(player->IsPlaying("WormholeCollapse")) << "the wormhole collapses around the ship";
    EXPECT_EQ(MissionPresentationServices::Get().GetShipCameraMode(), ShipCameraMode::Wormhole);
    EXPECT_EQ(hub->GetGameControlBlockReqs(), blocks + 1);
    EXPECT_EQ(hub->GetHideUIRequests(), hides + 1);
    EXPECT_EQ(hub->GetTaggingLockCount(), locks + 1);
    Seconds(2.5f);
    EXPECT_EQ(areas->GetCurrentArea(), far) << "the trip waits for the 3.2 s collapse";
    wormhole->m_hackableObject->ResetHack();
    wormhole->m_hackableObject->AutoHack();

    // Out in the unknown area, near its centre; 2 s later everything is given back.
    ASSERT_TRUE(Until([&] { return areas->GetCurrentArea() == unknown; }, 1.5f));
    EXPECT_LE(engine::Vector3::Distance(ship->GetTransform().GetPosition(), engine::Vector3::Zero), 120.0f);
    ASSERT_TRUE(Until([&] { return hub->GetGameControlBlockReqs() == blocks; }, 2.5f));
    EXPECT_EQ(hub->GetHideUIRequests(), hides);
    EXPECT_EQ(hub->GetTaggingLockCount(), locks);
    EXPECT_EQ(MissionPresentationServices::Get().GetShipCameraMode(), ShipCameraMode::Exterior02);

    // The countdown left there shows on the strip and leads on to the start area.
    auto* timer = runtime.FindObjectOfType<UnstableWormholeAreaController>();
    ASSERT_NE(timer, nullptr) << "the timer is left in the unknown area";
    EXPECT_EQ(timer->GetFinalTargetArea(), start);
    EXPECT_GE(timer->GetStartTimer(), 60.0f);
    EXPECT_LE(timer->GetStartTimer(), 90.0f);
    Seconds(1.0f);
    ASSERT_TRUE(Registered(strip, timer->m_timeToStabiliseAlert.get()));
    EXPECT_TRUE(timer->m_timeToStabiliseAlert->m_useTimer);
    EXPECT_LT(timer->m_timeToStabiliseAlert->m_progress, 1.0f);

    ASSERT_TRUE(Until([&] { return timer->HasStartedReturnJump(); }, timer->GetTimer() + 1.0f));
    EXPECT_FALSE(Registered(strip, timer->m_timeToStabiliseAlert.get()));
    ASSERT_TRUE(Until([&] { return areas->GetCurrentArea() == start; }, 1.0f));
    // The timed boarders may have come aboard meanwhile, their security camera blocking the controls.
    const auto cctvBlocks = [&] {
        const ShipCCTVCameras* cctv = ship->GetCCTV();
        return cctv && cctv->GetState() != ShipCCTVCameras::State::Inactive ? 1 : 0;
    };
    ASSERT_TRUE(Until([&] { return hub->GetGameControlBlockReqs() == blocks + cctvBlocks(); }, 2.5f));
    EXPECT_EQ(hub->GetHideUIRequests(), hides);
    EXPECT_EQ(hub->GetTaggingLockCount(), locks);
    EXPECT_EQ(ship->GetTransform().GetParent(), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
