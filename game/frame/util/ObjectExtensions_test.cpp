/*
 * Runs the helpers against a real engine runtime with a small scene. One test follows a layer
 * change down a hierarchy, the other compares the plain pointer checks with a handle around an
 * object's destruction.
 */
#include "game/frame/util/ObjectExtensions.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"

namespace {

TEST(ObjectExtensionsTest, SetLayerRecursivelyReachesEveryDescendantButNoSibling) {
    engine::Runtime runtime;
    runtime.CreateScene("S");
    engine::GameObject* root = runtime.CreateGameObject("Root");
    engine::GameObject* child = runtime.CreateGameObject("Child", nullptr, root);
    engine::GameObject* grandchild = runtime.CreateGameObject("Grandchild", nullptr, child);
    engine::GameObject* inactive = runtime.CreateGameObject("Inactive", nullptr, root);
    // Being inactive must not hide an object or its children from the walk.
    inactive->SetActive(false);
    engine::GameObject* underInactive = runtime.CreateGameObject("UnderInactive", nullptr, inactive);
    engine::GameObject* sibling = runtime.CreateGameObject("Sibling");

    ObjectExtensions::SetLayerRecursively(root, 5);
    for (engine::GameObject* o : {root, child, grandchild, inactive, underInactive})
        EXPECT_EQ(o->GetLayer(), 5) << o->GetName();
    EXPECT_EQ(sibling->GetLayer(), 0);

    // Starting from the child changes its own branch only, so the root keeps the 5 set before.
    ObjectExtensions::SetLayerRecursively(&child->GetTransform(), 9);
    EXPECT_EQ(child->GetLayer(), 9);
    EXPECT_EQ(grandchild->GetLayer(), 9);
    EXPECT_EQ(root->GetLayer(), 5);

    // The casts choose the overload, since a bare nullptr would fit both.
    ObjectExtensions::SetLayerRecursively(static_cast<engine::GameObject*>(nullptr), 3);
    ObjectExtensions::SetLayerRecursively(static_cast<engine::Transform*>(nullptr), 3);
}

TEST(ObjectExtensionsTest, PlainChecksDoNotSeeAPendingDestruction) {
    engine::Runtime runtime;
    runtime.CreateScene("S");
    engine::GameObject* doomed = runtime.CreateGameObject("Doomed");
    // The handle is made before the destroy request, so it can be asked about the object
    // afterwards.
    engine::Handle<engine::GameObject> handle(doomed);
    runtime.Destroy(doomed);
    ASSERT_TRUE(doomed->IsDestroyRequested());
    EXPECT_TRUE(ObjectExtensions::UnsafeExistsCheck(doomed));
    EXPECT_FALSE(ObjectExtensions::UnsafeIsNullCheck(doomed));
    EXPECT_TRUE(ObjectExtensions::UnsafeIsNullCheck(nullptr));
    EXPECT_FALSE(ObjectExtensions::UnsafeExistsCheck(nullptr));
    // The step carries out the pending destruction; from here on only the handle may be tested,
    // not the raw pointer.
    runtime.Step(1.0 / 30);
    EXPECT_FALSE(handle) << "the engine itself knows the object is gone once the frame ends";
}

}  // namespace
