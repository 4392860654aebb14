#include "game/missions/authoring/HierarchyFlattener.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/missions/authoring/LookAtRotationHelper.h"

namespace {

class HierarchyFlattenerTest : public testing::Test {
protected:
    HierarchyFlattenerTest() {
        runtime.CreateScene("Design");
        root = runtime.CreateGameObject("Root");
        outer = runtime.CreateGameObject("Outer", nullptr, root);
        outer->GetTransform().SetLocalPosition({10, 0, 0});
        flattener = outer->AddComponent<HierarchyFlattener>();
        flattener->m_autoFlatten = false;
        flattener->m_all = true;
        inner = runtime.CreateGameObject("Inner", nullptr, outer);
        innerFlattener = inner->AddComponent<HierarchyFlattener>();
        innerFlattener->m_autoFlatten = false;
        innerFlattener->m_all = true;
        leaf = runtime.CreateGameObject("Leaf", nullptr, inner);
        leaf->GetTransform().SetLocalPosition({1, 0, 0});
        other = runtime.CreateGameObject("Other", nullptr, outer);
    }

    engine::Runtime runtime;
    engine::GameObject *root, *outer, *inner, *leaf, *other;
    HierarchyFlattener *flattener, *innerFlattener;
};

TEST_F(HierarchyFlattenerTest, ChildrenMoveUpRenamedAndNestedFlattenersFollowTheirMove) {
    flattener->Flatten();
    EXPECT_EQ(inner->GetName(), "Outer**Inner");
    EXPECT_EQ(other->GetName(), "Outer**Other");
    EXPECT_EQ(inner->GetParent(), root);
    EXPECT_EQ(other->GetParent(), root);
    EXPECT_EQ(outer->GetChildCount(), 0u);
    // The inner flattener ran after its object had moved: its child lands beside it, under the root.
    EXPECT_EQ(leaf->GetName(), "Outer**Inner**Leaf");
    EXPECT_EQ(leaf->GetParent(), root);
    EXPECT_EQ(leaf->GetTransform().GetPosition(), (engine::Vector3{11, 0, 0})) << "world positions stay";
    EXPECT_TRUE(innerFlattener->HasFlattened());

    engine::GameObject* late = runtime.CreateGameObject("Late", nullptr, outer);
    flattener->Flatten();
    EXPECT_EQ(late->GetName(), "Late") << "flattening twice does nothing the second time";
    EXPECT_EQ(late->GetParent(), outer);
    EXPECT_EQ(inner->GetName(), "Outer**Inner");
}

TEST_F(HierarchyFlattenerTest, OnlyTheListedChildrenWhenNotAll) {
    flattener->m_all = false;
    flattener->m_childrenToFlatten = {other};
    flattener->Flatten();
    EXPECT_EQ(other->GetParent(), root);
    EXPECT_EQ(inner->GetParent(), outer);
    EXPECT_EQ(inner->GetName(), "Inner");
}

TEST_F(HierarchyFlattenerTest, AutoFlattenRunsOnTheFirstFrame) {
    flattener->m_autoFlatten = true;
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(flattener->HasFlattened());
    EXPECT_EQ(other->GetParent(), root);
}

TEST(LookAtRotationHelperTest, OneRequestTurnsOnceUnlessLocked) {
    engine::Runtime runtime;
    runtime.CreateScene("Design");
    engine::GameObject* turner = runtime.CreateGameObject("Turner");
    engine::GameObject* target = runtime.CreateGameObject("Target");
    target->GetTransform().SetPosition({0, 0, 10});
    auto* helper = turner->AddComponent<LookAtRotationHelper>();
    helper->m_transform = &turner->GetTransform();
    helper->m_targetTransform = &target->GetTransform();
    auto facing = [&] { return turner->GetTransform().GetForward(); };
    auto near = [](engine::Vector3 a, engine::Vector3 b) {
        return std::abs(a.x - b.x) < 1e-4f && std::abs(a.y - b.y) < 1e-4f && std::abs(a.z - b.z) < 1e-4f;
    };

    helper->m_SetRotation = true;
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(near(facing(), {0, 0, 1}));
    EXPECT_FALSE(helper->m_SetRotation);
    target->GetTransform().SetPosition({10, 0, 0});
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(near(facing(), {0, 0, 1})) << "no second turn without a request";

    helper->m_SetRotation = true;
    helper->m_Lock = true;
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(near(facing(), {1, 0, 0}));
    target->GetTransform().SetPosition({-10, 0, 0});
    runtime.Step(1.0 / 30);
    EXPECT_TRUE(near(facing(), {-1, 0, 0})) << "locked: it keeps following";
    EXPECT_TRUE(helper->m_SetRotation);
}

}  // namespace
