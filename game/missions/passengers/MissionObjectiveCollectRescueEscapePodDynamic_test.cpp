/*
 * Builds a small world by hand and runs the objective through set-up, grab, release and
 * destruction, checking its state and the campaign's rescue list along the way. The fixture keeps
 * plain pointers to what it creates, and the tests act on the same pod that the objective is
 * expected to find. Set-up has to come before any release, since the objective learns of the pod
 * there. Destroying the objective needs a step of the runtime before its effects are checked.
 */
#include "game/missions/passengers/MissionObjectiveCollectRescueEscapePodDynamic.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/persistence/SaveDataContainer.h"
#include "game/frame/persistence/SaveTypeAccess.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/missions/areas/MissionPrefab.h"
#include "game/missions/manager/MissionDataDynamic.h"
#include "game/missions/objectives/testing/TaskObjectiveWorld.h"
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"

namespace {

using State = MissionObjectiveState;

// A generated rescue whose target P holds the missing crew member's pod; the campaign save lists
// the crew member among those still to rescue.
class CollectRescuePodWorld : public testing::Test, public TaskObjectiveWorld {
protected:
    CollectRescuePodWorld() {
        runtime.CreateGameObject("Build")->AddComponent<VersionInfo>()->InitFromText("13100\n0.1.0\nDESKTOP");
        engine::GameObject* saves = runtime.CreateGameObject("Saves");
        access = saves->AddComponent<SaveTypeAccess>();
        campaign = saves->AddComponent<SaveDataContainer>();
        campaign->NewUnwritten();
        EXPECT_NE(campaign->GetData(), nullptr);
        access->SetContainers(nullptr, campaign);
        auto record = std::make_unique<CrewMemberData>();
        // The list takes over the record, so `missing` only observes it; the tests compare this
        // address later to show that the same record lives on.
        missing = campaign->GetData()->AddToRescuableList(std::move(record));
        rescue.SetTargetArea(Area("P"));
        rescue.SetCrewMemberRescue(missing);

        prefab = Make<MissionPrefab>("MissionObjects");
        engine::GameObject* target = runtime.CreateGameObject("P");
        target->GetTransform().SetParent(&prefab->GetTransform());
        // Set-up gets from area P to the pod through this entry: the area names a hierarchy, and
        // the pod is a child of it.
        MissionPrefab::MissionPrefabArea entry;
        entry.m_areaToggleHierarchy = target;
        entry.m_forArea = Area("P");
        prefab->m_allAreas.push_back(entry);
        engine::GameObject* podObject = runtime.CreateGameObject("Pod");
        podObject->GetTransform().SetParent(&target->GetTransform());
        target->SetActive(false);  // the ship is elsewhere
        pod = podObject->AddComponent<TractorBeamGrabbableObject>();
        podObject->AddComponent<TractorBeamEscapePodDynamic>()->m_grabbableObject = pod;
        // The objective sits on an object of its own, so a test can destroy it and leave the pod
        // and the mission standing.
        holder = runtime.CreateGameObject("Objectives");
        bay = runtime.CreateGameObject("CargoBay");
        collect = holder->AddComponent<MissionObjectiveCollectRescueEscapePodDynamic>();
    }
    // One full tractor beam cycle: the pod is grabbed first, then let go with the bay as its new
    // parent, or with none when it ends up in space.
    void Release(bool inShip) {
        pod->SetGrabbed(&bay->GetTransform());
        pod->SetReleased(inShip ? &bay->GetTransform() : nullptr, inShip);
    }

    SaveTypeAccess* access = nullptr;
    SaveDataContainer* campaign = nullptr;
    CrewMemberData* missing = nullptr;
    MissionDataDynamic rescue;
    MissionPrefab* prefab = nullptr;
    TractorBeamGrabbableObject* pod = nullptr;
    engine::GameObject* holder = nullptr;
    engine::GameObject* bay = nullptr;
    MissionObjectiveCollectRescueEscapePodDynamic* collect = nullptr;
};

struct ReleaseCase {
    const char* name;
    bool inShip;
};

// Only the parameter is added here; the plain world stays usable by tests that take no release
// case.
class CollectRescuePod : public CollectRescuePodWorld, public testing::WithParamInterface<ReleaseCase> {};

TEST_P(CollectRescuePod, IsDoneOnceThePodIsLetGoAndTakesTheCrewMemberOffTheListWithoutLosingIt) {
    collect->SetUp(&rescue, prefab);
    EXPECT_EQ(collect->GetPod(), pod) << "found in the target area's hidden hierarchy";
    EXPECT_EQ(collect->GetAssociatedArea(), Area("P"));
    EXPECT_TRUE(collect->CanHide());
    EXPECT_TRUE(campaign->GetData()->GetRescuableList().empty()) << "no longer offered for rescue";
    EXPECT_EQ(rescue.GetRescueCrewMember(), missing) << "the record lives on with the mission";
    EXPECT_EQ(collect->GetCurrentObjectiveState(), State::InProgress);
    pod->SetGrabbed(&bay->GetTransform());
    EXPECT_EQ(collect->GetCurrentObjectiveState(), State::InProgress) << "grabbed is not let go";
    Release(GetParam().inShip);
    EXPECT_EQ(collect->GetCurrentObjectiveState(), State::Complete);
    // A second release with the opposite flag shows that completion, once reached, does not depend
    // on where the pod ends up.
    Release(!GetParam().inShip);
    EXPECT_EQ(collect->GetCurrentObjectiveState(), State::Complete);

    runtime.Destroy(holder);
    runtime.Step(0.02);
    EXPECT_EQ(rescue.GetRescueCrewMember(), nullptr) << "the record went with the objective";
    Release(true);  // nobody listens any more
}

// The case name becomes part of the test's name, so it may hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Objectives, CollectRescuePod,
                         testing::Values(ReleaseCase{"InsideTheShip", true}, ReleaseCase{"OutInSpace", false}),
                         [](const testing::TestParamInfo<ReleaseCase>& info) { return std::string(info.param.name); });

// The pod is destroyed, and a step run, before set-up, so the search meets an area without one.
// The log capture has to exist before set-up too, or the error would go by unseen.
TEST_F(CollectRescuePodWorld, ATargetAreaWithoutAPodIsNamedAndStaysOpen) {
    runtime.Destroy(&pod->GetGameObject());
    runtime.Step(0.02);
    engine::LogCapture log;
    collect->SetUp(&rescue, prefab);
    EXPECT_EQ(collect->GetPod(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[OBJECTIVES] The rescue's target area holds no escape pod"));
    EXPECT_EQ(collect->GetCurrentObjectiveState(), State::InProgress);
}

}  // namespace
