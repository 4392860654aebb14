// The shipped sector's hazards, in the seeded first mission whose route passes the black-hole
// area: arriving there the hazard warning stops the game until its button is held, once per
// campaign; the black hole drags the ship while the engines have no power and lets go once they
// do; too late, everyone aboard dies and the mission ends lost; crew and items lost outside are
// drawn into the hole and gone after 3 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/control/alerts/EventAlertController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/PlayerShipMotionControl.h"
#include "game/flight/hyperspace/PlayerShipMotionInstructionFinishHyperSpace.h"
#include "game/frame/core/GameSpeedTimeManager.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/interface/buttons/HoldDownProgressButton.h"
#include "game/interface/popups/UIPopupManager.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/end/MissionEndDetection.h"
#include "game/missions/hazards/BlackHoleGravitation.h"
#include "game/missions/hazards/HazardousArea.h"
#include "game/missions/hazards/HazardousAreaWarningPopup.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/reactor/ReactorDrivenSystem.h"
#include "game/ship/reactor/ShipReactor.h"
#include "game/ship/stations/EscapePodStation.h"
#include "game/ship/stations/ShipStations.h"

namespace {

using PullState = BlackHoleGravitation::CurrentPlayerPullState;

// Brings the ship into the black-hole area and watches the two components found there: the hazard,
// which warns and records what is lost outside, and the hole, which pulls the ship.
// ArriveAtTheBlackHole fills the pointers the tests share, so each test calls it before anything
// else. It can mark the warning as already given, which keeps the pausing popup out of the tests
// about pull and loss. CutEnginePower then starts the pull where a test needs it, and the states
// are read between stepped frames.
class MissionHazards : public HeadlessMissionFixture {
protected:
    MissionHazards() : HeadlessMissionFixture("veltranix-mission-hazards") {}

    // The seeded mission flown into the black-hole area by the jump's arrival.
    void ArriveAtTheBlackHole(bool warningAlreadyGiven) {
        // The route depends on the seed, so a change to it can leave the black-hole area out; the
        // check on info below then fails with its message.
        ASSERT_NO_FATAL_FAILURE(PlayMission("C01_M01", 5));
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        areas = AreaManager::Instance();
        gap = content.Load<AreaData>("sector/areas/HalcyonGap.json");
        ASSERT_NE(gap, nullptr);
        AreaInformation* info = areas->GetAreaInformation(gap);
        ASSERT_NE(info, nullptr) << "the seeded route passes the black hole";
        ASSERT_NE(info->GetHazardousArea(), nullptr);
        ASSERT_NE(info->GetGravitationalAnomaly(), nullptr);
        hazard = info->GetHazardousArea()->GetComponent<HazardousArea>();
        hole = info->GetGravitationalAnomaly()->GetComponent<BlackHoleGravitation>();
        ASSERT_TRUE(hazard && hole);
        // Has to be written before the arrival. Otherwise the popup would hold the time scale at 0
        // while the other tests wait for the pull or for losses.
        if (warningAlreadyGiven) Save()->SetHazardousWarningShown(gap->GetIdentifierName());
        flight = dynamic_cast<PlayerShipMotionControl*>(ship->GetMotionController());
        // Only the end of a jump is queued, with the gap as its destination, so the ship arrives
        // without flying the jump itself.
        flight->AddInstruction(std::make_shared<PlayerShipMotionInstructionFinishHyperSpace>(ship, gap), true);
        // Leaves as soon as the area changes and gives up after 300 frames; the check that follows
        // turns giving up into a failure.
        for (int frame = 0; frame < 30 * 10 && areas->GetCurrentArea() != gap; ++frame) runtime.Step(kFrame);
        ASSERT_EQ(areas->GetCurrentArea(), gap);
    }
    static SaveData* Save() { return SaveTypeAccess::Instance()->GetCampaignData()->GetData(); }
    // Compares addresses, so only this very alert object counts, not another one that looks the
    // same.
    static bool Registered(const EventAlertController::ActiveEventAlert* alert) {
        const auto& list = EventAlertController::Instance()->GetActiveAlerts();
        return std::find(list.begin(), list.end(), alert) != list.end();
    }
    void CutEnginePower() {
        ShipReactor* reactor = ship->GetShipReactor();
        ReactorDrivenSystem* engines = reactor->GetEnginePower();
        // Takes power away step by step until none is functional, ten times at most, so a reactor
        // that refuses cannot hang the test. A fatal check leaves only this helper, which is why
        // callers wrap it in ASSERT_NO_FATAL_FAILURE.
        for (int i = 0; i < 10 && engines->GetCurrentFunctionalPowerUnits() > 0; ++i)
            reactor->DecreasePowerToSystem(engines);
        ASSERT_EQ(engines->GetCurrentFunctionalPowerUnits(), 0);
    }

    // Borrowed pointers, null until ArriveAtTheBlackHole has run; nothing here deletes them.
    AreaManager* areas = nullptr;
    AreaData* gap = nullptr;
    HazardousArea* hazard = nullptr;
    BlackHoleGravitation* hole = nullptr;
    PlayerShipMotionControl* flight = nullptr;
};

TEST_F(MissionHazards, TheWarningStopsTheGameUntilHeldAndIsGivenOncePerArea) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtTheBlackHole(false));
    auto* popups = OstervaineCommon::UIPopupManager::Instance();
    HazardousAreaWarningPopup* warning = nullptr;
    for (int frame = 0; frame < 30 * 15 && !warning; ++frame) {
        runtime.Step(kFrame);
        // Another popup may be the active one. It has no warning component, so warning stays null
        // and the search goes on.
        if (OstervaineCommon::UIPopUp* shown = popups->ActivePopup())
            warning = shown->GetGameObject().GetComponent<HazardousAreaWarningPopup>();
    }
    ASSERT_NE(warning, nullptr) << "the warning follows the arrival";
    EXPECT_TRUE(warning->IsPausing());
    Seconds(2.0f);
    EXPECT_FLOAT_EQ(GameSpeedTimeManager::Instance()->GetCurrentTimeScale(), 0.0f) << "the game stands still";
    // Being shown is not enough: the save is marked only once the warning has been dismissed, as
    // the same check further down confirms.
    EXPECT_FALSE(Save()->HasShownHazardousWarning(gap->GetIdentifierName()));

    // Letting go early does nothing; a full hold on unscaled time dismisses it.
    HoldDownProgressButton* hold = warning->m_dismissButton.Get();
    ASSERT_NE(hold, nullptr);
    // The hold is advanced by hand: half a second and then a release, which must leave the popup
    // active.
    hold->PressDown();
    hold->AdvanceHold(0.5f);
    hold->PressUp();
    runtime.Step(kFrame);
    EXPECT_EQ(popups->ActivePopup(), warning->m_popup.Get());
    hold->PressDown();
    // There is no PressUp here. The loop ends when the button itself stops being held, which is
    // how a completed hold shows, or after 90 steps.
    for (int frame = 0; frame < 30 * 3 && hold->IsHeldDown(); ++frame) hold->AdvanceHold(static_cast<float>(kFrame));
    Seconds(2.0f);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
    // Asks for more than 0.9 instead of exactly 1, so a scale still easing back to normal passes
    // too.
    EXPECT_GT(GameSpeedTimeManager::Instance()->GetCurrentTimeScale(), 0.9f) << "the game goes on";
    EXPECT_TRUE(Save()->HasShownHazardousWarning(gap->GetIdentifierName()));

    // The campaign remembers: the next arrival brings no warning.
    flight->AddInstruction(std::make_shared<PlayerShipMotionInstructionFinishHyperSpace>(ship, gap), true);
    Seconds(6.0f);
    EXPECT_EQ(popups->ActivePopup(), nullptr);
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionHazards, UnpoweredEnginesLetTheBlackHoleDragTheShipAndPowerLetsItGo) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtTheBlackHole(true));
    Seconds(1.0f);
    EXPECT_TRUE(Registered(hole->m_blackHoleAlert.get())) << "the black hole's bar is up in its area";
    EXPECT_FALSE(hole->IsGravitating()) << "a seated pilot with powered engines holds the ship";

    ASSERT_NO_FATAL_FAILURE(CutEnginePower());
    Seconds(1.0f);
    EXPECT_TRUE(hole->IsGravitating());
    // The general alert was up before; this one joins it while the ship is being dragged. The
    // pilot's alert must stay away, because the engines are the cause here and the pilot is still
    // seated.
    EXPECT_TRUE(Registered(hole->m_blackHoleAlertIncrease.get()));
    EXPECT_FALSE(Registered(hole->m_blackHoleAlertPilot.get()));
    // IsGravitating is true as soon as the ship is no longer held, while the state stays at
    // DelayStart until the countdown has run out.
    EXPECT_EQ(hole->GetPullState(), PullState::DelayStart);
    // The second stepped since the power cut already counts, so waiting the full countdown again
    // ends safely past it.
    Seconds(hole->m_initialNormalCountdown);
    ASSERT_EQ(hole->GetPullState(), PullState::Pulling);

    // Dragged along the hole's direction, ever faster, with the hull groaning.
    audio.ClearPostedEvents();
    const engine::Vector3 before = ship->GetTransform().GetPosition();
    Seconds(16.0f);
    EXPECT_GT(hole->GetPullSpeed(), 7.0f);
    const engine::Vector3 moved = ship->GetTransform().GetPosition() - before;
    // The dot product measures progress along the pull: movement at right angles to it adds 0 and
    // movement away from it would be negative.
    EXPECT_GT(engine::Vector3::Dot(moved, hole->GetPullDirection()), 20.0f);
    const auto posted = audio.GetPostedEventNames();
    EXPECT_GE(std::count(posted.begin(), posted.end(), BlackHoleGravitation::c_strainEvent), 1);

    // Power back: the pull dies away and the ship is free again.
    ShipReactor* reactor = ship->GetShipReactor();
    // The power was at 0, so this one call is enough for the engines to hold the ship again. The
    // call must succeed, or the checks below would still see an unpowered ship.
    ASSERT_TRUE(reactor->IncreasePowerToSystem(reactor->GetEnginePower(), true));
    Seconds(1.0f);
    EXPECT_FALSE(hole->IsGravitating());
    EXPECT_FALSE(Registered(hole->m_blackHoleAlertIncrease.get()));
    // The pull does not stop with IsGravitating: its state needs time to return to DelayStart, so
    // up to 600 frames are allowed.
    for (int frame = 0; frame < 30 * 20 && hole->GetPullState() != PullState::DelayStart; ++frame) runtime.Step(kFrame);
    EXPECT_EQ(hole->GetPullState(), PullState::DelayStart);
    // A pull that was escaped must not leave the mission marked as lost.
    EXPECT_FALSE(MissionEndDetection::Instance()->IsLostToBlackHole());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionHazards, TooLateEveryoneAboardDiesAndTheMissionEndsLost) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtTheBlackHole(true));
    hole->m_maxSpeedIncreaseEnginePower = 1.0f;  // the limit reached within seconds
    ASSERT_NO_FATAL_FAILURE(CutEnginePower());
    // The normal countdown has to pass first; the 4 s after it are for the sped-up pull to reach
    // its limit.
    Seconds(hole->m_initialNormalCountdown + 4.0f);
    ASSERT_EQ(hole->GetPullState(), PullState::TooLate);
    // Goes through the whole spawned crew, since one survivor would mean that not everyone aboard
    // was lost.
    for (const auto& member : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
        EXPECT_EQ(member->GetHealthState()->GetCurrentState(), CharacterHealthState::CharacterState::Dead);
    MissionEndDetection* end = MissionEndDetection::Instance();
    // The loss is recorded at once, but the ending itself is looked at only a second later,
    // together with the delay that belongs to a black hole.
    EXPECT_TRUE(end->IsLostToBlackHole());
    EXPECT_FALSE(ContextControl::Instance()->GetShouldShowSystemUIOverlays());
    EXPECT_TRUE(hole->m_blackHoleCameraRig->GetGameObject().GetActiveSelf());
    Seconds(1.0f);
    EXPECT_TRUE(end->IsEnding());
    EXPECT_FLOAT_EQ(end->GetEndDelay(), MissionEndDetection::c_blackHoleEndDelay);
}

TEST_F(MissionHazards, WhateverLeavesTheShipIsRecordedOnceAndGoneAfterThreeSeconds) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtTheBlackHole(true));
    Seconds(1.0f);
    ASSERT_TRUE(hazard->GetLostObjects().empty());

    // Two items thrown out in one frame: recorded in two consecutive frames.
    std::vector<CarryableItem*> items;
    // Collects the first two carriables whose handles are still live; the size check catches a
    // ship with fewer.
    for (const auto& item : ship->GetAllCarriables())
        if (items.size() < 2 && item) items.push_back(item.Get());
    ASSERT_EQ(items.size(), 2u);
    for (CarryableItem* item : items) item->DetachFromShip();
    // Both items are already outside, yet one frame records one of them: the list grows to 1 here
    // and to 2 with the next step.
    runtime.Step(kFrame);
    EXPECT_EQ(hazard->GetLostObjects().size(), 1u);
    runtime.Step(kFrame);
    EXPECT_EQ(hazard->GetLostObjects().size(), 2u);
    // The pointers in items are no use once the objects are destroyed. A handle can still be asked
    // then and tests false.
    engine::Handle<engine::GameObject> firstItem = &items[0]->GetGameObject();

    // A crew member adrift outside: recorded once, with the yelp.
    CharacterMovementController* drifting = free->GetMovementController();
    // Detaching alone is not relied on: the room areas and the initial room are cleared as well,
    // because the member has to count as off the ship before the next frame. The check below
    // confirms it.
    drifting->DetachFromShip();
    drifting->ClearRoomAreas();
    drifting->SetInitialRoom(nullptr);
    free->GetTransform().SetPosition(ship->GetTransform().GetPosition() + engine::Vector3{0, 300, 0});
    ASSERT_FALSE(free->GetMovementController()->IsOnBoardShip());
    runtime.Step(kFrame);
    ASSERT_EQ(hazard->GetLostObjects().size(), 3u);
    Seconds(1.0f);
    EXPECT_EQ(hazard->GetLostObjects().size(), 3u) << "nobody is recorded twice";
    EXPECT_TRUE(hazard->IsRecorded(free));

    // 3 s after being lost the items are gone; the crew member dies and keeps drifting.
    Seconds(2.2f);
    EXPECT_FALSE(firstItem) << "the item's object is destroyed";
    ASSERT_EQ(hazard->GetLostObjects().size(), 1u);
    EXPECT_EQ(free->GetHealthState()->GetCurrentState(), CharacterHealthState::CharacterState::Dead);
    const engine::Vector3 before = free->GetTransform().GetPosition();
    Seconds(1.0f);
    const engine::Vector3 moved = free->GetTransform().GetPosition() - before;
    // Only movement along the pull counts, so drifting off in another direction would fail.
    EXPECT_GT(engine::Vector3::Dot(moved, hole->GetPullDirection()), 1.0f) << "drawn on into the hole";
    EXPECT_EQ(hazard->GetLostObjects().size(), 1u);
}

}  // namespace

namespace {

TEST_F(MissionHazards, APodLaunchedHereIsLostOnceAndItsOccupantDies) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtTheBlackHole(true));
    const auto& pods = ship->GetShipStations()->GetEscapePodStations();
    ASSERT_FALSE(pods.empty());
    auto* pod = dynamic_cast<EscapePodStation*>(pods.front().Get());
    ASSERT_NE(pod, nullptr);
    free->EnterStation(pod, true, nullptr);
    // Getting into the pod takes time, so up to 150 frames are stepped until the pod names its
    // occupant.
    for (int frame = 0; frame < 30 * 5 && pod->GetOccupiedBy() != free; ++frame) runtime.Step(kFrame);
    ASSERT_EQ(pod->GetOccupiedBy(), free);
    // The launch stages are called by hand in their order, so the test need not wait for them to
    // play out. The pod must have reached Launched before it can be treated as lost.
    pod->EjectPod();
    pod->DoLaunch();
    pod->OnEjectComplete();
    ASSERT_EQ(pod->GetState(), EscapePodStation::State::Launched);
    // Out in space, clear of the ship's rooms.
    pod->GetEscapePodTransform()->SetPosition(ship->GetTransform().GetPosition() + engine::Vector3{0, 300, 0});
    // Moving the pod does not by itself take its occupant off the ship's rooms; these must be
    // cleared too for IsOnBoardShip to become false.
    free->GetMovementController()->ClearRoomAreas();
    free->GetMovementController()->SetInitialRoom(nullptr);
    ASSERT_FALSE(free->GetMovementController()->IsOnBoardShip());
    runtime.Step(kFrame);
    // Pod and occupant together make one record, not two.
    ASSERT_EQ(hazard->GetLostObjects().size(), 1u);
    EXPECT_TRUE(pod->IsUnretrievable());
    Seconds(1.0f);
    EXPECT_EQ(hazard->GetLostObjects().size(), 1u) << "an unretrievable pod is not recorded again";
    // 1.0 s and 2.2 s make 3.2 s since the loss, just past the 3 s after which the occupant dies.
    Seconds(2.2f);
    EXPECT_EQ(free->GetHealthState()->GetCurrentState(), CharacterHealthState::CharacterState::Dead);
}

}  // namespace
