#include "game/control/ContextControl.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"

namespace {

TEST(ContextControl, TheInterfaceFindsTheHubAsSoonAsItIsCreatedAndNotOnceItIsGone) {
    engine::Runtime runtime;
    EXPECT_EQ(MissionInputState::Find(), nullptr);
    engine::GameObject* o = runtime.CreateGameObject("Hub");
    auto* hub = o->AddComponent<ContextControl>();
    EXPECT_EQ(MissionInputState::Find(), hub);
    runtime.DestroyImmediate(o);
    EXPECT_EQ(MissionInputState::Find(), nullptr);
}

TEST(ContextControl, TheSeamReadsAndSetsTheHubsOwnFlags) {
    engine::Runtime runtime;
    auto* hub = runtime.CreateGameObject("Hub")->AddComponent<ContextControl>();
    MissionInputState* seam = MissionInputState::Find();
    ASSERT_EQ(seam, hub);

    seam->ToggleTaggingMode();
    EXPECT_TRUE(hub->m_isInTaggingMode);
    seam->SetDragging(true);
    EXPECT_TRUE(seam->IsTaggingModeDrag());
    seam->ToggleTaggingMode();
    EXPECT_FALSE(seam->IsInTaggingMode());
    EXPECT_FALSE(seam->IsTaggingModeDrag());

    hub->m_gameControlBlockReqs = 2;
    hub->m_lockTaggingRequests = 1;
    hub->m_isInCinematicMode = true;
    EXPECT_EQ(seam->GetGameControlBlockRequests(), 2);
    EXPECT_EQ(seam->GetLockTaggingRequests(), 1);
    EXPECT_TRUE(seam->IsInCinematicMode());
    EXPECT_EQ(seam->GetTagManager(), nullptr);
    EXPECT_EQ(seam->GetCustomWaypointManager(), nullptr);
    EXPECT_EQ(seam->GetPlayerShipSystemsObject(), nullptr);
}

}  // namespace
