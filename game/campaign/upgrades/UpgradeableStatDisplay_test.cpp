/*
 * Checks both stat displays against real bars and sprites in a small scene, with text setters that
 * record what they are given. Each test builds a DisplayWorld, calls the display and then reads
 * the recorded texts and colours and the bars' values.
 */
#include "game/campaign/upgrades/UpgradeableStatDisplay.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/sprites/Sprite.h"
#include "engine/text/Utf16.h"
#include "game/campaign/upgrades/UpgradeableStatDisplaySmall.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/ScalingProgressBar.h"

namespace {

// Stands in for the text setter and keeps the last text and colour, so a test can compare plain
// strings.
class ShownText : public TextSetter {
public:
    void SetText(ProcessedStringPtr text) override { shown = text ? engine::Utf16::ToUtf8(text->GetString()) : ""; }
    void SetColor(const engine::Color& c) override { colour = c; }
    // Differs from an empty string, so a text that was set to nothing can be told from one that
    // was not set.
    std::string shown = "unset";
    engine::Color colour = engine::Color::Clear;
};

const engine::Color c_better = engine::Color::Green;
const engine::Color c_worse = engine::Color::Red;
// Not the small display's default, which is white, so the test for equal values also shows that
// SetColours took effect.
const engine::Color c_same = engine::Color::Grey;

// Holds one display of each kind on the same object, with their parts on objects of their own. The
// raw pointers refer to components created through the runtime member, so they are for use while
// the world exists.
struct DisplayWorld {
    DisplayWorld() {
        engine::Scene* scene = runtime.CreateScene("Test");
        engine::GameObject* root = runtime.CreateGameObject("Stat", scene);
        display = root->AddComponent<UpgradeableStatDisplay>();
        auto bar = [&](const char* name) {
            return runtime.CreateGameObject(name, scene)->AddComponent<ScalingProgressBar>();
        };
        value = runtime.CreateGameObject("Value", scene)->AddComponent<ShownText>();
        change = runtime.CreateGameObject("Change", scene)->AddComponent<ShownText>();
        main = bar("Main");
        better = bar("Better");
        worse = bar("Worse");
        display->SetParts(value, change, main, better, worse);
        display->SetColours(c_better, c_worse);
        small = root->AddComponent<UpgradeableStatDisplaySmall>();
        smallText = runtime.CreateGameObject("SmallText", scene)->AddComponent<ShownText>();
        tint = runtime.CreateGameObject("Tint", scene)->AddComponent<engine::Sprite>();
        // The icon is null because no test here sets a sprite name.
        small->SetParts(smallText, nullptr, {tint});
        small->SetColours(c_better, c_worse, c_same);
    }

    engine::Runtime runtime;
    UpgradeableStatDisplay* display = nullptr;
    ShownText *value = nullptr, *change = nullptr, *smallText = nullptr;
    ScalingProgressBar *main = nullptr, *better = nullptr, *worse = nullptr;
    UpgradeableStatDisplaySmall* small = nullptr;
    engine::Sprite* tint = nullptr;
};

TEST(UpgradeableStatDisplay, BarsAndChangeTextShowTheGainOrTheLoss) {
    struct Case {
        float min, max;
        int value, comparison;
        float main, better, worse;
        const char* changeText;
        bool betterColour;
    };
    // In the range 100 to 200, 150 is 0.5 and 125 is 0.25, so main gets 0.25 and worse 0.5. Going
    // from 50 to 150 in 0 to 100 clamps the better bar to 1 while the text still says +100. Equal
    // ends leave the bars empty but not the text.
    for (const Case& c :
         {Case{0, 100, 30, 50, 0.3f, 0.5f, 0.0f, "+20", true}, Case{0, 100, 50, 30, 0.3f, 0.0f, 0.5f, "-20", false},
          Case{0, 100, 40, 40, 0.4f, 0.0f, 0.4f, "", false}, Case{0, 100, 50, 150, 0.5f, 1.0f, 0.0f, "+100", true},
          Case{0, 100, -20, 10, 0.0f, 0.1f, 0.0f, "+30", true}, Case{50, 50, 30, 70, 0.0f, 0.0f, 0.0f, "+40", true},
          Case{100, 200, 150, 125, 0.25f, 0.0f, 0.5f, "-25", false}}) {
        // A new world for each case keeps bars and colours of the case before from hiding a
        // missing update.
        DisplayWorld w;
        w.display->SetMinMax(c.min, c.max);
        w.display->SetStat(c.value, c.comparison);
        const std::string what = std::to_string(c.value) + " to " + std::to_string(c.comparison);
        EXPECT_FLOAT_EQ(w.main->GetCurrentValue(), c.main) << what;
        EXPECT_FLOAT_EQ(w.better->GetCurrentValue(), c.better) << what;
        EXPECT_FLOAT_EQ(w.worse->GetCurrentValue(), c.worse) << what;
        EXPECT_EQ(w.value->shown, std::to_string(c.value)) << what;
        EXPECT_EQ(w.change->shown, c.changeText) << what;
        // With no change text the display does not set a colour, so there is none to compare.
        if (*c.changeText) {
            EXPECT_EQ(w.change->colour, c.betterColour ? c_better : c_worse) << what;
        }
    }
}

TEST(UpgradeableStatDisplay, OneValueFillsOnlyTheMainBar) {
    DisplayWorld w;
    w.display->SetMinMax(0, 100);
    // Fills the better bar to 0.5 and the change text with +20, which the one-value call after it
    // has to clear.
    w.display->SetStat(30, 50);
    w.display->SetStat(120);
    EXPECT_FLOAT_EQ(w.main->GetCurrentValue(), 1.0f) << "beyond the range fills the bar";
    EXPECT_FLOAT_EQ(w.better->GetCurrentValue(), 0.0f);
    EXPECT_FLOAT_EQ(w.worse->GetCurrentValue(), 0.0f);
    EXPECT_EQ(w.value->shown, "120");
    EXPECT_EQ(w.change->shown, "");
    // The lowest int is written as a subtraction because 2147483648 alone does not fit an int. The
    // difference is 4294967295, beyond 32 signed bits.
    EXPECT_EQ(UpgradeableStatDisplay::ChangeText(-2147483647 - 1, 2147483647), "+4294967295") << "no overflow";
}

TEST(UpgradeableStatDisplaySmall, TheVerdictColourTintsTheTextAndTheSprites) {
    struct Case {
        int value, comparison;
        engine::Color colour;
    };
    // One above and one below the same number, so the smallest difference already decides the
    // colour.
    for (const Case& c : {Case{40, 40, c_same}, Case{41, 40, c_better}, Case{39, 40, c_worse}}) {
        DisplayWorld w;
        w.small->SetDisplayStat(c.value, c.comparison);
        EXPECT_EQ(w.smallText->shown, std::to_string(c.value));
        EXPECT_EQ(w.smallText->colour, c.colour) << c.value;
        EXPECT_EQ(w.tint->GetColor(), c.colour) << c.value;
    }
}

}  // namespace
