#include "game/frame/activation/ParentTransformSplitter.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "game/frame/testing/TestFields.h"

namespace {

class ParentTransformSplitterTest : public ::testing::Test {
protected:
    ParentTransformSplitterTest() { runtime.CreateScene("Field"); }

    ParentTransformSplitter* MakeSplitter(int parents) {
        auto* splitter = runtime.CreateGameObject("Belt")->AddComponent<ParentTransformSplitter>();
        EXPECT_EQ(TestFields().Apply(*splitter, {{"m_numberOfParents", parents}}), "");
        return splitter;
    }
    engine::Transform* NewChild(const std::string& name) { return &runtime.CreateGameObject(name)->GetTransform(); }

    engine::Runtime runtime;
};

TEST_F(ParentTransformSplitterTest, ChildrenGoRoundTheParentNodesInTurn) {
    ParentTransformSplitter* splitter = MakeSplitter(3);
    engine::Transform& own = splitter->GetTransform();
    EXPECT_EQ(own.GetChildCount(), 0u) << "the nodes are made on the first child";

    std::vector<engine::Transform*> children;
    for (int i = 0; i < 4; ++i) {
        children.push_back(NewChild("Rock" + std::to_string(i)));
        splitter->SetChild(children.back());
    }
    ASSERT_EQ(own.GetChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_EQ(own.GetChild(i)->GetGameObject().GetName(), "Parent (" + std::to_string(i) + ")");
    EXPECT_EQ(children[0]->GetParent(), own.GetChild(0));
    EXPECT_EQ(children[1]->GetParent(), own.GetChild(1));
    EXPECT_EQ(children[2]->GetParent(), own.GetChild(2));
    EXPECT_EQ(children[3]->GetParent(), own.GetChild(0));
}

TEST_F(ParentTransformSplitterTest, ChildrenKeepTheirPlaceInTheWorld) {
    ParentTransformSplitter* splitter = MakeSplitter(2);
    splitter->GetTransform().SetPosition({100, 0, 0});
    engine::Transform* rock = NewChild("Rock");
    rock->SetPosition({1, 2, 3});
    splitter->SetChild(rock);
    EXPECT_TRUE(engine::Vector3::ApproximatelyEqual(rock->GetPosition(), {1, 2, 3}, 1e-4f));
}

TEST_F(ParentTransformSplitterTest, FewerThanOneParentCountsAsOne) {
    ParentTransformSplitter* splitter = MakeSplitter(0);
    engine::Transform* a = NewChild("A");
    engine::Transform* b = NewChild("B");
    splitter->SetChild(a);
    splitter->SetChild(b);
    ASSERT_EQ(splitter->GetTransform().GetChildCount(), 1u);
    EXPECT_EQ(a->GetParent(), splitter->GetTransform().GetChild(0));
    EXPECT_EQ(b->GetParent(), a->GetParent());
}

}  // namespace
