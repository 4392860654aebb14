/*
 * Checks the beam's layout and visibility through one full cycle: nothing tracked, a target set,
 * the target moved, and tracking stopped.
 */
#include "game/ship/tractorbeam/SimpleTractorBeamEffect.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

TEST(SimpleTractorBeamEffect, StretchesFromItsStartToTheTrackedObjectAndShowsOnlyWhileTracking) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("Mission");
    runtime.SetActiveScene(scene);
    auto node = [&](const char* name) { return &runtime.CreateGameObject(name, scene)->GetTransform(); };
    auto* effect = runtime.CreateGameObject("Beam", scene)->AddComponent<SimpleTractorBeamEffect>();
    engine::GameObject* visual = runtime.CreateGameObject("Visual", scene);
    effect->m_enableHierachy = visual;
    effect->m_startNode = node("Start");
    effect->m_midNode = node("Mid");
    effect->m_endNode = node("End");
    engine::Transform* target = node("Target");
    target->SetPosition({10, 0, 0});
    // This frame runs Start with nothing tracked, which is what switches the visual off.
    runtime.StepFrames(1, 0.1);
    EXPECT_FALSE(visual->IsActiveInHierarchy());

    // No frame is stepped before the next checks, so they hold only if TrackTransform lays out the
    // nodes itself.
    effect->TrackTransform(target);
    EXPECT_TRUE(visual->IsActiveInHierarchy());
    EXPECT_LT(engine::Vector3::Distance(effect->m_endNode->GetPosition(), {10, 0, 0}), 1e-4f);
    // The start node was never moved from the origin, so the length is 10: the middle lies at 0.5
    // * 10 - 0.5 = 4.5 and its scale is 10 - 0.5 = 9.5.
    EXPECT_LT(engine::Vector3::Distance(effect->m_midNode->GetPosition(), {4.5f, 0, 0}), 1e-4f);
    EXPECT_NEAR(effect->m_midNode->GetLocalScale().z, 9.5f, 1e-4f);
    EXPECT_LT(engine::Vector3::Distance(effect->m_midNode->GetForward(), {1, 0, 0}), 1e-4f);

    // The distance is now 4, giving a scale of 3.5. TrackTransform is not called again, so only
    // Update can bring the change.
    target->SetPosition({0, 0, 4});
    runtime.StepFrames(1, 0.1);
    EXPECT_NEAR(effect->m_midNode->GetLocalScale().z, 3.5f, 1e-4f) << "follows each frame";

    effect->StopTracking();
    EXPECT_FALSE(visual->IsActiveInHierarchy());
}

}  // namespace
