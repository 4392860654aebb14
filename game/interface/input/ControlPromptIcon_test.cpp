/*
 * Checks the sprite names, the change event and the icon that joins the two. The name cases are
 * plain lookups in one parameterised test. The others share the process-wide family, so their
 * fixture sets it to STEAM before and after each test; without that, a result could depend on
 * which test ran before.
 */
#include "game/interface/input/ControlPromptIcon.h"

#include <gtest/gtest.h>

#include "engine/sprites/PngImage.h"
#include "engine/sprites/Sprite.h"
#include "engine/sprites/SpriteCollection.h"

#include "engine/core/Runtime.h"

namespace {

using Family = ControlPromptDisplayHelpers::ControllerMapSpriteType;
using Button = ControlPromptIcon::ControllerSpriteButton;

// One pair of button and family, with the sprite name expected for it.
struct PromptCase {
    Button button;
    Family family;
    const char* sprite;
};

// Needs no runtime, since GetSpriteName is static.
class PromptNameTest : public ::testing::TestWithParam<PromptCase> {};

TEST_P(PromptNameTest, PlatformIsReplacedByTheFamily) {
    EXPECT_EQ(ControlPromptIcon::GetSpriteName(GetParam().button, GetParam().family), GetParam().sprite);
}

// Covers all four families, mouse names that ignore the family, and the last value of the enum,
// which would show a names table that has slipped out of step.
INSTANTIATE_TEST_SUITE_P(
    Families, PromptNameTest,
    ::testing::Values(PromptCase{Button::PLATFORM_ButtonConfirm, Family::XBOX, "XBOX_ButtonConfirm"},
                      PromptCase{Button::PLATFORM_ButtonConfirm, Family::STEAM, "STEAM_ButtonConfirm"},
                      PromptCase{Button::PLATFORM_DPad_LeftRight, Family::PS4, "PS4_DPad_LeftRight"},
                      PromptCase{Button::PLATFORM_StickR_Click, Family::SWITCH, "SWITCH_StickR_Click"},
                      PromptCase{Button::PLATFORM_BumperL, Family::PS4, "PS4_BumperL"},
                      PromptCase{Button::MOUSE_MouseWheelScroll, Family::PS4, "MOUSE_MouseWheelScroll"},
                      PromptCase{Button::MOUSE_ClickLeft, Family::XBOX, "MOUSE_ClickLeft"}));

class PromptFamilyTest : public ::testing::Test {
protected:
    void SetUp() override { ControlPromptDisplayHelpers::SetLastControllerType(Family::STEAM); }
    void TearDown() override { ControlPromptDisplayHelpers::SetLastControllerType(Family::STEAM); }
    engine::Runtime runtime;
};

TEST_F(PromptFamilyTest, TheChangeEventFiresOnlyOnAChange) {
    int changes = 0;
    const auto id = ControlPromptDisplayHelpers::OnControllerTypeChange.Subscribe([&] { ++changes; });
    // The fixture has already set STEAM, so this is no change.
    ControlPromptDisplayHelpers::SetLastControllerType(Family::STEAM);
    EXPECT_EQ(changes, 0);
    ControlPromptDisplayHelpers::SetLastControllerType(Family::PS4);
    // Equals the family just stored, so the two calls raise one event.
    ControlPromptDisplayHelpers::SetLastControllerType(Family::PS4);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(ControlPromptDisplayHelpers::GetMapSpriteType(), Family::PS4);
    // The callback refers to a local counter, and TearDown's return to STEAM raises the event once
    // more after that counter is gone.
    ControlPromptDisplayHelpers::OnControllerTypeChange.Unsubscribe(id);
}

TEST_F(PromptFamilyTest, AnIconFollowsTheFamilyUntilItIsDestroyed) {
    engine::GameObject* o = runtime.CreateGameObject("Prompt");
    auto* icon = o->AddComponent<ControlPromptIcon>();
    // Awake has already worked out the name from the default button, with no sprite set.
    EXPECT_EQ(icon->GetShownSpriteName(), "STEAM_ButtonConfirm");
    icon->SetIcon(Button::PLATFORM_TriggerR);
    EXPECT_EQ(icon->GetShownSpriteName(), "STEAM_TriggerR");
    ControlPromptDisplayHelpers::SetLastControllerType(Family::XBOX);
    EXPECT_EQ(icon->GetShownSpriteName(), "XBOX_TriggerR");
    // Compared with the count before, not with zero, as the event is shared by the whole process.
    const size_t subscribers = ControlPromptDisplayHelpers::OnControllerTypeChange.Count();
    runtime.DestroyImmediate(o);
    EXPECT_EQ(ControlPromptDisplayHelpers::OnControllerTypeChange.Count(), subscribers - 1);
    ControlPromptDisplayHelpers::SetLastControllerType(Family::PS4);  // nothing left to call
}

// The icon's sprite shows the picture of the current family.
TEST_F(PromptFamilyTest, TheSpriteShowsThePictureOfTheCurrentFamily) {
    // Local, so it is gone before the fixture's runtime; the object that draws from it must
    // therefore be destroyed within the test.
    engine::SpriteCollection collection;
    std::vector<engine::SpriteCollection::SpriteDefinition> sprites;
    std::vector<engine::PngImage> images;
    // SWITCH_ButtonBack is not among them, which the check for a missing picture below relies on.
    for (const char* name : {"STEAM_ButtonBack", "XBOX_ButtonBack", "PS4_ButtonBack", "MOUSE_ClickLeft"}) {
        engine::SpriteCollection::SpriteDefinition d;
        d.m_name = name;
        sprites.push_back(d);
        // 4 by 4 pixels of 4 bytes each, all 255; the test compares names, not pictures.
        images.push_back(engine::PngImage::FromPixels(4, 4, std::vector<uint8_t>(4 * 4 * 4, 255)));
    }
    collection.Build(sprites, images);
    engine::GameObject* o = runtime.CreateGameObject("Prompt");
    auto* sprite = o->AddComponent<engine::Sprite>();
    // Gives the sprite its collection, as the icon later passes a name alone.
    sprite->SetSprite(&collection, "MOUSE_ClickLeft");
    auto* icon = o->AddComponent<ControlPromptIcon>();
    // The icon has no sprite yet, so this sets the name only and the next call puts it on the
    // sprite.
    icon->SetIcon(Button::PLATFORM_ButtonBack);
    icon->SetControllerSprite(sprite);
    EXPECT_EQ(sprite->GetSpriteName(), "STEAM_ButtonBack");
    ControlPromptDisplayHelpers::SetLastControllerType(Family::XBOX);
    EXPECT_EQ(sprite->GetSpriteName(), "XBOX_ButtonBack");
    // The icon now asks for SWITCH_ButtonBack, which the collection lacks.
    ControlPromptDisplayHelpers::SetLastControllerType(Family::SWITCH);
    EXPECT_EQ(sprite->GetSpriteName(), "XBOX_ButtonBack") << "a missing picture keeps the last one";
    // After the missing name, one that the collection holds is shown again.
    icon->SetIcon(Button::MOUSE_ClickLeft);
    EXPECT_EQ(sprite->GetSpriteName(), "MOUSE_ClickLeft");
    runtime.DestroyImmediate(o);  // before the collection it draws from
}

}  // namespace
