/*
 * Checks where the repair objectives send the player and when they complete. The first test wires
 * a gate, a slot and a module by hand and changes one condition at a time. The second runs the
 * gate variant for a few frames in a world where it finds nothing to repair.
 */
#include "game/missions/objectives/MissionObjectiveRepairObject.h"

#include <gtest/gtest.h>

#include "game/combat/repair/ExternalRepairableObject.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

using State = MissionObjectiveState;

class RepairWorld : public testing::Test, public TaskObjectiveWorld {};

// A gate in P waits for one module, which drifts in Q.
TEST_F(RepairWorld, TheAreaLeadsToTheMissingModuleUntilItIsAboardThenToTheObject) {
    engine::GameObject* gate = runtime.CreateGameObject("Gate");
    gate->AddComponent<MissionObjectLocator>()->SetCurrentAreaData(Area("P"));
    auto* repairable = gate->AddComponent<ExternalRepairableObject>();
    engine::GameObject* module = runtime.CreateGameObject("Module");
    module->AddComponent<MissionObjectLocator>()->SetCurrentAreaData(Area("Q"));
    auto* grabbable = module->AddComponent<TractorBeamGrabbableObject>();
    auto* interactive = module->AddComponent<ExternalRepairableObjectModuleInteractive>();
    // The objective reaches the module's area through this link: from the interactive part to its
    // grabbable, and from there to where it lies.
    interactive->m_tractorBeamGrabbable = grabbable;
    auto* slot = runtime.CreateGameObject("Slot")->AddComponent<ExternalRepairableObjectModuleSlot>();
    slot->m_requiresModule = interactive;
    // The slot that still needs its module is what makes the gate unrepaired and the module the
    // next part.
    repairable->m_moduleSlots = {slot};

    auto* repair = Make<MissionObjectiveRepairObject>();
    repair->m_toRepair = repairable;
    EXPECT_EQ(repair->GetCurrentObjectiveState(), State::InProgress);
    EXPECT_EQ(repair->GetAssociatedArea(), Area("Q")) << "to the module first";
    // The module's locator still says Q, so getting P below shows that being aboard outweighs the
    // recorded area.
    grabbable->m_isOnBoardShip = true;
    EXPECT_EQ(repair->GetAssociatedArea(), Area("P")) << "aboard: to the gate";

    // Without slots there is no next part, so the state turns complete and the area falls back to
    // the gate's own.
    repairable->m_moduleSlots.clear();
    EXPECT_EQ(repair->GetCurrentObjectiveState(), State::Complete) << "nothing left to repair";
    EXPECT_EQ(repair->GetAssociatedArea(), Area("P"));
}

// The small sector's gates carry no repair state: the gate objective never finds one to repair, so
// it stays without text, area or completion, and nothing is touched.
TEST_F(RepairWorld, AGateRepairWithoutARepairableGateHasNoTextAndWaits) {
    auto* repair = Make<MissionObjectiveRepairHyperspaceWaypoint>();
    repair->m_targetArea = Area("P");
    repair->m_objectiveText = "mission_objective_repair_gate";
    // The gate lookup is a routine that can wait over several frames, so the world is stepped
    // before anything is read.
    for (int frame = 0; frame < 5; ++frame) runtime.Step(0.02);
    EXPECT_EQ(repair->GetText()->GetLength(), 0);
    EXPECT_EQ(repair->GetAssociatedArea(), nullptr);
    EXPECT_EQ(repair->GetCurrentObjectiveState(), State::InProgress);
    std::vector<std::string> problems;
    repair->CheckContent(problems);
    EXPECT_TRUE(problems.empty());
    // The gate that was not found is no content problem, but a missing target area is one.
    repair->m_targetArea = nullptr;
    repair->CheckContent(problems);
    // This is an ASSERT because the next line reads the first element.
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(problems[0].find("m_targetArea"), std::string::npos);
}

}  // namespace
