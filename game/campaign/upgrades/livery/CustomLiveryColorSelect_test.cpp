/*
 * Checks the colour choice at three levels: the ranking as a pure function, the path from picker
 * to canvas and swatches, and the visibility rule for narrow screens. The fixture wires a real
 * editor, picker and selector together, and records what the picker reports so that the number and
 * order of reports can be tested.
 */
#include "game/campaign/upgrades/livery/CustomLiveryColorSelect.h"

#include <gtest/gtest.h>

#include "game/campaign/upgrades/livery/CustomLiveryCanvasState.h"
#include "game/campaign/upgrades/livery/CustomLiveryColorPicker.h"
#include "game/campaign/upgrades/livery/CustomLiveryRecentColour.h"
#include "game/interface/testing/InterfaceTestFixture.h"

namespace {

TEST(CustomLiveryColorSelect, AnImageRanksItsColoursByUseThenTheEightDefaultsInOrder) {
    const std::vector<engine::Color> defaults(std::begin(CustomLiveryColorSelect::c_defaultColors),
                                              std::end(CustomLiveryColorSelect::c_defaultColors));
    // The pixels are red but have zero alpha, so none is counted and the defaults come back alone,
    // in order.
    EXPECT_EQ(CustomLiveryColorSelect::RankedColours(custom_livery::Pixels(64, engine::Color(1, 0, 0, 0))), defaults);

    // 100 dark reds (key (4, 0, 0), not the default red's) and 20 blues (the default blue's key).
    custom_livery::Pixels pixels(100, engine::Color(0.51f, 0, 0, 1));
    // 0.999 rounds to eight eighths, so these pixels raise the count of the default blue instead
    // of adding an entry. That makes nine colours: eight defaults and the dark red.
    pixels.insert(pixels.end(), 20, engine::Color(0, 0, 0.999f, 1));
    const std::vector<engine::Color> ranked = CustomLiveryColorSelect::RankedColours(pixels);
    ASSERT_EQ(ranked.size(), 9u);
    EXPECT_EQ(ranked[0], engine::Color(0.51f, 0, 0, 1));
    EXPECT_EQ(ranked[1], engine::Color(0, 0, 1, 1));  // the default's exact colour
    // Index 3, the blue, is missing because its 20 uses moved it up to second place; the others
    // are tied at 0.
    const std::vector<engine::Color> rest = {defaults[0], defaults[1], defaults[2], defaults[4],
                                             defaults[5], defaults[6], defaults[7]};
    EXPECT_EQ(std::vector<engine::Color>(ranked.begin() + 2, ranked.end()), rest);
}

// An editor, a picker without sliders and eight swatches.
class CustomLiveryColours : public interface_test::InterfaceFixture {
protected:
    void SetUp() override {
        engine::GameObject* popup = runtime.CreateGameObject("Editor");
        editor = popup->AddComponent<CustomLiveryCanvasState>();
        picker = runtime.CreateGameObject("Picker", nullptr, popup)->AddComponent<CustomLiveryColorPicker>();
        picker->OnColorChange.Subscribe([this](engine::Color c) { reported.push_back(c); });
        engine::GameObject* selectObject = runtime.CreateGameObject("Select", nullptr, popup);
        // Kept inactive while its handles are filled in, because Awake reads them to subscribe to
        // the picker and to set up the swatches.
        selectObject->SetActive(false);
        select = selectObject->AddComponent<CustomLiveryColorSelect>();
        select->m_canvasState = editor;
        select->m_colorPicker = picker;
        for (int i = 0; i < 8; ++i)
            select->m_recentColours.emplace_back(
                runtime.CreateGameObject("Swatch", nullptr, popup)->AddComponent<CustomLiveryRecentColour>());
        selectObject->SetActive(true);
        editor->m_colorSelect = select;
    }
    // Reads the swatches' own marks, which works here although they have no scene object to show
    // or hide.
    std::vector<bool> Shown() const {
        std::vector<bool> shown;
        for (const auto& swatch : select->GetRecentColourHandlers()) shown.push_back(swatch->IsShown());
        return shown;
    }
    CustomLiveryCanvasState* editor = nullptr;
    CustomLiveryColorPicker* picker = nullptr;
    CustomLiveryColorSelect* select = nullptr;
    std::vector<engine::Color> reported;
};

TEST_F(CustomLiveryColours, APickedColourStaysOpaqueAfterThreeReportsAndBecomesThePaintingColour) {
    // Drops anything reported before the call under test, so the count below belongs to FromColor
    // alone.
    reported.clear();
    // The half alpha is there to be discarded; the channels differ so that a report made midway
    // would not pass for the last one.
    picker->FromColor(engine::Color(0, 0.5f, 1, 0.5f));
    ASSERT_EQ(reported.size(), 3u);
    EXPECT_FLOAT_EQ(reported.back().a, 1.0f);
    EXPECT_NEAR(reported.back().g, 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(picker->GetColor().a, 1.0f);
    EXPECT_EQ(editor->GetSelectedColor(), reported.back());
}

TEST_F(CustomLiveryColours, APaintedMixEntersTheFrontOnceAndAClickedSwatchAddsNothing) {
    picker->SetHue(0.5f);
    // Both moves are needed: the picker starts at saturation 0, where a new hue still gives white.
    picker->SetSaturation(1.0f);
    const engine::Color mixed = picker->GetColor();
    ASSERT_NE(mixed, engine::Color::White);
    select->SaveCurrentColour();
    EXPECT_EQ(select->GetRecentColourHandlers()[0]->GetColour(), mixed);
    EXPECT_TRUE(select->GetRecentColourHandlers()[0]->IsShown());
    // The swatches all start white, so the shift leaves white in slot 1; a second insertion would
    // put the mixed colour there.
    EXPECT_EQ(select->GetRecentColourHandlers()[1]->GetColour(), engine::Color::White);
    select->SaveCurrentColour();  // nothing mixed since
    // The click makes the picker report, which marks the colour as changed. The next save
    // therefore gets past its first check and is stopped by the comparison with the swatches.
    select->HandleRecentColor(0);
    select->SaveCurrentColour();  // the swatch's own opaque colour: already there
    EXPECT_EQ(select->GetRecentColourHandlers()[1]->GetColour(), engine::Color::White);
    EXPECT_EQ(editor->GetSelectedColor(), mixed);
}

TEST_F(CustomLiveryColours, AFourByThreeScreenHidesTheLastFourSwatchesAndSixteenByNineShowsThemAll) {
    // 4:3 is about 1.33, below the 1.6 limit, so slots from 8 - 4 = 4 onwards hide; 1.78 is above
    // it.
    select->FollowAspectRatio(4.0f / 3.0f);
    EXPECT_EQ(Shown(), std::vector<bool>({true, true, true, true, false, false, false, false}));
    select->FollowAspectRatio(1.78f);
    EXPECT_EQ(Shown(), std::vector<bool>(8, true));
}

}  // namespace
