// The shipped mission's jump: the ship is sent to the start area's open gate, circles it, waits
// while another ship is ahead in the gate's queue, charges in about three seconds, and the jump
// carries it on its rig into the next area, where the gate back opens at once and settles 5 s
// later; the jump is counted and every counted request the jump took is given back.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessMissionFixture.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/text/Utf16.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/control/tagging/TaggableItem.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/ShipNavigationSystem.h"
#include "game/flight/anims/PlayerShipAnims.h"
#include "game/flight/anims/SkyboxAnims.h"
#include "game/flight/hyperspace/HyperspaceWaypointQueue.h"
#include "game/flight/hyperspace/HyperspaceTextEffect.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionStartHyperSpace.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"

namespace {

class MissionHyperspace : public HeadlessMissionFixture {
protected:
    MissionHyperspace() : HeadlessMissionFixture("veltranix-mission-hyperspace") {}

    static bool Registered(const EventAlertController* strip, const EventAlertController::ActiveEventAlert* alert) {
        const auto& list = strip->GetActiveAlerts();
        return std::find(list.begin(), list.end(), alert) != list.end();
    }
};

TEST_F(MissionHyperspace, TheShipChargesAtTheGateJumpsAndArrivesInTheNextArea) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    ContextControl* hub = ContextControl::Instance();
    auto* flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    AreaManager* areas = AreaManager::Instance();
    EventAlertController* strip = EventAlertController::Instance();
    ASSERT_NE(strip, nullptr) << "the mission screen has its alert strip";
    ASSERT_NE(SkyboxAnims::Instance(), nullptr);
    AreaData* start = areas->GetCurrentArea();
    JumpGate* gate = nullptr;
    for (HyperspaceWaypoint* record : areas->GetCurrentAreaInformation()->GetAllWaypoints())
        if (!gate && record->CanJump()) gate = record->GetGameObject().GetComponent<JumpGate>();
    ASSERT_NE(gate, nullptr) << "the start area's open gate is a jump gate";
    AreaData* next = gate->GetGameObject().GetComponent<HyperspaceWaypoint>()->GetTargetArea();
    EXPECT_EQ(gate->GetState(), JumpGate::State::Available);

    // Sent to the gate: the ship flies out and circles it at 200 to 300.
    navigation->SetNavigationObject(gate);
    ASSERT_TRUE(Until([&] { return flight->CanStartHyperspaceCharge(); }, 90.0f));
    const float band =
        engine::Vector3::Distance(ship->GetTransform().GetPosition(), gate->GetTransform().GetPosition());
    EXPECT_GE(band, 170.0f);
    EXPECT_LE(band, 330.0f);
    runtime.Step(kFrame);
    EXPECT_TRUE(Registered(strip, strip->m_hyperJumpReadyToCharge.get()));

    // Another ship ahead at the gate keeps the player circling, with the waiting alert up.
    auto ahead = gate->GetQueue().BookWaypoint();
    ASSERT_TRUE(flight->RequestHyperspaceCharge());
    Seconds(3.0f);
    EXPECT_EQ(flight->GetHyperspaceState(), HyperspaceState::ChargeRequested);
    EXPECT_TRUE(Registered(strip, strip->m_hyperJumpWaitingInQueue.get()));
    ahead->SignalCancelled();

    // Its turn: the charge takes about 3 s with no fighters about.
    ASSERT_TRUE(Until([&] { return flight->GetHyperspaceState() == HyperspaceState::Charging; }, 2.0f));
    EXPECT_EQ(gate->GetState(), JumpGate::State::Charging);
    Seconds(1.0f);
    EXPECT_TRUE(Registered(strip, strip->m_hyperJumpCharging.get()));
    const float midway = audio.GetGlobalParameter("HYPERJUMP_PROGRESS");
    EXPECT_GT(midway, 0.2f);
    ASSERT_TRUE(Until([&] { return flight->GetHyperspaceState() == HyperspaceState::Charged; }, 3.0f));
    EXPECT_GT(audio.GetGlobalParameter("HYPERJUMP_PROGRESS"), midway);
    runtime.Step(kFrame);
    EXPECT_TRUE(Registered(strip, strip->m_hyperJumpCharged.get()));

    // Engage: the departure rig carries the ship off with everything locked.
    GameplayStatistics& stats = SaveTypeAccess::Instance()->GetCampaignData()->GetData()->GetStats();
    const int jumps = stats.GetJumpsCompleted().Get();
    const int blocks = hub->GetGameControlBlockReqs();
    const int hides = hub->GetHideUIRequests();
    const int locks = hub->GetTaggingLockCount();
    PlayerShipTrackingAnimation* rig = PlayerShipAnims::Instance()->GetHyperjumpAnim();
    ASSERT_NE(rig, nullptr);
    HyperspaceTextEffect* streak = HyperspaceTextEffect::Instance();
    ASSERT_NE(streak, nullptr) << "the mission screen has the hyperspace text";
    EXPECT_FALSE(streak->m_displayObject->GetActiveSelf()) << "hidden until a jump draws it";
    audio.ClearPostedEvents();
    flight->InitiateHyperSpace();
    Seconds(0.5f);
    // No objective leads there and the next area is a plain human one: the standard departure.
    const auto posted = audio.GetPostedEventNames();
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "MUSIC_HYPERJUMP_STANDARD"), 1);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), "MUSIC_HYPERJUMP_ACTION"), 0);
    EXPECT_TRUE(dynamic_cast<PlayerShipMotionInstructionStartHyperSpace*>(
        flight->m_shipMotionInstructionRunner->GetCurrentInstruction()));
    EXPECT_EQ(flight->GetHyperspaceState(), HyperspaceState::Jumping);
    EXPECT_TRUE(rig->m_animation->IsPlaying("HyperjumpDeparture"));
    EXPECT_EQ(ship->GetTransform().GetParent(), rig->m_shipTrackingNode.Get()) << "carried by the rig";
    EXPECT_EQ(hub->GetGameControlBlockReqs(), blocks + 1);
    EXPECT_EQ(hub->GetHideUIRequests(), hides + 1);
    EXPECT_EQ(hub->GetTaggingLockCount(), locks + 1);
    streak->SetAlpha(0.7f);
    EXPECT_TRUE(streak->m_displayObject->GetActiveSelf());

    // The arrival: the next area is current and its gate back opens at once.
    ASSERT_TRUE(Until([&] { return areas->GetCurrentArea() == next; }, 10.0f));
    JumpGate* back = areas->GetCurrentAreaInformation()->FindWaypoint(start)->GetGameObject().GetComponent<JumpGate>();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetState(), JumpGate::State::Charged);
    EXPECT_TRUE(rig->m_animation->IsPlaying("HyperjumpArrival"));
    EXPECT_FALSE(areas->GetAreaInformation(start)->GetGameObject().GetActiveSelf());
    EXPECT_EQ(stats.GetJumpsCompleted().Get(), jumps + 1);
    ASSERT_TRUE(Until([&] { return flight->GetHyperspaceState() == HyperspaceState::Off; }, 10.0f));
    EXPECT_EQ(hub->GetGameControlBlockReqs(), blocks);
    EXPECT_EQ(hub->GetHideUIRequests(), hides);
    EXPECT_EQ(hub->GetTaggingLockCount(), locks);
    EXPECT_EQ(ship->GetTransform().GetParent(), nullptr) << "flying on its own again";
    EXPECT_FALSE(streak->m_displayObject->GetActiveSelf()) << "the arrival fades the hyperspace text out";
    Seconds(5.5f);
    EXPECT_EQ(back->GetState(), JumpGate::State::Available) << "the instant open closes after 5 s";
    // The gate left behind is hidden with its area: its finished requests go at its next tick.
    for (const auto& request : gate->GetQueue().GetRequests())
        EXPECT_EQ(request->GetState(), HyperspaceRequest::State::Complete);
    EXPECT_EQ(gate->GetState(), JumpGate::State::Available);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace

namespace {

// The start area's open gate carries a tag that reads where it leads: completing it sends the ship
// to circle the gate, and the full tag goes once the ship is sent elsewhere.
TEST_F(MissionHyperspace, TaggingAGateSendsTheShipToItAndTheTagGoesWithTheDestination) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    ASSERT_NO_FATAL_FAILURE(TakeOff());
    auto* navigation = dynamic_cast<ShipNavigationSystem*>(ship->GetNavigationSystem());
    AreaManager* areas = AreaManager::Instance();
    JumpGate* gate = nullptr;
    for (HyperspaceWaypoint* record : areas->GetCurrentAreaInformation()->GetAllWaypoints())
        if (!gate && record->CanJump()) gate = record->GetGameObject().GetComponent<JumpGate>();
    ASSERT_NE(gate, nullptr);
    TaggableItem* tag = gate->m_taggableItem.Get();
    ASSERT_NE(tag, nullptr) << "every shipped gate is taggable";
    EXPECT_TRUE(tag->IsTaggable());
    EXPECT_TRUE(tag->IsNavigationTaggable());
    const AreaData* next = gate->GetGameObject().GetComponent<HyperspaceWaypoint>()->GetTargetArea();
    ASSERT_NE(tag->GetText(), nullptr);
    EXPECT_EQ(engine::Utf16::ToUtf8(tag->GetText()->GetString()), next->GetFullNameFormattedTwoLine());

    tag->InstantTag();
    runtime.Step(kFrame);
    EXPECT_EQ(navigation->GetCurrentlyTaggedNavigationOption(), gate);
    Seconds(1.0f);
    EXPECT_TRUE(tag->IsTagComplete()) << "kept while the ship heads for the gate";

    navigation->ClearAll();
    Seconds(0.2f);
    EXPECT_FALSE(tag->IsTagComplete()) << "released once the ship goes elsewhere with the hyperdrive off";
}

}  // namespace
