/*
 * Clicks both buttons directly and reads the result from the fixture's interaction stack, first
 * with the switch alive and then after destroying it.
 */
#include "game/interface/input/SwitchControlMethod.h"

#include <gtest/gtest.h>

#include "game/interface/testing/InterfaceTestFixture.h"

namespace {

using interface_test::InterfaceFixture;

class SwitchControlMethodTest : public InterfaceFixture {};

TEST_F(SwitchControlMethodTest, ItHidesItselfAndItsButtonsSwitchTheInteractionStack) {
    auto* toGamepad = Make("ToGamepad", {100, 100}, ui);
    auto* toMouse = Make("ToMouse", {300, 100}, ui);
    engine::GameObject* o = runtime.CreateGameObject("ControlSwitch");
    // Inactive while the buttons are set, because Awake subscribes to whatever the handles hold at
    // that moment.
    o->SetActive(false);
    o->AddComponent<SwitchControlMethod>()->SetButtons(toGamepad, toMouse);
    o->SetActive(true);
    EXPECT_FALSE(o->GetActiveSelf());

    ASSERT_FALSE(stack->IsControllerStack());
    toGamepad->DoOnClick();
    EXPECT_TRUE(stack->IsControllerStack());
    // A second click keeps the controller stack: the button selects, it does not toggle.
    toGamepad->DoOnClick();
    EXPECT_TRUE(stack->IsControllerStack());
    toMouse->DoOnClick();
    EXPECT_FALSE(stack->IsControllerStack());

    runtime.DestroyImmediate(o);
    toGamepad->DoOnClick();
    EXPECT_FALSE(stack->IsControllerStack()) << "gone, it switches nothing";
}

}  // namespace
