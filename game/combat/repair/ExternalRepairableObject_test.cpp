/*
 * Builds repairable objects slot by slot and checks the answer at three levels: the slot, the
 * object that holds the slots, and the animator or jump gate that follows the object. Modules are
 * put straight into deposits and given their health directly, so no tractor beam or repair work is
 * involved. The object's Update and the gate's Tick are called by hand, since a change of repair
 * state reaches the animator or the gate only through them.
 */
#include "game/combat/repair/ExternalRepairableObject.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/animation/AnimationStateMachine.h"
#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

// A repairable object with a slot per case: each slot's deposit and, when asked for, the module
// the slot needs (carried by its own grabbable).
class Repairable : public ::testing::Test {
protected:
    Repairable() { object = runtime.CreateGameObject("Probe")->AddComponent<ExternalRepairableObject>(); }

    // The module stays null when the slot was made without a need.
    struct Slot {
        ExternalRepairableObjectModuleSlot* slot = nullptr;
        ExternalRepairableObjectModuleInteractive* module = nullptr;
    };
    // Appends a slot to the object, so the order of the calls is the order in which the object
    // looks for its next part. The deposit has to be set before SetRepairRequired, which hands the
    // module's grabbable to it, and the module needs its grabbable by then too.
    Slot AddSlot(bool needsModule, bool deposited, float health, bool requiresRepair = true) {
        // The current slot count serves as the number, so the first pair is Slot0 and Module0.
        const std::string n = std::to_string(object->m_moduleSlots.size());
        Slot made;
        engine::GameObject* slotObject = runtime.CreateGameObject("Slot" + n, nullptr, &object->GetGameObject());
        made.slot = slotObject->AddComponent<ExternalRepairableObjectModuleSlot>();
        made.slot->m_tractorBeamDeposit = slotObject->AddComponent<TractorBeamDeposit>();
        object->m_moduleSlots.emplace_back(made.slot);
        if (!needsModule) return made;
        engine::GameObject* moduleObject = runtime.CreateGameObject("Module" + n);
        auto* grabbable = moduleObject->AddComponent<TractorBeamGrabbableObject>();
        made.module = moduleObject->AddComponent<ExternalRepairableObjectModuleInteractive>();
        made.module->m_tractorBeamGrabbable = grabbable;
        made.module->m_requiresRepair = requiresRepair;
        made.module->m_maxHealth = 100.0f;
        made.module->SetHealth(health);
        made.slot->SetRepairRequired(made.module);
        // Fills the deposit directly; otherwise the module exists and is asked for but lies
        // elsewhere.
        if (deposited) made.slot->GetDeposit()->SetDepositedItem(grabbable);
        return made;
    }

    // Members are destroyed in reverse order of declaration, so this must stay above the runtime.
    engine::AnimationStateMachine machine;  // outlives the runtime's animators
    engine::Runtime runtime;
    ExternalRepairableObject* object = nullptr;
};

TEST_F(Repairable, EachSlotCountsAsRepairedOnlyWithItsModuleInPlaceAndWhole) {
    struct Case {
        const char* what;
        bool needsModule, deposited;
        float health;
        bool requiresRepair, repaired;
    };
    // The second and third cases each fail one half of the test: full health without being in the
    // deposit, then in the deposit with 40 of 100. The last has no health at all but passes,
    // because a module that needs no repair counts as repaired.
    const std::vector<Case> cases = {
        {"no module needed", false, false, 0.0f, true, true},
        {"needed, not brought", true, false, 100.0f, true, false},
        {"in the deposit, still damaged", true, true, 40.0f, true, false},
        {"in the deposit, repaired", true, true, 100.0f, true, true},
        {"in the deposit, needing no repair", true, true, 0.0f, false, true},
    };
    // The slots pile up on the same object, which does no harm because each is asked for its own
    // state.
    for (const Case& c : cases) {
        const Slot s = AddSlot(c.needsModule, c.deposited, c.health, c.requiresRepair);
        EXPECT_EQ(s.slot->IsOccupiedAndRepaired(), c.repaired) << c.what;
    }
}

TEST_F(Repairable, TheObjectWaitsForItsFirstUnfinishedSlotInOrder) {
    EXPECT_TRUE(object->IsFullyRepaired()) << "no slots: nothing to repair";
    EXPECT_EQ(object->GetNextPartToRepair(), nullptr);
    const Slot done = AddSlot(true, true, 100.0f);
    const Slot damaged = AddSlot(true, true, 10.0f);
    // Whole but not in its deposit, so it still counts as a part to repair.
    const Slot missing = AddSlot(true, false, 100.0f);
    EXPECT_FALSE(object->IsFullyRepaired());
    EXPECT_EQ(object->GetNextPartToRepair(), damaged.module);
    // With the second slot finished, the search moves on to the third, whose module is undamaged
    // but absent.
    damaged.module->SetHealth(100.0f);
    EXPECT_EQ(object->GetNextPartToRepair(), missing.module);
    missing.slot->GetDeposit()->SetDepositedItem(missing.module->GetTractorGrabbable());
    EXPECT_TRUE(object->IsFullyRepaired());
    EXPECT_EQ(object->GetNextPartToRepair(), nullptr);
    EXPECT_TRUE(done.slot->IsOccupiedAndRepaired());
}

TEST_F(Repairable, ADepositTakesOnlyTheModuleItsSlotAsksFor) {
    // The deposit is left empty on purpose, so a refusal can come only from the grabbable being
    // the wrong one.
    const Slot s = AddSlot(true, false, 100.0f);
    auto* stranger = runtime.CreateGameObject("Crate")->AddComponent<TractorBeamGrabbableObject>();
    EXPECT_FALSE(s.slot->GetDeposit()->IsAvailableForDeposit(stranger));
    EXPECT_TRUE(s.slot->GetDeposit()->IsAvailableForDeposit(s.module->GetTractorGrabbable()));
}

// The flags change only on a change of the repair state; an object that starts damaged leaves its
// animator's own start pose alone.
TEST_F(Repairable, TheAnimatorFollowsEachChangeOfTheRepairState) {
    // The animator gets the smallest machine that serves here: the two flags, and one layer with a
    // single state.
    for (const char* flag : {"ProbeDamaged", "ModuleDamaged"})
        machine.GetParameters().push_back({flag, engine::AnimatorParameterType::Bool});
    machine.GetLayers().push_back({});
    machine.GetLayers().back().m_name = "Base";
    machine.GetLayers().back().m_states.push_back({});
    machine.GetLayers().back().m_states.back().m_name = "Idle";
    auto* animator = object->GetGameObject().AddComponent<engine::Animator>();
    animator->SetStateMachine(&machine);
    // Both flags are raised by hand as the start pose, so finding them false later shows that the
    // object lowered them.
    animator->SetBool("ProbeDamaged", true);
    animator->SetBool("ModuleDamaged", true);
    object->m_repairedAnimator = animator;
    object->m_useRepairedAnimator = true;
    const Slot s = AddSlot(true, true, 50.0f);
    object->Update();
    EXPECT_TRUE(animator->GetBool("ProbeDamaged")) << "damaged from the start: nothing to change";
    s.module->SetHealth(100.0f);
    object->Update();
    EXPECT_FALSE(animator->GetBool("ProbeDamaged"));
    EXPECT_FALSE(animator->GetBool("ModuleDamaged"));
    // Falling back to 20 of 100 is a change of state as well, so the flags must rise again and not
    // only clear once.
    s.module->SetHealth(20.0f);
    object->Update();
    EXPECT_TRUE(animator->GetBool("ProbeDamaged"));
    EXPECT_TRUE(animator->GetBool("ModuleDamaged"));
}

// A gate given a repair state is broken, hidden and deaf to state changes until the module it
// needs is in place and whole; then it is Available again.
TEST_F(Repairable, AGateWaitsBrokenForItsModuleAndOpensOnceRepaired) {
    engine::GameObject* gateObject = runtime.CreateGameObject("Gate");
    auto* gate = gateObject->AddComponent<JumpGate>();
    engine::GameObject* shown = runtime.CreateGameObject("Enabled", nullptr, gateObject);
    gate->m_enabledHierarchy = shown;
    gate->m_repairable = object;
    gate->SetState(JumpGate::State::Available);
    // The object has no slots yet and so counts as fully repaired, which leaves the gate's state
    // alone.
    gate->Tick();
    EXPECT_EQ(gate->GetState(), JumpGate::State::Available) << "no slot needs anything";

    // The need appears while the gate is already Available, so the next tick has to take it back
    // to Broken.
    const Slot s = AddSlot(true, false, 20.0f);
    gate->Tick();
    EXPECT_EQ(gate->GetState(), JumpGate::State::Broken);
    EXPECT_FALSE(shown->GetActiveSelf());
    EXPECT_TRUE(gate->GetBrokenFlag().GetCurrentValue());
    // A request made while Broken is dropped and not kept for later: after the repair the gate
    // comes back as Available, not Charging.
    gate->SetState(JumpGate::State::Charging);
    EXPECT_EQ(gate->GetState(), JumpGate::State::Broken);

    // Meets only one of the slot's two conditions, as the module still has 20 of 100 health.
    s.slot->GetDeposit()->SetDepositedItem(s.module->GetTractorGrabbable());
    gate->Tick();
    EXPECT_EQ(gate->GetState(), JumpGate::State::Broken) << "brought back, still damaged";
    s.module->SetHealth(100.0f);
    gate->Tick();
    EXPECT_EQ(gate->GetState(), JumpGate::State::Available);
    EXPECT_TRUE(shown->GetActiveSelf());
    EXPECT_FALSE(gate->GetBrokenFlag().GetCurrentValue());
}

}  // namespace
