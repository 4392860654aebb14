/*
 * Runs InstantiateOperation against the shipped content and a small test folder, stepping the
 * runtime by hand so the delayed build can be watched. Each test starts an operation under
 * `mount`, steps two frames, then checks the status together with the child or root counts, since
 * a failed build must leave the scene as it was.
 */
#include "engine/model/InstantiateOperation.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {

const std::filesystem::path kShipped = std::filesystem::path(VELTRANIX_SOURCE_DIR) / "content";
const std::filesystem::path kTestData =
    std::filesystem::path(VELTRANIX_SOURCE_DIR) / "engine/model/testdata/instantiate";

class InstantiateOperationTest : public ::testing::Test {
protected:
    void Use(const std::filesystem::path& root) {
        library = std::make_unique<ContentLibrary>(root);
        runtime.SetContent(library.get());
    }
    void Frame() { runtime.Step(1.0 / 60.0); }

    // Declaration order matters: `scene` and `mount` are made from `runtime` in their
    // initialisers, so it has to come first.
    Runtime runtime;
    std::unique_ptr<ContentLibrary> library;
    Scene* scene = runtime.CreateScene("Pods");
    GameObject* mount = runtime.CreateGameObject("Mount", scene);
};

TEST_F(InstantiateOperationTest, BuildsUnderTheParentOnALaterFrameOrLeavesNothingBehind) {
    struct Case {
        const char* address;
        const std::filesystem::path* root;
        bool succeeds;
    };
    // "resources/NotAModel.txt" has neither a model extension nor the templates folder, so Build
    // returns null without loading anything. The other failures include an absent file, a cut-off
    // template and a path that leaves the content root.
    const Case cases[] = {
        {"models/Crate.gltf", &kShipped, true},         {"templates/Pod.json", &kTestData, true},
        {"models/NoSuchModel.gltf", &kShipped, false},  {"templates/Truncated.json", &kTestData, false},
        {"resources/NotAModel.txt", &kTestData, false}, {"", &kTestData, false},
        {"../outside/Pod.json", &kTestData, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        Use(*c.root);
        // Counted anew for each case, because all of them share one mount and one scene.
        const size_t children = mount->GetTransform().GetChildCount();
        const size_t roots = scene->GetRootCount();
        int completions = 0;
        auto op = InstantiateOperation::Start(runtime, c.address, mount);
        op->Completed.Subscribe([&](InstantiateOperation& done) {
            ++completions;
            EXPECT_EQ(&done, op.get());
        });
        EXPECT_FALSE(op->IsDone()) << "the copy comes on a later frame";
        EXPECT_EQ(mount->GetTransform().GetChildCount(), children);
        // The operation may finish on either of the two steps. Stepping on also gives a second
        // Completed the chance to show up in the count.
        Frame();
        Frame();
        ASSERT_TRUE(op->IsDone());
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(scene->GetRootCount(), roots);
        if (c.succeeds) {
            EXPECT_EQ(op->GetStatus(), InstantiateOperation::Status::Succeeded);
            ASSERT_NE(op->GetResult(), nullptr);
            EXPECT_EQ(op->GetResult()->GetTransform().GetParent(), &mount->GetTransform());
            EXPECT_EQ(mount->GetTransform().GetChildCount(), children + 1);
            // Takes the copy away again, so the next case starts with a bare mount.
            runtime.DestroyImmediate(op->GetResult());
        } else {
            EXPECT_EQ(op->GetStatus(), InstantiateOperation::Status::Failed);
            EXPECT_EQ(op->GetResult(), nullptr);
            EXPECT_FALSE(op->GetErrorMessage().empty());
            EXPECT_EQ(mount->GetTransform().GetChildCount(), children) << "a failed one leaves nothing";
        }
    }
}

TEST_F(InstantiateOperationTest, AParentDestroyedMeanwhileFailsItAndNothingIsMade) {
    Use(kTestData);
    auto op = InstantiateOperation::Start(runtime, "templates/Pod.json", mount);
    // Counted while the mount still stands at the root, hence the "roots - 1" below. Were the lost
    // parent taken for no parent, the pod would be built at the root and the count would not drop.
    const size_t roots = scene->GetRootCount();
    runtime.DestroyImmediate(mount);
    Frame();
    Frame();
    ASSERT_TRUE(op->IsDone());
    EXPECT_EQ(op->GetStatus(), InstantiateOperation::Status::Failed);
    EXPECT_EQ(scene->GetRootCount(), roots - 1) << "only the mount went; no orphaned pod at the root";
}

TEST_F(InstantiateOperationTest, AnInactiveParentStillGetsItsCopy) {
    Use(kTestData);
    mount->SetActive(false);  // a pod slot fitted while its ship is hidden
    auto op = InstantiateOperation::Start(runtime, "templates/Pod.json", mount);
    Frame();
    Frame();
    // An assertion, because GetResult gives null unless the operation succeeded and the next lines
    // dereference it.
    ASSERT_EQ(op->GetStatus(), InstantiateOperation::Status::Succeeded);
    EXPECT_EQ(op->GetResult()->GetTransform().GetParent(), &mount->GetTransform());
    EXPECT_EQ(op->GetResult()->GetTransform().GetChildCount(), 2u);
}

}  // namespace
}  // namespace engine
