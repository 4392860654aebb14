// A ship's player tag and its target record stay in step whichever side changes.
#include "game/combat/tagmarkers/TaggableTargetLink.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/combat/targets/TargetIdentifier.h"
#include "game/control/tagging/TaggableItem.h"

namespace {

class TaggableTargetLinkTest : public ::testing::Test {
protected:
    TaggableTargetLinkTest() {
        engine::GameObject* fighter = runtime.CreateGameObject("Fighter");
        target = fighter->AddComponent<TargetIdentifier>();
        item = fighter->AddComponent<TaggableItem>();
        link = fighter->AddComponent<TaggableTargetLink>();
        link->m_taggableItem = item;
        link->m_targetIdentifier = target;
        link->Sync();
    }

    engine::Runtime runtime;
    TargetIdentifier* target = nullptr;
    TaggableItem* item = nullptr;
    TaggableTargetLink* link = nullptr;
};

TEST_F(TaggableTargetLinkTest, EitherSidesChangeReachesTheOther) {
    ASSERT_FALSE(target->IsTagged());

    // The player's tag makes the ship a target; its loss takes that away.
    item->InstantTag();
    link->Sync();
    EXPECT_TRUE(target->IsTagged());
    item->ClearTag();
    link->Sync();
    EXPECT_FALSE(target->IsTagged());

    // Tagged by the automatic tagging: the marker's tag fills too.
    target->SetTagged();
    link->Sync();
    EXPECT_TRUE(item->IsTagComplete());

    // Turned stealthy, the record drops its tag, and so does the player's tag.
    target->SetStealthMode(true);
    link->Sync();
    EXPECT_FALSE(item->IsTagComplete());
    target->SetStealthMode(false);
    link->Sync();
    EXPECT_FALSE(target->IsTagged());
    EXPECT_FALSE(item->IsTagComplete());
}

TEST_F(TaggableTargetLinkTest, ThePlayersChangeWinsOverTheRecordsInTheSameFrame) {
    target->SetTagged();
    link->Sync();
    ASSERT_TRUE(item->IsTagComplete());
    // Cleared by the player's side while the record still holds its tag: the record follows.
    item->ClearTag();
    link->Sync();
    EXPECT_FALSE(target->IsTagged());
    EXPECT_FALSE(item->IsTagComplete());
}

}  // namespace
