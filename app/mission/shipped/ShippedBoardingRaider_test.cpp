// The drift patrol's boarding raider as shipped: it comes in some time after the ship, takes a
// station on one of the ship's flanks, and once it has held it launches its androids across by
// jetpack; they fly to the ship's engines and climb aboard. It closes its hatch after the last one
// and gives its station back.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/mission/shipped/ShippedDriftArrivalFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/combat/npc/NonPlayerShipAlignInstructions.h"
#include "game/combat/npc/NonPlayerShipDockingInstructions.h"
#include "game/crew/boarders/EnemyAndroidBoarderController.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/events/MissionEventTimer.h"
#include "game/missions/manager/MissionManager.h"
#include "game/missions/spawners/FighterSpawner.h"

namespace {

using Mode = CharacterMovementController::MovementMode;
using Boarding = NonPlayerShipInstructionAlignToPlayerForBoarding;
using Type = ShipAlignmentSlotBooking::ShipAlignmentHintType;

class ShippedBoardingRaider : public ShippedDriftArrivalFixture {
protected:
    ShippedBoardingRaider() : ShippedDriftArrivalFixture("veltranix-shipped-boarding-raider") {}

    std::vector<EnemyAndroidBoarderController*> Androids() const {
        std::vector<EnemyAndroidBoarderController*> all;
        runtime.FindObjectsOfType(all);
        return all;
    }
};

TEST_F(ShippedBoardingRaider, ItHoldsAFlankAndItsAndroidsJetpackAcrossToTheEnginesAndClimbAboard) {
    ASSERT_NO_FATAL_FAILURE(ArriveAtTheDrift());
    // It is the drift's timed arrival; here it comes at once, and the docking ship, whose boarders
    // would keep it waiting, is taken away.
    MissionEventTimer* arrival = TimedArrival("BoardingRaiderArrival");
    ASSERT_NE(arrival, nullptr) << "the drift has the raider's arrival";
    EXPECT_GE(arrival->m_timer, 60.0f) << "it comes a while after the ship";
    if (auto* docking = runtime.FindObjectOfType<NonPlayerShipInstructionDockWithPlayer>())
        runtime.Destroy(&docking->GetGameObject());
    SpawnNow(*arrival);
    Boarding* raider = runtime.FindObjectOfType<Boarding>();
    ASSERT_NE(raider, nullptr) << "the raider came in";
    engine::Handle<engine::GameObject> raiderShip(&raider->GetGameObject());
    EXPECT_TRUE(Androids().empty()) << "nobody out before it holds its station";

    // To a flank, held long enough: its androids wait at the hatch facing the ship.
    float t = 0.0f;
    for (; t < 60.0f && raiderShip && !raider->m_preppedBoarders; t += static_cast<float>(kFrame)) runtime.Step(kFrame);
    ASSERT_TRUE(raiderShip) << "the raider was lost on its way";
    ASSERT_TRUE(raider->m_preppedBoarders) << "never held a flank";
    ASSERT_NE(raider->GetCurrentBooking(), nullptr);
    const Type flank = raider->GetCurrentBooking()->m_alignmentType;
    EXPECT_TRUE(flank == Type::Left || flank == Type::Right);
    EXPECT_EQ(Boarding::GetCurrentAlignment(), raider) << "the one boarding approach running";
    EXPECT_EQ(raider->m_releasedLeftSide, flank == Type::Right) << "the hatch facing the ship";
    EXPECT_EQ(raider->m_releasedRightSide, flank == Type::Left);
    const std::vector<EnemyAndroidBoarderController*> launched = Androids();
    ASSERT_GE(launched.size(), 1u);
    EXPECT_EQ(static_cast<int>(launched.size()), raider->m_numBoardersSpawned);
    const std::vector<engine::Handle<engine::Transform>>& hatch =
        flank == Type::Right ? raider->m_startTransformsLeft : raider->m_startTransformsRight;
    EXPECT_LE(launched.size(), hatch.size()) << "no more than the hatch's start points";
    std::vector<engine::Handle<EnemyAndroidBoarderController>> androids;
    for (EnemyAndroidBoarderController* android : launched) {
        EXPECT_TRUE(android->GetGameObject().GetTransform().IsChildOf(&raiderShip->GetTransform()))
            << "they leave from the raider, not from inside the ship";
        androids.emplace_back(android);
    }

    // The hatch closes after the last has gone; the raider is done with that flank.
    const float closesAfter = raider->DoorCloseTime();
    float done = 0.0f;
    for (; done < closesAfter + 2.0f && raiderShip && Boarding::GetCurrentAlignment() == raider;
         done += static_cast<float>(kFrame))
        runtime.Step(kFrame);
    ASSERT_TRUE(raiderShip) << "the raider was lost at the ship's flank";
    EXPECT_NEAR(done, closesAfter, 0.2f);
    EXPECT_EQ(raider->GetCurrentBooking(), nullptr) << "its slot went back";

    // Across the gap by jetpack, onto the engines and aboard (the ship's guns may pick some off).
    bool aboard = false, flewFree = false;
    for (int frame = 0; frame < 30 * 45 && !aboard; ++frame) {
        runtime.Step(kFrame);
        for (const auto& android : androids) {
            if (!android) continue;
            const engine::Transform& at = android->GetGameObject().GetTransform();
            flewFree = flewFree || !(raiderShip && at.IsChildOf(&raiderShip->GetTransform()));
            aboard = aboard || android->GetAvatar()->GetMovementController()->GetCurrentMovementMode() ==
                                   Mode::DefaultOnboardShip;
        }
    }
    EXPECT_TRUE(flewFree);
    EXPECT_TRUE(aboard) << "no android stood on the ship";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
