// The shortcut hint over the shipped mission's medical bay: shown only while the selected crew
// member is hurt and the bay offers that member something; its key sends that member to the bay,
// and under a pad its button does, while the order cursor is out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/HeadlessMissionFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/hub/CharacterInMissionController.h"
#include "game/interface/tracking/TrackUIElementToWorldObject.h"
#include "game/control/panels/widgets/ShortcutKeyDisplay.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/control/hub/UIInteractionFilterGiveOrdersGamepad.h"
#include "game/interface/interaction/UIInteractionStack.h"
#include "engine/sprites/Sprite.h"
#include "game/interface/input/ControlPromptDisplayHelpers.h"
#include "game/ship/stations/MedicalBayStation.h"

namespace {

// Adds two helpers to the headless mission: one finds the hint wired to a given bay, the other
// plays a pad press to its end. Neither starts the mission, so a test calls PlayMission first. It
// does so inside ASSERT_NO_FATAL_FAILURE because a fatal assertion in a called function returns
// from that function alone, not from the test.
class MissionPanelWidgets : public HeadlessMissionFixture {
protected:
    MissionPanelWidgets() : HeadlessMissionFixture("veltranix-mission-widgets") {}

    // Picks the hint by the item it serves, so hints for other stations in the scene don't matter.
    // Returns null when none is wired to the bay; check the result before using it.
    ShortcutKeyDisplay* BayHint(const MedicalBayStation* bay) {
        std::vector<ShortcutKeyDisplay*> displays;
        runtime.FindObjectsOfType(displays);
        for (ShortcutKeyDisplay* d : displays)
            if (d->m_interactiveItem.Get() == bay) return d;
        return nullptr;
    }
    // Queues press, wait, release, wait, then steps frames until the script has run out, so the
    // release has been played too by the time this returns.
    void Pad(engine::GamepadButton button) {
        script.Button(button, true).Wait(3).Button(button, false).Wait(3);
        while (!script.IsFinished()) runtime.Step(kFrame);
    }
};

// Builds a hint by hand and changes one condition at a time: selection, then health, then the
// overlay flag. A change in the enable node can then be put down to the one step before it.
TEST_F(MissionPanelWidgets, TheShortcutHintShowsOnlyForAHurtSelectedMember) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* bay = runtime.FindObjectOfType<MedicalBayStation>();
    ASSERT_NE(bay, nullptr);
    engine::GameObject* hint = runtime.CreateGameObject("Hint", runtime.GetActiveScene());
    // Kept inactive while its parts are put together, so the display first becomes active with its
    // item and all three nodes already set.
    hint->SetActive(false);
    auto* enable = runtime.CreateGameObject("Enable", nullptr, hint)->AddComponent<SetActiveWrapper>();
    auto* pc = runtime.CreateGameObject("PC", nullptr, hint)->AddComponent<SetActiveWrapper>();
    auto* pad = runtime.CreateGameObject("Pad", nullptr, hint)->AddComponent<SetActiveWrapper>();
    auto* display = hint->AddComponent<ShortcutKeyDisplay>();
    display->m_interactiveItem = bay;
    display->m_enableNode = enable;
    display->m_pcHierarchy = pc;
    display->m_gamepadHierarchy = pad;
    hint->SetActive(true);

    Seconds(0.1f);
    EXPECT_FALSE(enable->IsActive()) << "nobody selected";
    // The enable node and the input-kind nodes are separate switches: the PC node is on here
    // although the hint as a whole is off.
    EXPECT_TRUE(pc->IsActive());
    EXPECT_FALSE(pad->IsActive());

    ContextControl::Instance()->SelectCrewCharacter(free);
    Seconds(0.1f);
    EXPECT_FALSE(enable->IsActive()) << "never for a member at full health";

    // The selection from the step above still stands, so the damage is the one thing that can
    // bring the hint up.
    free->GetHealthState()->DoRadiationDamage(40.0f);
    Seconds(0.1f);
    EXPECT_TRUE(enable->IsActive()) << "a hurt member could use the bay";

    // Member, selection and damage are left as they were; the overlay flag alone has to hide the
    // hint.
    ContextControl::Instance()->SetShouldShowUIOverlays(false);
    Seconds(0.1f);
    EXPECT_FALSE(enable->IsActive()) << "hidden with the other overlays";
}

// The hint the mission screen places over the medical bay follows the bay, says H, and H sends
// the hurt member there.
TEST_F(MissionPanelWidgets, TheMedicalBayHintShowsItsKeyForAHurtMemberAndTheKeySendsThemToTheBay) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* bay = runtime.FindObjectOfType<MedicalBayStation>();
    ASSERT_NE(bay, nullptr);
    ShortcutKeyDisplay* display = nullptr;
    std::vector<ShortcutKeyDisplay*> displays;
    runtime.FindObjectsOfType(displays);
    // Searches without creating anything: the display must already have been placed by the mission
    // screen.
    for (ShortcutKeyDisplay* d : displays)
        if (d->m_interactiveItem.Get() == bay) display = d;
    ASSERT_NE(display, nullptr) << "the mission screen hints the medical bay's key";
    SetActiveWrapper* enable = display->m_enableNode.Get();
    ASSERT_NE(enable, nullptr);
    ASSERT_NE(display->m_tracker.Get(), nullptr);
    EXPECT_TRUE(display->m_tracker->IsSetUp()) << "it follows the bay across the screen";
    EXPECT_TRUE(display->m_pcHierarchy->IsActive());
    EXPECT_FALSE(display->m_gamepadHierarchy->IsActive());

    Seconds(0.1f);
    EXPECT_FALSE(enable->IsActive()) << "nobody selected";
    ContextControl::Instance()->SelectCrewCharacter(free);
    Seconds(0.1f);
    EXPECT_FALSE(enable->IsActive()) << "never for a member at full health";
    free->GetHealthState()->DoRadiationDamage(40.0f);
    Seconds(0.1f);
    EXPECT_TRUE(enable->IsActive()) << "a hurt member could use the bay";
    // The wrapper's own state says nothing about its parents; this check also fails if something
    // above the node is switched off.
    EXPECT_TRUE(enable->GetGameObject().IsActiveInHierarchy()) << "shown on screen";

    script.Key(engine::KeyCode::H, true).Wait(2).Key(engine::KeyCode::H, false).Wait(2);
    while (!script.IsFinished()) runtime.Step(kFrame);
    bool seated = false;
    // The member has to walk there, so this polls for up to 600 steps, 20 seconds at 30 steps a
    // second, and stops as soon as the bay is their current station.
    for (int frame = 0; frame < 30 * 20 && !seated; ++frame) {
        runtime.Step(kFrame);
        seated = free->GetInMissionController()->GetCurrentStation() == bay;
    }
    EXPECT_TRUE(seated) << "the key sent the selected member to the medical bay";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

// Under a pad the hint shows the pad's button, only while the order cursor is out (the right
// trigger held), and that button sends the hurt member to the bay.
TEST_F(MissionPanelWidgets, UnderAPadTheBayHintShowsItsButtonWhileTheCursorIsOutAndTheButtonSendsTheMember) {
    ASSERT_NO_FATAL_FAILURE(PlayMission());
    auto* bay = runtime.FindObjectOfType<MedicalBayStation>();
    ASSERT_NE(bay, nullptr);
    ShortcutKeyDisplay* display = BayHint(bay);
    ASSERT_NE(display, nullptr);
    SetActiveWrapper* enable = display->m_enableNode.Get();
    ASSERT_NE(enable, nullptr);
    // Hurt before the pad takes over, so that in the first check below the missing order cursor is
    // what keeps the hint off.
    free->GetHealthState()->DoRadiationDamage(40.0f);

    UIInteractionStack::Instance()->ChangeStack(false);  // as the menu does for a game played with a pad
    ContextControl::Instance()->SelectCrewCharacter(free);
    Seconds(0.1f);
    EXPECT_FALSE(display->m_pcHierarchy->IsActive());
    EXPECT_TRUE(display->m_gamepadHierarchy->IsActive());
    EXPECT_FALSE(enable->IsActive()) << "the pad's button works only with the order cursor out";

    // The axis stays at 1.0 until it is set back to 0.0 after the button press, so the cursor is
    // out for all the checks between.
    script.Axis(engine::GamepadAxis::TriggerRight, 1.0f);
    Seconds(0.1f);
    // Confirms the order cursor's filter exists, which separates a trigger that did nothing from a
    // hint that failed to react.
    ASSERT_NE(runtime.FindObjectOfType<UIInteractionFilterGiveOrdersGamepad>(), nullptr);
    EXPECT_TRUE(enable->IsActive()) << "a hurt member, the cursor out: the button is hinted";
    EXPECT_TRUE(display->m_gamepadHierarchy->GetGameObject().IsActiveInHierarchy());
    engine::GameObject& button = display->GetTransform().Find("Enable/Pad/Button")->GetGameObject();
    const auto* sprite = button.GetComponent<engine::Sprite>();
    ASSERT_NE(sprite, nullptr);
    // The pad's top action button in the picture of each controller family.
    const auto before = ControlPromptDisplayHelpers::GetMapSpriteType();
    // No frame runs between setting the family and reading the sprite, so the name must follow the
    // change at once.
    for (const auto family : {ControlPromptDisplayHelpers::ControllerMapSpriteType::PS4,
                              ControlPromptDisplayHelpers::ControllerMapSpriteType::XBOX}) {
        ControlPromptDisplayHelpers::SetLastControllerType(family);
        const std::string name = std::string(ControlPromptDisplayHelpers::GetMapSpriteTypeName(family)) + "_ButtonUp";
        EXPECT_EQ(sprite->GetSpriteName(), name);
        EXPECT_NE(sprite->GetCurrentSprite(), nullptr) << name << " is drawn";
    }
    // The controller family is set through a class-wide call, not on an object of this test, so it
    // is put back. The loop uses EXPECT, which doesn't return on failure, so this line is still
    // reached.
    ControlPromptDisplayHelpers::SetLastControllerType(before);
    // Pressed while the trigger is held, and the trigger is let go after Pad returns, because the
    // button counts just while the cursor is out.
    Pad(engine::GamepadButton::North);
    script.Axis(engine::GamepadAxis::TriggerRight, 0.0f);
    bool seated = false;
    for (int frame = 0; frame < 30 * 20 && !seated; ++frame) {
        runtime.Step(kFrame);
        seated = free->GetInMissionController()->GetCurrentStation() == bay;
    }
    EXPECT_TRUE(seated) << "the pad's button sent the selected member to the medical bay";
    EXPECT_TRUE(Errors().empty()) << Errors().front();
}

}  // namespace
