// The shipped gates' repair: a mission asking the start area's gate for a module breaks it until
// the tractor beam has put that module in the gate's slot and it is repaired.
#include <gtest/gtest.h>

#include <algorithm>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "game/combat/repair/ExternalRepairableObject.h"
#include "game/combat/repair/ExternalRepairableObjectModuleInteractive.h"
#include "game/combat/repair/ExternalRepairableObjectModuleSlot.h"
#include "game/flight/hyperspace/JumpGate.h"
#include "game/missions/MissionData.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/areas/AreaInformation.h"
#include "game/missions/areas/AreaManager.h"
#include "game/missions/areas/HyperspaceWaypoint.h"
#include "game/missions/areas/HyperspaceWaypointRepairComponent.h"
#include "game/missions/manager/MissionManager.h"
#include "game/ship/tractorbeam/TractorBeamDeposit.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

// Checks that a demand for a module takes a jump gate out of service and that two separate
// conditions bring it back. AskForModule makes the demand: it builds a damaged module and a repair
// component aimed at an area, then steps the game so that both take effect. One test aims it at an
// area linked by a path and follows the gate's state, the other at an area without a gate here and
// looks for the warning in the log. PlayMission has to come first, since the area manager and the
// current area are read from the running mission.
class MissionGateRepair : public HeadlessMissionFixture {
protected:
    MissionGateRepair() : HeadlessMissionFixture("veltranix-mission-gate-repair") {}

    // A gate drive floating in the area, damaged, and the mission's demand that the gate towards
    // `target` needs it.
    ExternalRepairableObjectModuleInteractive* AskForModule(AreaData* target) {
        engine::GameObject* drive = runtime.CreateGameObject("GateDrive");
        auto* grabbable = drive->AddComponent<TractorBeamGrabbableObject>();
        auto* module = drive->AddComponent<ExternalRepairableObjectModuleInteractive>();
        module->m_tractorBeamGrabbable = grabbable;
        // Has to stay below m_maxHealth: the first test expects the gate to be still broken with
        // the module in its slot, which holds only while the module is damaged.
        module->SetHealth(30.0f);
        auto* repair = runtime.CreateGameObject("GateRepair")->AddComponent<HyperspaceWaypointRepairComponent>();
        repair->m_targetAreaForWaypoint = target;
        repair->m_module = module;
        // Both fields of the repair component are set before any frame runs; these frames then let
        // the demand reach the gate before the caller looks at it.
        Seconds(0.2f);
        return module;
    }
    // Level and text must both match, so the same words logged as an error or as plain information
    // do not count.
    static bool HasWarning(const std::vector<engine::LogLine>& lines, const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const engine::LogLine& l) {
            return l.level == engine::LogLevel::Warning && l.message.find(text) != std::string::npos;
        });
    }
};

TEST_F(MissionGateRepair, AGateAskedForAModuleStaysBrokenUntilItIsBroughtAndRepaired) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    AreaManager* areas = AreaManager::Instance();
    AreaInformation* here = areas->GetCurrentAreaInformation();
    AreaData* next = nullptr;
    // Takes the first path that is not null; once next is set, later entries are passed over.
    for (AreaData* linked : here->GetAreaData()->GetPaths())
        if (!next) next = linked;
    ASSERT_NE(next, nullptr);
    // FindWaypoint gives null for an area that cannot be reached from here, as the other test
    // shows, so the target is taken from the area's own paths.
    JumpGate* gate = here->FindWaypoint(next)->GetGameObject().GetComponent<JumpGate>();
    ASSERT_NE(gate, nullptr);
    auto* repairable = dynamic_cast<ExternalRepairableObject*>(gate->GetRepairableObject());
    ASSERT_NE(repairable, nullptr) << "every shipped gate has a repair state";
    ASSERT_EQ(repairable->GetRepairSlots().size(), 1u);
    EXPECT_TRUE(repairable->IsFullyRepaired()) << "nothing asked for yet";
    EXPECT_EQ(gate->GetState(), JumpGate::State::Available);

    ExternalRepairableObjectModuleInteractive* module = AskForModule(next);
    EXPECT_EQ(gate->GetState(), JumpGate::State::Broken);
    EXPECT_FALSE(gate->m_enabledHierarchy->GetActiveSelf());
    EXPECT_EQ(repairable->GetNextPartToRepair(), module);

    // The module is placed in the slot directly, without flying the beam. The slot is asked first
    // whether it would take this item, so the deposit stays one that play could make.
    TractorBeamDeposit* slot = repairable->GetRepairSlots().front()->GetDeposit();
    ASSERT_NE(slot, nullptr);
    ASSERT_TRUE(slot->IsAvailableForDeposit(module->GetTractorGrabbable()));
    slot->SetDepositedItem(module->GetTractorGrabbable());
    Seconds(0.2f);
    EXPECT_EQ(gate->GetState(), JumpGate::State::Broken) << "in place but still damaged";
    // The second condition: full health while the module sits in the slot. Only now does the gate
    // leave Broken and switch its enabled hierarchy on again.
    module->SetHealth(module->m_maxHealth);
    Seconds(0.2f);
    EXPECT_EQ(gate->GetState(), JumpGate::State::Available);
    EXPECT_TRUE(gate->m_enabledHierarchy->GetActiveSelf());
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

TEST_F(MissionGateRepair, AskingForAGateTheAreaDoesNotHaveBreaksNothingAndSaysSo) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    AreaManager* areas = AreaManager::Instance();
    AreaInformation* here = areas->GetCurrentAreaInformation();
    AreaData* unlinked = MissionManager::Instance()->GetCurrentMission()->GetTargetArea();
    ASSERT_NE(unlinked, nullptr);
    ASSERT_EQ(here->FindWaypoint(unlinked), nullptr) << "the target area is further than one jump";
    AskForModule(unlinked);
    // Looks at every gate of the area, since a demand that finds no match must not fall on some
    // other gate.
    for (HyperspaceWaypoint* record : here->GetAllWaypoints())
        EXPECT_NE(record->GetGameObject().GetComponent<JumpGate>()->GetState(), JumpGate::State::Broken);
    EXPECT_TRUE(HasWarning(log.GetLines(), "No repairable gate towards " + unlinked->GetName()));
}

}  // namespace
