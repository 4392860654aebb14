/*
 * Loads the shipped interior and has its engineer carry out real repair contracts on the oxygen
 * system, frame by frame. One suite measures how long a repair takes for different gear and
 * slowdown factors; the other watches the pose, anchoring and rifle after the pumps through a hook
 * in the shared repair loop. Both break the system first, since an intact one offers no
 * interaction.
 */
#include "game/crew/equipment/CharacterRepairer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/crew/appearance/CharacterAnimation.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/equipment/CharacterItemCarrier.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/ship/interaction/CarryableItem.h"
#include "game/ship/interaction/RepairableInteractiveItem.h"
#include "game/ship/systems/ShipSystemHealth.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

// At 30 frames a second, a 6 s repair takes about 180 pumps.
constexpr double c_frame = 1.0 / 30;

// The shipped interior with its engineer; the oxygen system's repair point takes 6 s at speed 1.
class CrewRepairAboard : public ::testing::Test {
protected:
    // The content library must be set before the scene is loaded by name. Two frames then run
    // before the objects are looked up and used.
    CrewRepairAboard() {
        runtime.SetContent(&content);
        runtime.LoadScene("PlayerShipInterior");
        runtime.StepFrames(2, c_frame);
        engineer = engine::GameObject::Find("Engineer")->GetComponent<CharacterAvatar>();
        repairPoint = engine::GameObject::Find("OxygenRepair")->GetComponent<RepairableInteractiveItem>();
        system = repairPoint->m_healthSystem.Get();
    }

    // Runs the repair as the interact instruction does, one pump a frame; answers the seconds it
    // took, or a negative number when it did not finish within `limit`.
    double Repair(double limit) {
        // No interaction is offered when there is nothing to repair, which counts as not finished.
        const auto* option = repairPoint->GetInteraction(engineer);
        if (!option) return -1.0;
        auto contract = repairPoint->CreateContract(engineer, *option);
        repairPoint->StartContract(*contract, nullptr);
        // The order within a frame matters: time moves first, then the contract is checked, then
        // pumped. The frame whose pump completes the repair is therefore included in the answer.
        for (double t = 0.0; t < limit;) {
            runtime.Step(c_frame);
            t += c_frame;
            if (!repairPoint->IsContractStillValid(*contract)) return -1.0;
            if (repairPoint->PumpContract(*contract, nullptr)) {
                repairPoint->FinishContract(*contract, nullptr);
                return t;
            }
            // Reached only after a pump that left work to do, so the hook sees the character in
            // the middle of a repair and never after the contract has finished.
            OnPumped();
        }
        return -1.0;
    }
    virtual void OnPumped() {}

    engine::ContentLibrary content{VELTRANIX_CONTENT_DIR};
    engine::Runtime runtime;
    CharacterAvatar* engineer = nullptr;
    RepairableInteractiveItem* repairPoint = nullptr;
    ShipSystemHealth* system = nullptr;
};

// The expected time is 6 s divided by both factors: 6 / 1.5 = 4 s with repair gear, and 6 / (1.5 *
// 0.5) = 8 s when that is slowed to half.
struct SpeedCase {
    const char* name;
    float gearRepairFactor;
    float slowdown;
    double seconds;
};

class CrewRepairSpeed : public CrewRepairAboard, public ::testing::WithParamInterface<SpeedCase> {};

TEST_P(CrewRepairSpeed, ABrokenSystemIsRepairedToFullAtTheCharactersRepairSpeed) {
    ASSERT_NE(system, nullptr);
    // The total is written directly, so the case does not depend on which gear the engineer wears.
    engineer->m_repairSpeedBoostTotal = GetParam().gearRepairFactor;
    engineer->GetAbilitySlowdown()->SetSpeedModifier(nullptr, GetParam().slowdown);
    system->ForceDestroy();
    int repaired = 0;
    // Subscribed after the system is broken; the count must end at 1, so the event may not fire on
    // every pump.
    system->OnRepair.Subscribe([&] { ++repaired; });

    const double took = Repair(30.0);

    // Time is counted in whole frames, so two frames, about 0.07 s, are allowed either way. A
    // repair that failed answers -1 and falls outside this range as well.
    EXPECT_NEAR(took, GetParam().seconds, 2 * c_frame);
    EXPECT_FLOAT_EQ(system->m_currentHealth, system->m_maxHealth);
    EXPECT_EQ(repaired, 1);
    EXPECT_EQ(repairPoint->GetInteraction(engineer), nullptr) << "nothing left to repair";
}

// The case names become part of the test names, so they may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CrewRepairSpeed,
                         ::testing::Values(SpeedCase{"PlainHands", 1.0f, 1.0f, 6.0},
                                           SpeedCase{"RepairGear", 1.5f, 1.0f, 4.0},
                                           SpeedCase{"RepairGearSlowedToHalf", 1.5f, 0.5f, 8.0}),
                         [](const auto& info) { return std::string(info.param.name); });

// While it works the character shows the repair pose with its holster tool at the gear's speed,
// stands anchored, and holds its rifle in the left hand; the rifle returns to the right after.
class CrewRepairPose : public CrewRepairAboard {
protected:
    // The flags start true and are combined with each new reading, so a single wrong frame leaves
    // its flag false to the end.
    void OnPumped() override {
        ++pumps;
        CharacterAnimation* animation = engineer->GetAnimation();
        repairPose = repairPose && animation->m_isRepairing.m_currentValue;
        holster = holster && animation->m_isHoldingHolsterItemBool.m_currentValue;
        anchored = anchored && engineer->GetMovementController()->GetAnchoringFactor() == 0.8f;
        rifleLeft = rifleLeft && rifle->GetCurrentCarryingHand() == CarryableItem::CarryingHand::Left &&
                    rifle->GetTransform().GetParent() == hands->GetHoldItemTransform(CarryableItem::CarryingHand::Left);
        // Kept for the test to read once the repair is over; it stays null if no pump reached this
        // hook.
        rig = engineer->GetAnimation()->GetAnimator();
    }

    CarryableItem* rifle = nullptr;
    CharacterItemCarrier* hands = nullptr;
    engine::Animator* rig = nullptr;
    int pumps = 0;
    bool repairPose = true, holster = true, anchored = true, rifleLeft = true;
};

TEST_F(CrewRepairPose, TheRepairDrivesTheRigAnchorsTheCharacterAndMovesTheRifleAside) {
    auto* rifleTemplate = content.Load<engine::Template>("templates/gear/PhaseRifle.json");
    ASSERT_NE(rifleTemplate, nullptr);
    engine::GameObject* copy = content.Instantiate(*rifleTemplate, engine::GameObject::Find("LooseItems"));
    copy->SetActive(true);
    rifle = copy->GetComponent<CarryableItem>();
    hands = engineer->GetItemCarrier();
    ASSERT_NE(hands, nullptr);
    // The rifle has to start in the right hand, or finding it in the left during the repair would
    // prove nothing.
    rifle->ForcePickUp(*hands);
    ASSERT_EQ(rifle->GetTransform().GetParent(), hands->GetHoldItemTransform(CarryableItem::CarryingHand::Right));

    engineer->m_repairSpeedBoostTotal = 1.5f;
    engineer->m_useRepairHolster = true;
    system->ForceDestroy();
    ASSERT_GT(Repair(30.0), 0.0);

    // With no pumps observed, the four flags would still be true from their initial values.
    ASSERT_GT(pumps, 0);
    EXPECT_TRUE(repairPose);
    EXPECT_TRUE(holster);
    EXPECT_TRUE(anchored);
    EXPECT_TRUE(rifleLeft);
    ASSERT_NE(rig, nullptr);
    // 1.5 + 1 = 2.5. It is read after the contract has finished, so the multiplier must still be
    // on the rig then.
    EXPECT_FLOAT_EQ(rig->GetFloat("RepairSpeedMultiplier"), 2.5f) << "the gear's factor plus 1";
    EXPECT_EQ(rifle->GetCurrentCarryingHand(), CarryableItem::CarryingHand::Right);
    EXPECT_EQ(rifle->GetTransform().GetParent(), hands->GetHoldItemTransform(CarryableItem::CarryingHand::Right));
    // Rules out a hold transform that is merely the character's root, with which the parent checks
    // above could pass without a real hand.
    EXPECT_NE(hands->GetHoldItemTransform(CarryableItem::CarryingHand::Right), &engineer->GetTransform())
        << "the rig's own hand holds it";
}

}  // namespace
