/*
 * Checks the mission hub through the interfaces its users hold, MissionInputState and
 * ShipInteractionHub, as well as directly. Each test builds its own runtime and adds a hub to it.
 * The last test follows one item and one crew member through registration, selection, path preview
 * and deselection, and counts the hub's events on the way.
 */
#include "game/control/ContextControl.h"

#include <gtest/gtest.h>

#include "engine/core/Runtime.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/InteractiveItem.h"
#include "game/ship/ShipInteractionTestHub.h"

namespace {

TEST(ContextControl, TheInterfaceFindsTheHubAsSoonAsItIsCreatedAndNotOnceItIsGone) {
    engine::Runtime runtime;
    EXPECT_EQ(MissionInputState::Find(), nullptr);
    engine::GameObject* o = runtime.CreateGameObject("Hub");
    auto* hub = o->AddComponent<ContextControl>();
    // No frame is stepped before this: the hub must already be registered when AddComponent
    // returns.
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
    // The second toggle clears the mode alone. m_isDragging stays true, and the drag query turns
    // false because it needs both flags.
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
    // No ship spawner is wired to this hub, so it has no ship to answer with.
    EXPECT_EQ(seam->GetPlayerShipSystemsObject(), nullptr);
}

TEST(ContextControl, AsTheShipsHubItKeepsTheItemsOfTheMissionAndTheSelection) {
    engine::Runtime runtime;
    engine::Scene* scene = runtime.CreateScene("Mission");
    runtime.SetActiveScene(scene);
    auto* state = runtime.CreateGameObject("GameState", scene)->AddComponent<CurrentGameState>();
    state->SetModeHint(CurrentGameState::ModeHint::InMission);
    auto* hub = runtime.CreateGameObject("Hub", scene)->AddComponent<ContextControl>();
    ASSERT_EQ(ShipInteractionHub::FindInMission(), hub);

    auto* item = runtime.CreateGameObject("Item", scene)->AddComponent<InteractiveItem>();
    ASSERT_EQ(hub->GetInteractives().size(), 1u);
    EXPECT_EQ(hub->GetInteractives()[0].Get(), item);
    item->SetEnabled(false);
    EXPECT_TRUE(hub->GetInteractives().empty());
    // Enabled again, so that the selection steps below work on a registered item.
    item->SetEnabled(true);

    auto* crew = runtime.CreateGameObject("Crew", scene)->AddComponent<ship_test::TestUser>();
    int selected = 0, deselected = 0;
    hub->OnSelectCharacter.Subscribe([&](InteractiveItemUser*) { ++selected; });
    hub->OnDeselectCharacter.Subscribe([&] { ++deselected; });
    EXPECT_EQ(hub->GetRelevantInteractionCrewCharacter(*item), nullptr);
    hub->SelectCharacter(crew);
    // Selecting the character that is already selected must not raise the event again, so the
    // count checked below stays at 1.
    hub->SelectCharacter(crew);
    EXPECT_TRUE(hub->HasSelectedCrewMember());
    EXPECT_EQ(hub->GetRelevantInteractionCrewCharacter(*item), crew);
    // Even a default request counts as a preview, since only the presence of a value is tested.
    hub->DoShowPath({});
    EXPECT_TRUE(hub->GetPathPreview().has_value());
    hub->DeselectActiveCharacter();
    hub->DeselectActiveCharacter();
    EXPECT_FALSE(hub->HasSelectedCrewMember());
    EXPECT_FALSE(hub->GetPathPreview().has_value());
    EXPECT_EQ(selected, 1);
    EXPECT_EQ(deselected, 1);
}

}  // namespace
