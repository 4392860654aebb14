/*
 * Checks when the two escape pods register a rescue and what they put in it. A substitute service
 * records each call, and the fixture builds either kind of pod and plays a grab followed by a
 * release. The dynamic pod is tested for repeated trips; the fixed pod for its first release, its
 * crew flags and its reward.
 */
#include "game/ship/tractorbeam/TractorBeamEscapePod.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

namespace {

// Provides itself on construction and withdraws on destruction. Tests steer it through passenger
// and rare, and read the calls back from the vectors.
class PodServices : public TractorBeamServices {
public:
    PodServices() { Provide(this); }
    ~PodServices() override { Withdraw(this); }
    engine::Component* SpawnPodPassenger(engine::Component*, engine::Transform* node, engine::Component*,
                                         bool dynamic) override {
        spawnedDynamic.push_back(dynamic);
        return passenger;
    }
    void BringPassengerAboard(engine::Component* p) override { aboard.push_back(p); }
    bool IsLegendaryOrUltraRare(const engine::Component*) const override { return rare; }
    void RegisterRescueObjective(const RescueObjective& objective) override { objectives.push_back(objective); }

    engine::Component* passenger = nullptr;
    bool rare = false;
    std::vector<bool> spawnedDynamic;
    std::vector<engine::Component*> aboard;
    std::vector<RescueObjective> objectives;
};

class EscapePodPods : public ::testing::Test {
protected:
    EscapePodPods() {
        scene = runtime.CreateScene("Mission");
        runtime.SetActiveScene(scene);
        ship = runtime.CreateGameObject("Ship", scene);
        // A transform serves as the passenger, since the pods only pass the component along.
        services.passenger = &runtime.CreateGameObject("Passenger", scene)->GetTransform();
    }
    template <class Pod>
    Pod* MakePod() {
        engine::GameObject* object = runtime.CreateGameObject("Pod", scene);
        grabbable = object->AddComponent<TractorBeamGrabbableObject>();
        Pod* pod = object->AddComponent<Pod>();
        // Has to be linked before the first frame, because Start subscribes to the object's
        // release event and does nothing without one.
        pod->m_grabbableObject = grabbable;
        return pod;
    }
    void Start() { runtime.StepFrames(1, 0.1); }
    // Plays a full trip on the most recently made pod, as MakePod replaces grabbable each time.
    void Release(bool inShip) {
        grabbable->SetGrabbed(&ship->GetTransform());
        grabbable->SetReleased(inShip ? &ship->GetTransform() : nullptr, inShip);
    }

    engine::Runtime runtime;
    // Declared after the runtime and so destroyed before it; the pods' OnDestroy does not call the
    // services.
    PodServices services;
    engine::Scene* scene = nullptr;
    engine::GameObject* ship = nullptr;
    TractorBeamGrabbableObject* grabbable = nullptr;
};

TEST_F(EscapePodPods, ADynamicPodBroughtInTwiceRegistersItsRescueOnce) {
    auto* pod = MakePod<TractorBeamEscapePodDynamic>();
    Start();
    // Exactly one spawn, made with the dynamic argument true.
    ASSERT_EQ(services.spawnedDynamic, std::vector<bool>{true});
    EXPECT_EQ(pod->GetPassengerInstance(), services.passenger);
    // This release must not use up the single registration, which the next one, aboard, still
    // needs.
    Release(false);
    EXPECT_TRUE(services.objectives.empty()) << "releases in space do nothing";
    Release(true);
    Release(false);
    Release(true);
    // Two of the four releases were aboard, and each hands the passenger over, although only the
    // first of them registers.
    EXPECT_EQ(services.aboard.size(), 2u) << "each time aboard the passenger leaves the pod";
    ASSERT_EQ(services.objectives.size(), 1u);
    EXPECT_EQ(services.objectives[0].passenger, services.passenger);
    EXPECT_TRUE(services.objectives[0].addToRescuedCrew);
    EXPECT_FALSE(services.objectives[0].optional);
}

// The pod's two crew flags and the passenger's rarity, with the addToRescuedCrew value they should
// lead to.
struct FixedPodCase {
    bool addToRescued;
    bool ifRare;
    bool rare;
    bool expectAdded;
};

class FixedPod : public EscapePodPods, public ::testing::WithParamInterface<FixedPodCase> {};

TEST_P(FixedPod, ItsFirstReleaseEvenInSpaceRegistersTheRescueAndLaterOnesNothing) {
    auto* pod = MakePod<TractorBeamEscapePod>();
    pod->m_addToRescuedCrew = GetParam().addToRescued;
    pod->m_addToRescuedCrewIfLegendaryOrUltraRare = GetParam().ifRare;
    // Differs from the default of false, so the check below shows that the flag is really carried
    // over.
    pod->m_optional = true;
    services.rare = GetParam().rare;
    Start();
    // This release in space makes the one objective; the one aboard after it must add nothing.
    Release(false);
    Release(true);
    ASSERT_EQ(services.objectives.size(), 1u);
    EXPECT_EQ(services.objectives[0].addToRescuedCrew, GetParam().expectAdded);
    EXPECT_TRUE(services.objectives[0].optional);
    EXPECT_FALSE(services.objectives[0].withOptionalCompletion);
    // Holds even after a release aboard: the fixed pod leaves bringing the passenger in to others.
    EXPECT_TRUE(services.aboard.empty());
}

TEST_F(EscapePodPods, AFixedPodsRewardGoesWithItsRescueOnlyWhenItHandsOneOut) {
    auto* pod = MakePod<TractorBeamEscapePod>();
    // Filled in member order: text, research, credits, achievement. The two amounts differ, so
    // swapped members would show.
    pod->m_optionalCompletionInfo = {"mission_reward_survivor", 40, 250, true};
    pod->m_doOptionalCompletion = true;
    Start();
    Release(true);
    ASSERT_EQ(services.objectives.size(), 1u);
    ASSERT_TRUE(services.objectives[0].withOptionalCompletion);
    const TractorBeamServices::RescueReward& reward = services.objectives[0].reward;
    EXPECT_EQ(reward.namedText, "mission_reward_survivor");
    EXPECT_EQ(reward.research, 40);
    EXPECT_EQ(reward.credits, 250);
    EXPECT_TRUE(reward.unlocksScavengerAchievement);
}

// In order: the plain flag suffices without rarity; the conditional flag works with a rare
// passenger; it fails with a common one; rarity without either flag adds nothing.
INSTANTIATE_TEST_SUITE_P(Rescued, FixedPod,
                         ::testing::Values(FixedPodCase{true, false, false, true},
                                           FixedPodCase{false, true, true, true},
                                           FixedPodCase{false, true, false, false},
                                           FixedPodCase{false, false, true, false}));

}  // namespace
