/*
 * Runs the colour choice against a text setter that records what it receives. The fixture uses
 * thresholds 0.3 and 0.7, giving three bands: low, mid and high.
 */
#include "game/interface/widgets/ValueToTextColour.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "game/interface/localisation/TextSetter.h"

namespace {

// Keeps the last colour and counts the calls, so a test can tell a skipped call from one that sets
// the same colour again.
class CountingText : public TextSetter {
public:
    void SetText(ProcessedStringPtr) override {}
    void SetColor(const engine::Color& c) override {
        color = c;
        ++sets;
    }
    engine::Color color;
    int sets = 0;
};

const engine::Color kLow{1, 0, 0, 1}, kMid{1, 1, 0, 1}, kHigh{0, 1, 0, 1};

class ValueToTextColourTest : public ::testing::Test {
protected:
    ValueToTextColourTest() {
        engine::GameObject* o = runtime.CreateGameObject("Readout");
        text = o->AddComponent<CountingText>();
        colour = o->AddComponent<ValueToTextColour>();
        colour->SetUp(text, {{0.3f, kLow}, {0.7f, kMid}}, kHigh);
    }
    engine::Runtime runtime;
    CountingText* text = nullptr;
    ValueToTextColour* colour = nullptr;
};

TEST_F(ValueToTextColourTest, TakesTheFirstSettingWhoseThresholdIsAboveTheValue) {
    struct Case {
        float value;
        engine::Color expected;
    };
    // Each threshold is tested with its exact value, which belongs to the band above it: 0.3 is
    // mid and 0.7 is high. Values far outside both ends still get a colour.
    for (const Case c : {Case{-5.0f, kLow}, Case{0.2f, kLow}, Case{0.3f, kMid}, Case{0.5f, kMid}, Case{0.69f, kMid},
                         Case{0.7f, kHigh}, Case{12.0f, kHigh}}) {
        colour->SetColor(c.value);
        EXPECT_EQ(text->color, c.expected) << "value " << c.value;
    }
}

TEST_F(ValueToTextColourTest, TheSameValueTwiceSetsTheColourOnce) {
    colour->SetColor(0.5f);
    colour->SetColor(0.5f);
    EXPECT_EQ(text->sets, 1);
    // The skip compares values, not colours: 0.5 and 0.55 are both mid, yet the count rises to 2.
    colour->SetColor(0.55f);  // another value of the same colour still sets it
    EXPECT_EQ(text->sets, 2);
}

TEST_F(ValueToTextColourTest, TheFirstValueAppliesWhateverItIs) {
    // Without the separate set flag, 0 would equal the initial last value and the text would never
    // receive its colour.
    colour->SetColor(0.0f);  // the initial remembered value, but nothing was set yet
    EXPECT_EQ(text->sets, 1);
    EXPECT_EQ(text->color, kLow);
}

}  // namespace
