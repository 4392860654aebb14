/*
 * Exercises the hub inside a small engine runtime, without a loaded scene or interface nodes. The
 * first tests reach it through the interfaces other code uses to find it, then compare what those
 * report with the hub's own fields. The later ones select and deselect crew members and watch the
 * item list, the deselect event and the outline flashes. Outline results are read after stepping
 * frames, because the flashes advance with the update list, while selection and item registration
 * are checked straight after the call.
 */
#include "game/control/hub/ContextControl.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/frame/FlashManager.h"
#include "game/frame/core/UpdateList.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/ship/interaction/InteractiveItem.h"

namespace {

TEST(ContextControl, TheInterfaceFindsTheHubAsSoonAsItIsCreatedAndNotOnceItIsGone) {
    engine::Runtime runtime;
    EXPECT_EQ(MissionInputState::Find(), nullptr);
    engine::GameObject* o = runtime.CreateGameObject("Hub");
    auto* hub = o->AddComponent<ContextControl>();
    EXPECT_EQ(MissionInputState::Find(), hub);
    // Destroyed at once, so the lookup must come back empty without a frame being stepped.
    runtime.DestroyImmediate(o);
    EXPECT_EQ(MissionInputState::Find(), nullptr);
}

TEST(ContextControl, TheSeamReadsAndSetsTheHubsOwnFlags) {
    engine::Runtime runtime;
    auto* hub = runtime.CreateGameObject("Hub")->AddComponent<ContextControl>();
    MissionInputState* seam = MissionInputState::Find();
    ASSERT_EQ(seam, hub);

    // The hub has no nodes, cameras or tag manager assigned here, so switching modes must cope
    // with empty references.
    seam->ToggleTaggingMode();
    EXPECT_TRUE(hub->m_isInTaggingMode);
    seam->SetDragging(true);
    EXPECT_TRUE(seam->IsTaggingModeDrag());
    // Leaving tagging mode must end the drag too: SetDragging(false) is not called, yet the drag
    // reads false below.
    seam->ToggleTaggingMode();
    EXPECT_FALSE(seam->IsInTaggingMode());
    EXPECT_FALSE(seam->IsTaggingModeDrag());

    // Written straight into the fields, past the counting methods, so that the getters are tested
    // by themselves.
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
    // Disabling the item must both take it off the hub's list and drop the hub's click
    // subscription; enabling it again restores the subscription.
    item->SetEnabled(false);
    EXPECT_TRUE(hub->GetInteractives().empty());
    EXPECT_TRUE(item->OnClick.Empty()) << "the hub no longer hears the item's taps";
    item->SetEnabled(true);
    EXPECT_FALSE(item->OnClick.Empty());

    auto* crew = runtime.CreateGameObject("Crew", scene)->AddComponent<CharacterAvatar>();
    crew->m_healthState = crew->GetGameObject().AddComponent<CharacterHealthState>();
    int deselected = 0;
    const engine::SubscriptionId id = ContextControl::OnDeselectActiveCharacter.Subscribe([&] { ++deselected; });
    // With nobody selected there is no crew member to send to the item.
    EXPECT_EQ(hub->GetRelevantInteractionCrewCharacter(*item), nullptr);
    hub->SelectCrewCharacter(crew);
    // Selecting the same member again must keep the selection, not toggle it off.
    hub->SelectCrewCharacter(crew);
    EXPECT_TRUE(hub->HasSelectedCrewMember());
    EXPECT_EQ(hub->GetRelevantInteractionCrewCharacter(*item), crew);
    hub->DeselectActiveCharacter();
    // The second call finds nothing selected and must not raise the event again, so the count
    // stays at 1.
    hub->DeselectActiveCharacter();
    EXPECT_FALSE(hub->HasSelectedCrewMember());
    EXPECT_EQ(deselected, 1);
    // The event is static and the handler captures a local by reference, so a subscription left
    // behind would outlast that local.
    ContextControl::OnDeselectActiveCharacter.Unsubscribe(id);
}

}  // namespace

namespace {

namespace outlines_test {

// Two crew members with outlines, in normal health, and the hub.
class HubOutlines : public ::testing::Test {
protected:
    HubOutlines() {
        runtime.CreateGameObject("Ticks")->AddComponent<UpdateList>();  // the flashes' frame ticks
        hub = runtime.CreateGameObject("Hub")->AddComponent<ContextControl>();
        a = Crew("A");
        b = Crew("B");
    }
    // The avatar and its outlines share one health state, so a single change of health reaches
    // both the selection and the outline.
    CharacterAvatar* Crew(const std::string& name) {
        engine::GameObject* o = runtime.CreateGameObject(name);
        auto* avatar = o->AddComponent<CharacterAvatar>();
        auto* health = o->AddComponent<CharacterHealthState>();
        auto* outlines = o->AddComponent<CharacterOutlines>();
        avatar->m_healthState = health;
        outlines->m_healthState = health;
        outlines->m_outlineFlashManager = o->AddComponent<FlashManager>();
        return avatar;
    }
    static CharacterOutlines& Outlines(CharacterAvatar* c) {
        return *c->GetGameObject().GetComponent<CharacterOutlines>();
    }
    static FlashManager& Flashes(CharacterAvatar* c) { return *c->GetGameObject().GetComponent<FlashManager>(); }
    // The outline is shown exactly while its steady white flash is on.
    static bool Shown(CharacterAvatar* c) {
        // Also checks that the outline and its flash agree, so each use of this helper tests both;
        // a mismatch is reported under the member's name and the test goes on.
        const bool shown = Outlines(c).IsOutlineShown();
        EXPECT_EQ(Flashes(c).IsActive(Outlines(c).m_selectFlash), shown) << c->GetGameObject().GetName();
        return shown;
    }

    engine::Runtime runtime;
    ContextControl* hub = nullptr;
    CharacterAvatar* a = nullptr;
    CharacterAvatar* b = nullptr;
};

TEST_F(HubOutlines, TheOutlineFollowsTheSelectionAndIsASteadyWhiteEndlessFlash) {
    hub->SelectCrewCharacter(a);
    runtime.StepFrames(2, 1.0 / 30);  // the flash's colour is written at its next tick
    EXPECT_TRUE(Shown(a));
    EXPECT_FALSE(Shown(b));
    const FlashManager::ActiveFlash& flash = *Outlines(a).m_selectFlash;
    // Zero duration stands for no end and zero frequency for no blinking, which the 90 steps below
    // confirm over three seconds.
    EXPECT_EQ(flash.m_duration, 0.0f);
    EXPECT_EQ(flash.m_flashFrequency, 0.0f);
    EXPECT_EQ(Flashes(a).GetCurrentColor().r, 1.0f);
    runtime.StepFrames(90, 1.0 / 30);
    EXPECT_TRUE(Shown(a)) << "endless";

    // Selected without deselecting A first: the hub itself has to move the outline across.
    hub->SelectCrewCharacter(b);
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_FALSE(Shown(a));
    EXPECT_TRUE(Shown(b));
    EXPECT_EQ(Flashes(a).GetActiveCount(), 0u);

    hub->DeselectActiveCharacter();
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(Shown(b));
}

TEST_F(HubOutlines, AnIncapacitatedSelectedCharacterLosesItsOutlineAndItsSelection) {
    hub->SelectCrewCharacter(a);
    runtime.StepFrames(1, 1.0 / 30);
    ASSERT_TRUE(Shown(a));
    // Goes to the health state directly, not through the hub; one frame later both the outline and
    // the selection must be gone.
    a->GetHealthState()->InstantIncapacitate(false);
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_FALSE(Shown(a));
    EXPECT_FALSE(hub->IsSelectedCrewCharacter(a)) << "one who cannot be selected is let go";
    a->GetHealthState()->Revive(false);
    runtime.StepFrames(1, 1.0 / 30);
    EXPECT_FALSE(Shown(a)) << "revived, but no longer selected";
}

}  // namespace outlines_test
}  // namespace
