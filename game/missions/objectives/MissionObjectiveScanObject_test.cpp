/*
 * Exercises the scan objectives, single and multiple, and the hack objective against a small
 * runtime world that has an objective manager. Each test creates objects and objectives, marks
 * objects as scanned or hacked, and then reads states either from the objective itself or from the
 * manager's list. The multiple scan objective is stepped once before its counts are read, while
 * the single one is asked directly.
 */
#include "game/missions/objectives/MissionObjectiveScanObject.h"

#include <gtest/gtest.h>

#include "game/flight/alignment/ScannableObject.h"
#include "game/missions/areas/MissionObjectLocator.h"
#include "game/missions/objectives/MissionObjectiveHackObject.h"
#include "game/missions/objectives/ObjectiveManager.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"
#include "game/ship/hacking/HackableObject.h"

namespace {

using State = MissionObjectiveState;

// The constructor adds the manager before a test body runs, so it already exists when the first
// objective is made.
class ScanWorld : public testing::Test, public TaskObjectiveWorld {
protected:
    ScanWorld() { objectives = runtime.CreateGameObject("Objectives")->AddComponent<ObjectiveManager>(); }
    ScannableObject* Scannable() { return runtime.CreateGameObject("Derelict")->AddComponent<ScannableObject>(); }
    // The state the objective manager's list reads for it.
    State Listed(const MissionObjectiveBase* objective) {
        // Matches on the objective's record and reads the state through the list entry, so an
        // objective that is complete but was never listed still fails the test.
        for (const auto& listed : objectives->GetAllObjectives())
            if (listed == objective->GetRecord()) return listed->GetCurrentObjectiveState();
        ADD_FAILURE() << "not listed";
        return State::Failed;
    }
    ObjectiveManager* objectives = nullptr;
};

TEST_F(ScanWorld, ObjectsScannedOrHackedBeforeTheirObjectiveReadCompleteOnceListed) {
    ScannableObject* derelict = Scannable();
    auto* locator = derelict->GetGameObject().AddComponent<MissionObjectLocator>();
    locator->SetCurrentAreaData(Area("Q"));
    derelict->m_locator = locator;
    // The scan happens before the objective exists, so the objective cannot depend on seeing the
    // scan happen and has to read the object's present state.
    derelict->SetScanned();
    auto* relay = runtime.CreateGameObject("Relay")->AddComponent<HackableObject>();
    relay->GetGameObject().AddComponent<MissionObjectLocator>()->SetCurrentAreaData(Area("P"));
    relay->m_isHacked = true;

    engine::GameObject* holder = runtime.CreateGameObject("Objectives");
    // Kept inactive while the fields are filled in, so whatever runs on activation already finds
    // the scannable and the hackable set. No step follows, so the listed states must be right from
    // activation on.
    holder->SetActive(false);
    auto* scan = holder->AddComponent<MissionObjectiveScanObject>();
    scan->m_scannable = derelict;
    auto* hack = holder->AddComponent<MissionObjectiveHackObject>();
    hack->m_hackable = relay;
    holder->SetActive(true);

    EXPECT_EQ(Listed(scan), State::Complete);
    EXPECT_EQ(Listed(hack), State::Complete);
    EXPECT_EQ(scan->GetAssociatedArea(), Area("Q"));
    EXPECT_EQ(hack->GetAssociatedArea(), Area("P"));
}

TEST_F(ScanWorld, AnOptionalScanRewardsOnlyOnceDoneAndAMissingScannableStaysInProgress) {
    auto* scan = Make<MissionObjectiveScanObject>();
    scan->m_isOptional = true;
    scan->m_doOptionalObjectiveComplete = true;
    scan->m_optionalCompletion.m_credits = 250;
    // With no scannable set the objective stays in progress, has no area and pays nothing, even
    // when the argument is true.
    EXPECT_EQ(scan->GetCurrentObjectiveState(), State::InProgress);
    EXPECT_EQ(scan->GetAssociatedArea(), nullptr);
    EXPECT_FALSE(scan->GetOptionalObjectiveCompletion(true));
    EXPECT_FALSE(scan->IsCompletionRequired());
    EXPECT_TRUE(scan->CategoriseAsOptional());

    ScannableObject* derelict = Scannable();
    scan->m_scannable = derelict;
    derelict->SetScanned();
    // An assert rather than an expect, because the next line dereferences the optional.
    ASSERT_TRUE(scan->GetOptionalObjectiveCompletion(true));
    EXPECT_EQ(scan->GetOptionalObjectiveCompletion(true)->m_credits, 250);
}

TEST_F(ScanWorld, AMultipleScanCountsEachScanAndIsCompleteAtOnceWithNothingToScan) {
    auto* none = Make<MissionObjectiveScanMultipleObjects>();
    runtime.Step(0.02);
    EXPECT_EQ(Listed(none), State::Complete);

    auto* scan = Make<MissionObjectiveScanMultipleObjects>();
    ScannableObject* first = Scannable();
    ScannableObject* second = Scannable();
    // Filled in before the step, as an empty list would complete the objective at once, as it does
    // for the one above.
    scan->m_scannables = {first, second};
    runtime.Step(0.02);
    EXPECT_EQ(scan->GetDisplayType(), MissionObjectiveInProgressDisplayType::ObjectCount);
    EXPECT_EQ(scan->GetProgressMaxValue(), 2);
    first->SetScanned();
    // Scanning the first object twice leaves progress at 1 of 2, so only the second object can
    // finish the objective.
    first->SetScanned();
    EXPECT_EQ(scan->GetProgressValue(), 1) << "a second scan of the same object counts once";
    EXPECT_EQ(Listed(scan), State::InProgress);
    second->SetScanned();
    EXPECT_EQ(Listed(scan), State::Complete);
}

}  // namespace
