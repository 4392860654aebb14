// The drift patrol as shipped: beside the frigate at Kessler Drift a boarding ship comes alongside, waits below the
// cargo bay, closes in under a truce and docks; its boarders come aboard through the cargo-bay
// door one after another, the tough one first, and fight the crew; the ship draws away, lets go
// and makes off.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/model/AnimationClip.h"
#include "game/combat/cloak/DockerKicKEvent.h"
#include "game/combat/npc/NonPlayerShipBoardingInstructions.h"
#include "game/combat/npc/NonPlayerShipDockingInstructions.h"
#include "game/combat/npc/NonPlayerShipOtherInstructions.h"
#include "game/combat/npc/NonPlayerShipServices.h"
#include "game/control/hub/ContextControl.h"
#include "game/control/spawner/CrewSpawner.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/boarders/EnemyReravidBoarderController.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/flight/motion/GenericShipMotionController.h"
#include "game/frame/core/InstructionRunner.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/manager/MissionManager.h"
#include "game/ship/doors/ShipExternalDoor.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using Mode = CharacterMovementController::MovementMode;
using State = NonPlayerShipInstructionSpawnBoarders::State;

class ShippedDockingShip : public HeadlessMissionFixture, public ::testing::WithParamInterface<int> {
protected:
    ShippedDockingShip() : HeadlessMissionFixture("veltranix-shipped-docking-ship") {}

    // The drift patrol in flight at its drift, where the boarding ship waits with the frigate.
    void ArriveAtTheDrift(int seed) {
        ASSERT_NO_FATAL_FAILURE(PlayMission("C02_M02", seed));
        ASSERT_NO_FATAL_FAILURE(TakeOff());
        AreaData* drift = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
        AreaManager::Instance()->JumpToArea(drift);
        AreaManager::Instance()->SetPlaceInformation(drift);
        runtime.Step(kFrame);
        dock = runtime.FindObjectOfType<NonPlayerShipInstructionDockWithPlayer>();
        ASSERT_NE(dock, nullptr) << "no boarding ship at the drift";
        engine::GameObject& boardingShip = dock->GetGameObject();
        unload = boardingShip.GetComponent<NonPlayerShipInstructionSpawnBoarders>();
        undock = boardingShip.GetComponent<NonPlayerShipInstructionUndockFromPlayer>();
        runner = boardingShip.GetComponent<InstructionRunner>();
        ASSERT_NE(unload, nullptr);
        ASSERT_NE(undock, nullptr);
        ASSERT_NE(runner, nullptr);
        alive = &boardingShip;
        dock->OnDock.Subscribe([this] { dockedAt = clock; });
        undock->OnDockRelease.Subscribe([this] { releasedAt = clock; });
        // The docking clip's kick, heard beside the model's own listener.
        const engine::Transform* model = boardingShip.GetTransform().Find("Model");
        ASSERT_NE(model, nullptr);
        ASSERT_NE(model->GetGameObject().GetComponent<DockerKicKEvent>(), nullptr);
        auto* animator = model->GetGameObject().GetComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        animator->SubscribeEvent(DockerKicKEvent::c_eventName,
                                 [this](const engine::AnimationEvent&) { kickedAt.push_back(clock); });
    }
    void Frame() {
        runtime.Step(kFrame);
        clock += static_cast<float>(kFrame);
        if (undockFrom < 0.0f && Head() == undock) undockFrom = clock;
    }
    std::vector<EnemyBoarderController*> Boarders() const {
        std::vector<EnemyBoarderController*> boarders;
        ship->GetGameObject().GetComponentsInChildren(boarders);
        return boarders;
    }
    float CrewHealthLost() const {
        float lost = 0.0f;
        for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            if (avatar && avatar->GetHealthState())
                lost += avatar->GetHealthState()->GetMaxHealth() - avatar->GetHealthState()->GetCurrentHealthTotal();
        return lost;
    }
    InstructionBase* Head() const { return alive.Get() ? runner->GetCurrentInstruction() : nullptr; }

    NonPlayerShipInstructionDockWithPlayer* dock = nullptr;
    NonPlayerShipInstructionSpawnBoarders* unload = nullptr;
    NonPlayerShipInstructionUndockFromPlayer* undock = nullptr;
    InstructionRunner* runner = nullptr;
    engine::Handle<engine::GameObject> alive;
    float clock = 0.0f;
    float dockedAt = -1.0f;
    float releasedAt = -1.0f;
    float undockFrom = -1.0f;
    std::vector<float> kickedAt;
};

TEST_P(ShippedDockingShip, TheBoardingShipDocksItsBoardersComeThroughTheDoorAndFightThenItLetsGoAndMakesOff) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtTheDrift(GetParam()));
    ShipExternalDoor* door = ship->GetCargoBayDoor();
    ASSERT_NE(door, nullptr);
    const int openBefore = door->m_openRequests;
    const int blockedBefore = door->m_breachBlockedCounter;

    // The approach: a hold at the waiting point, then the closing stage under a truce.
    float holdFrom = -1.0f, closeFrom = -1.0f;
    for (int frame = 0; frame < 30 * 120 && dockedAt < 0.0f; ++frame) {
        Frame();
        ASSERT_TRUE(alive.Get()) << "the boarding ship was gone before it docked";
        if (holdFrom < 0.0f && dock->m_closeTimer > 0.0f) holdFrom = clock;
        if (closeFrom < 0.0f && dock->m_isCloseDock) closeFrom = clock;
    }
    ASSERT_GE(dockedAt, 0.0f) << "the boarding ship never docked";
    ASSERT_GE(holdFrom, 0.0f);
    ASSERT_GE(closeFrom, 0.0f);
    EXPECT_NEAR(closeFrom - holdFrom, dock->m_minimumTimeBeforeClose, 0.5f) << "held at the waiting point";
    EXPECT_GT(dockedAt - closeFrom, 1.0f) << "closes in about 2 s";
    EXPECT_LT(dockedAt - closeFrom, 6.0f);
    EXPECT_TRUE(Boarders().empty()) << "nobody comes aboard before the ship is docked";
    EXPECT_TRUE(kickedAt.empty()) << "no kick before the ship is docked";

    // Held at the hull, the door opens blocked against a breach, and the boarders come one by one.
    std::vector<float> cameAt;
    float doorHeldAt = -1.0f;
    for (int frame = 0; frame < 30 * 30 && !unload->HasCompleted(); ++frame) {
        Frame();
        ASSERT_TRUE(alive.Get()) << "the boarding ship was gone before its boarders were out";
        if (doorHeldAt < 0.0f && door->m_openRequests > openBefore) {
            doorHeldAt = clock;
            EXPECT_EQ(door->m_breachBlockedCounter, blockedBefore + 1);
        }
        while (cameAt.size() < Boarders().size()) cameAt.push_back(clock);
    }
    ASSERT_TRUE(unload->HasCompleted());
    ASSERT_GE(doorHeldAt, 0.0f) << "the cargo-bay door was never asked open";
    // Latching on at the hull plays the docking clip, whose event shoves the player ship once, as
    // the door opens and before anyone comes aboard.
    ASSERT_EQ(kickedAt.size(), 1u);
    EXPECT_NEAR(kickedAt.front(), doorHeldAt, 0.5f);
    EXPECT_EQ(door->m_openRequests, openBefore) << "the door is let go once the boarders are out";
    EXPECT_EQ(door->m_breachBlockedCounter, blockedBefore);
    const std::vector<EnemyBoarderController*> boarders = Boarders();
    ASSERT_GE(boarders.size(), 1u);
    ASSERT_EQ(cameAt.size(), boarders.size());
    EXPECT_NEAR(cameAt.front() - doorHeldAt, unload->m_initialDelay + unload->m_spawnDelay, 0.15f);
    for (size_t i = 1; i < cameAt.size(); ++i)
        EXPECT_NEAR(cameAt[i] - cameAt[i - 1], unload->m_spawnDelay, 0.05f) << "boarder " << i;
    // As many as the difficulty in force asks, the tough ones (not of the ordinary kind) first.
    const DifficultyBoarderCounts counts = NonPlayerShipServices::Get().GetBoarderCounts();
    EXPECT_GE(static_cast<int>(boarders.size()), counts.minTotal);
    EXPECT_LE(static_cast<int>(boarders.size()), counts.maxTotal);
    bool ordinarySeen = false;
    for (EnemyBoarderController* boarder : boarders) {
        const bool ordinary = dynamic_cast<EnemyReravidBoarderController*>(boarder) != nullptr;
        EXPECT_TRUE(ordinary || !ordinarySeen) << "a tough boarder after an ordinary one";
        ordinarySeen = ordinarySeen || ordinary;
    }

    // They step aboard onto the cargo bay's floor and fight the crew.
    const float crewBefore = CrewHealthLost();
    bool aboard = false;
    for (int frame = 0; frame < 30 * 15 && !aboard; ++frame) {
        Frame();
        aboard = true;
        for (EnemyBoarderController* boarder : Boarders()) {
            const CharacterAvatar* avatar = boarder->GetAvatar();
            aboard = aboard && avatar &&
                     avatar->GetMovementController()->GetCurrentMovementMode() == Mode::DefaultOnboardShip;
        }
    }
    EXPECT_TRUE(aboard) << "the boarders never stood on the ship's floor";

    // The ship lets go within 2.5 s of undocking and makes off.
    for (int frame = 0; frame < 30 * 10 && releasedAt < 0.0f && alive.Get(); ++frame) Frame();
    ASSERT_GE(releasedAt, 0.0f) << "never let go";
    ASSERT_TRUE(alive.Get()) << "the boarding ship was gone as it let go";
    ASSERT_GE(undockFrom, 0.0f);
    EXPECT_LE(releasedAt - undockFrom, NonPlayerShipInstructionUndockFromPlayer::c_maxTime + 2 * kFrame);
    const auto* model = dock->GetGameObject().GetComponent<GenericShipMotionController>();
    ASSERT_NE(model, nullptr);
    EXPECT_FALSE(model->IsInParentedMode());
    Frame();
    Frame();
    EXPECT_NE(dynamic_cast<NonPlayerShipInstructionFleeAndDisappear*>(Head()), nullptr) << "escapes";

    bool fought = false;
    for (int frame = 0; frame < 30 * 60 && !fought; ++frame) {
        Frame();
        fought = CrewHealthLost() > crewBefore + 1.0f;
    }
    EXPECT_TRUE(fought) << "the boarders never hurt the crew";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Twenty seeds of the same run, each with no error line.
INSTANTIATE_TEST_SUITE_P(Seeds, ShippedDockingShip, ::testing::Range(0, 20));

}  // namespace
