/*
 * Checks how a character shares touches with the walkable deck beneath it, and how a press affects
 * the current selection. The fixture counts clicks and walks through subscriptions; most tests
 * queue touches in a script, step the frames and compare those counters, while the last calls
 * PressDown directly.
 */
#include "game/crew/hub/CharacterSelectable.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Log.h"
#include "engine/physics/LayerMask.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/appearance/CharacterOutlines.h"
#include "game/interface/testing/InterfaceTestFixture.h"
#include "game/ship/testing/ShipInteractionTestHub.h"
#include "game/ship/navigation/WalkCollider.h"

namespace interface_test {
namespace {

// A crew member standing on a deck, both seen by the world camera.
class CharacterSelectableTest : public InterfaceFixture {
protected:
    CharacterSelectableTest() {
        MakeCamera("WorldCamera", engine::LayerMask::GetMask({"Default"}));
        deck = Make<WalkCollider>("Deck", {400, 300}, 0, {600, 400}, 30);
        // The deck must accept walks, or a count of zero would not show that the character took
        // the touch.
        deck->SetCanWalk(true);
        deck->OnClickWalk.Subscribe([this](const engine::Vector3&) { ++walks; });
        selectable = Make<CharacterSelectable>("Crew", {400, 300}, 0, {60, 60});
        engine::GameObject& o = selectable->GetGameObject();
        character = o.AddComponent<CharacterAvatar>();
        health = o.AddComponent<CharacterHealthState>();
        // CanSelect has to see this health state for the incapacitation test to switch the
        // interaction off.
        character->m_healthState = health;
        outlines = o.AddComponent<CharacterOutlines>();
        selectable->m_characterSelf = character;
        selectable->m_outlines = outlines;
        selectable->OnClick.Subscribe([this] { ++clicks; });
        // Someone other than the character starts out selected; the deselection test replaces
        // this.
        hub.m_selected = runtime.CreateGameObject("Other")->AddComponent<ship_test::TestUser>();
    }

    ship_test::TestHub hub;
    WalkCollider* deck = nullptr;
    CharacterSelectable* selectable = nullptr;
    CharacterAvatar* character = nullptr;
    CharacterHealthState* health = nullptr;
    CharacterOutlines* outlines = nullptr;
    int clicks = 0;
    int walks = 0;
};

TEST_F(CharacterSelectableTest, ATapOnTheCharacterClicksItAndHoversItWithoutWalkingTheSelectedOne) {
    script.TouchDown(0, {405, 300}).Wait(1);
    Step(2);
    // Checked before the finger lifts, because the click ends with HoverOff and clears the flag
    // again.
    EXPECT_TRUE(outlines->m_shouldBeHovered);
    script.TouchUp(0);
    Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(outlines->m_shouldBeHovered);
    EXPECT_EQ(walks, 0) << "the character took the touch before the deck";
}

TEST_F(CharacterSelectableTest, ATouchThatBeganOffTheCharacterDoesNotClickIt) {
    // Began at x = 200 misses the character, so m_isDown stays false. The move to x = 400 hits and
    // hovers, but does not start a press, so the release there finds no click to make.
    script.TouchDown(0, {200, 300}).Wait(1).TouchMove(0, {300, 300}).Wait(1).TouchMove(0, {400, 300}).Wait(1);
    script.TouchUp(0);
    Step(5);
    EXPECT_EQ(clicks, 0);
}

TEST_F(CharacterSelectableTest, ACharacterThatMayNotBeSelectedTakesNoTouch) {
    health->InstantIncapacitate(false);
    // Interaction is refreshed in ProcessInput, so a frame passes before the touch arrives.
    Step(1);
    script.TouchDown(0, {400, 300}).Wait(1).TouchUp(0);
    Step(3);
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(selectable->IsInteractionEnabled());
    EXPECT_EQ(walks, 1) << "the touch falls through to the deck";
}

TEST_F(CharacterSelectableTest, PressingTheSelectedCharacterDeselectsIt) {
    hub.m_selected = character;
    std::vector<CharacterSelectable*> pressed;
    CharacterSelectable::OnAnyCharacterPressedDown.Subscribe([&](CharacterSelectable* s) { pressed.push_back(s); });
    selectable->PressDown();
    EXPECT_EQ(pressed, std::vector<CharacterSelectable*>{selectable});
    EXPECT_FALSE(hub.HasSelectedCrewMember());
    // The event is static and its listener refers to the local vector, so it must be emptied
    // before the test returns; a later press would otherwise write to a dead vector. EXPECT
    // failures do not return early, so this line is still reached.
    CharacterSelectable::OnAnyCharacterPressedDown.Clear();
}

}  // namespace
}  // namespace interface_test
