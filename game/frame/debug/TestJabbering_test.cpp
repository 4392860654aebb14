/*
 * Steps a runtime in frames of 0.1 against a delay of 0.45 and checks on which frames the count
 * rises.
 */
#include "game/frame/debug/TestJabbering.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/testing/TestFields.h"

namespace {

TEST(TestJabberingTest, FirstLineOnTheFirstFrameThenOneEveryDelay) {
    engine::Runtime runtime;
    runtime.CreateScene("Test");
    const engine::ComponentTypeInfo* type = engine::TypeRegistry::FindComponent("TestJabbering");
    ASSERT_NE(type, nullptr);
    // The fields are applied inside the batch, so the delay is set before any frame runs.
    runtime.BeginCreationBatch();
    auto* jabbering =
        static_cast<TestJabbering*>(runtime.CreateGameObject("Jabber")->AddComponentInstance(type->create()));
    EXPECT_EQ(TestFields().Apply(*jabbering, {{"m_jabberDelay", 0.45}, {"m_jabberEventName", "VOX_GIBBERISH"}}), "");
    runtime.EndCreationBatch();

    runtime.Step(0.1);
    EXPECT_EQ(jabbering->GetJabberCount(), 1);
    // Four frames add up to 0.4, still short of 0.45; the fifth passes it.
    runtime.StepFrames(4, 0.1);
    EXPECT_EQ(jabbering->GetJabberCount(), 1);
    runtime.Step(0.1);
    EXPECT_EQ(jabbering->GetJabberCount(), 2);
    runtime.StepFrames(4, 0.1);
    EXPECT_EQ(jabbering->GetJabberCount(), 2) << "the count restarts at each line";
    runtime.Step(0.1);
    EXPECT_EQ(jabbering->GetJabberCount(), 3);
}

}  // namespace
