/*
 * Runs a module with a grabbable and a damage receiver inside an engine runtime and checks its
 * health against sums worked by hand. Damage enters through the receiver's event and repair
 * through direct calls, while the offer of a repair depends on the grabbable having been released
 * aboard. The last case steps the runtime once, so that start-up code places the module and tells
 * the slot about it.
 */
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"
#include "game/combat/repair/RegisterExternalObjectForRepair.h"
#include "game/combat/damage/DamageableStandard.h"
#include "game/frame/core/DamageInformation.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

class RepairableModule : public ::testing::Test {
protected:
    // The object stays inactive until every field is set, so whatever runs on activation finds the
    // module fully wired. A maximum of 80 over 8 seconds gives 10 health per second at speed 1,
    // the rate behind the sums below.
    ExternalRepairableObjectModuleInteractive* Module(float initialHealth, bool requiresRepair = true) {
        engine::GameObject* object = runtime.CreateGameObject("Module");
        object->SetActive(false);
        grab = object->AddComponent<TractorBeamGrabbableObject>();
        receiver = object->AddComponent<DamageableStandard>();
        auto* module = object->AddComponent<ExternalRepairableObjectModuleInteractive>();
        module->m_tractorBeamGrabbable = grab;
        module->m_damageableOptional = receiver;
        module->m_requiresRepair = requiresRepair;
        module->m_initialHealth = initialHealth;
        module->m_maxHealth = 80.0f;
        module->m_maxRepairTime = 8.0f;
        object->SetActive(true);
        return module;
    }
    // Goes through the receiver's event and not the module, so a change in health also shows that
    // the module listens to its receiver.
    void Hit(float amount) {
        DamageInformation hit;
        receiver->DoDamage.Invoke(hit, amount, {}, {}, false);
    }

    engine::Runtime runtime;
    TractorBeamGrabbableObject* grab = nullptr;
    DamageableStandard* receiver = nullptr;
};

TEST_F(RepairableModule, ARepairRaisesHealthByMaximumOverRepairTimeAtItsSpeedAndIsOfferedOnlyAboard) {
    ExternalRepairableObjectModuleInteractive* module = Module(20.0f);
    EXPECT_EQ(module->GetInteraction(nullptr), nullptr) << "out in space";
    grab->SetReleased(nullptr, true);
    EXPECT_NE(module->GetInteraction(nullptr), nullptr) << "aboard and damaged";
    module->m_currentContractSpeedMultiplier = 1.5f;
    EXPECT_FALSE(module->Repair(2.0f));
    // 20 + 10 per second * 2 seconds * 1.5 = 50, still under 80, which is why the repair reported
    // false.
    EXPECT_FLOAT_EQ(module->GetHealth(), 20.0f + 80.0f / 8.0f * 2.0f * 1.5f);
    EXPECT_FLOAT_EQ(module->GetContractProgress(), 50.0f / 80.0f);
    Hit(15.0f);
    EXPECT_FLOAT_EQ(module->GetHealth(), 35.0f) << "hits count until it is repaired";
    Hit(100.0f);
    EXPECT_FLOAT_EQ(module->GetHealth(), 0.0f) << "never below nothing";
    // Repair returns true once the module is whole, and the loop ends only on that. From 0 it
    // gains 15 a call, so the sixth call would reach 90 and has to stop at 80.
    while (!module->Repair(1.0f)) {}
    EXPECT_FLOAT_EQ(module->GetHealth(), 80.0f);
    EXPECT_TRUE(module->WasRepaired());
    EXPECT_TRUE(module->IsRepaired());
    EXPECT_EQ(module->GetInteraction(nullptr), nullptr) << "nothing left to repair";
    Hit(30.0f);
    EXPECT_FLOAT_EQ(module->GetHealth(), 80.0f) << "a repaired module keeps its health";
}

TEST_F(RepairableModule, OneNeedingNoRepairOffersNothingAndCountsAsRepaired) {
    ExternalRepairableObjectModuleInteractive* module = Module(10.0f, false);
    grab->SetReleased(nullptr, true);
    EXPECT_EQ(module->GetInteraction(nullptr), nullptr);
    EXPECT_TRUE(module->IsRepaired());
}

// A module that starts the mission aboard, and the slot told at start which module it needs.
TEST_F(RepairableModule, OnePlacedAboardAtStartSitsUngrabbableInTheBayAndItsSlotIsToldItNeedsIt) {
    ExternalRepairableObjectModuleInteractive* module = Module(10.0f);
    engine::GameObject& object = module->GetGameObject();
    engine::GameObject* bay = runtime.CreateGameObject("CargoBay");
    object.GetTransform().SetParent(&bay->GetTransform(), false);
    // An offset other than zero, so that the zero position checked after the step can only come
    // from the placement.
    object.GetTransform().SetLocalPosition({3.0f, 1.0f, -2.0f});
    module->m_placeOnShipAtStart = true;
    engine::GameObject* slotObject = runtime.CreateGameObject("Slot");
    auto* slot = slotObject->AddComponent<ExternalRepairableObjectModuleSlot>();
    auto* registration = slotObject->AddComponent<RegisterExternalObjectForRepair>();
    registration->m_moduleSlot = slot;
    registration->m_module = module;
    // The registration is wired but has not started yet; the slot learns of its module only during
    // the step below.
    EXPECT_EQ(slot->GetModule(), nullptr);
    runtime.Step(1.0 / 60.0);
    EXPECT_FALSE(grab->IsGrabbable());
    EXPECT_TRUE(grab->IsOnBoardShip());
    EXPECT_EQ(object.GetTransform().GetLocalPosition(), engine::Vector3{});
    EXPECT_NE(module->GetInteraction(nullptr), nullptr) << "aboard and damaged: the crew may repair it";
    EXPECT_EQ(slot->GetModule(), module);
    // Two conditions fail here: the slot has no deposit, and the module has 10 of its 80 health.
    EXPECT_FALSE(slot->IsOccupiedAndRepaired());
}

}  // namespace
