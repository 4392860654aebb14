/*
 * Runs a surprise pod through space, aboard, held and aboard again, checking that only time aboard
 * counts and that it opens once. Frames of 0.25 s and a fixed delay of 3 s let the test name the
 * exact frame of opening. A substitute service records the spawns.
 */
#include "game/ship/tractorbeam/TractorBeamEscapePodSurprise.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/AudioLayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/ship/tractorbeam/TractorBeamGrabbableObject.h"
#include "game/ship/tractorbeam/TractorBeamServices.h"

namespace {

// Provides itself as the services for its own lifetime, so it has to outlive the frames in which
// the pod opens.
class BoarderServices : public TractorBeamServices {
public:
    BoarderServices() { Provide(this); }
    ~BoarderServices() override { Withdraw(this); }
    engine::Component* SpawnBoarder(engine::Template* boarder, engine::Transform* node) override {
        // Recording the node lets the test check both the number of boarders and their order.
        spawned.push_back(node);
        return node;  // any component stands in for the instance
    }
    std::vector<engine::Transform*> spawned;
};

TEST(SurprisePod, WaitsOnlyAboardPausesWhileOutThenReleasesEveryBoarderOnce) {
    engine::Runtime runtime;
    engine::AudioLayer audio;
    BoarderServices services;
    engine::Scene* scene = runtime.CreateScene("Mission");
    runtime.SetActiveScene(scene);
    engine::GameObject* ship = runtime.CreateGameObject("Ship", scene);
    engine::GameObject* podObject = runtime.CreateGameObject("Pod", scene);
    auto* grabbable = podObject->AddComponent<TractorBeamGrabbableObject>();
    auto* pod = podObject->AddComponent<TractorBeamEscapePodSurprise>();
    pod->m_grabbableObject = grabbable;
    // Equal bounds leave the random draw one possible result.
    pod->m_minDelay = pod->m_maxDelay = 3.0f;
    pod->m_releaseAudioEvent = "POD_HATCH_OPEN";
    // Stands in for a template; only passed through.
    auto* fakeTemplate = reinterpret_cast<engine::Template*>(podObject);
    for (int i = 0; i < 2; ++i) {
        pod->m_boarderTemplates.push_back(fakeTemplate);
        pod->m_alignmentNode.push_back(&runtime.CreateGameObject("Node", scene)->GetTransform());
    }
    auto step = [&](int frames) { runtime.StepFrames(frames, 0.25); };
    // The first frame lets Start draw the delay and subscribe before any grab happens.
    step(1);
    step(10);
    EXPECT_FLOAT_EQ(pod->GetDelay(), 3.0f) << "no wait in space";
    grabbable->SetGrabbed(&ship->GetTransform());
    grabbable->SetReleased(&ship->GetTransform(), true);
    step(8);  // 2 s: 1 s left
    grabbable->SetGrabbed(&ship->GetTransform());
    // Five seconds held, far more than the 1 s left, so a wait that did not pause would have
    // opened the pod.
    step(20);
    EXPECT_NEAR(pod->GetDelay(), 1.0f, 1e-4f) << "paused while held";
    grabbable->SetReleased(&ship->GetTransform(), true);
    // Four frames use up the last second and bring the delay to 0, which is not yet below it.
    step(4);
    EXPECT_FALSE(pod->HasReleased()) << "not yet below zero";
    step(1);
    ASSERT_TRUE(pod->HasReleased());
    EXPECT_EQ(services.spawned,
              (std::vector<engine::Transform*>{pod->m_alignmentNode[0].Get(), pod->m_alignmentNode[1].Get()}));
    EXPECT_EQ(pod->GetPassengerInstance(), pod->m_alignmentNode[1].Get()) << "the last one";
    // A further 2.5 s aboard would reveal a second opening.
    step(10);
    EXPECT_EQ(services.spawned.size(), 2u);
    int opened = 0;
    // Counted by name, so other posted sounds do not matter.
    for (const std::string& e : audio.GetPostedEventNames()) opened += e == "POD_HATCH_OPEN";
    EXPECT_EQ(opened, 1);
}

}  // namespace
