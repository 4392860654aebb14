/*
 * Checks that the screen's shape selects one view with its reference resolution, that a turned
 * screen is followed on the next frame, and that a missing portrait view is reported once. The
 * fixture builds a switcher above named child views, and Shown reads back which of them are
 * active. Screen sizes are set before the switcher wakes, because it makes its first choice then.
 * A separate test at the end covers the component that shows or hides a status bar.
 */
#include "game/interface/layout/OrientationSwitcher.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/platform/Screen.h"
#include "game/interface/widgets/StatusBarEnableDisable.h"

namespace {

// One screen size and the result expected for it. The reference height is enough to tell the two
// resolutions apart, 1080 for landscape and 1980 for portrait.
struct ShapeCase {
    const char* name;
    int width, height;
    bool withTabletViews;
    const char* shown;  // the one view left active
    float referenceHeight;
};

class OrientationSwitcherTest : public ::testing::TestWithParam<ShapeCase> {
protected:
    // The switcher with its views as children, found by name when it wakes.
    OrientationSwitcher* Make(bool tabletViews, bool portraitView = true) {
        root = runtime.CreateGameObject("Screen");
        // Kept inactive while the children and the switcher are added, so that Awake runs at the
        // SetActive(true) below, when the views can already be found by name.
        root->SetActive(false);
        for (const char* view : {"Landscape", "Portrait", "LandscapeTablet", "PortraitTablet"}) {
            const std::string name = view;
            if (!tabletViews && name.find("Tablet") != std::string::npos) continue;
            if (!portraitView && name == "Portrait") continue;
            runtime.CreateGameObject(name, nullptr, root);
        }
        auto* switcher = root->AddComponent<OrientationSwitcher>();
        root->SetActive(true);
        return switcher;
    }
    // Joins the names of all active views with commas, so two views left on together give a string
    // such as "Landscape,Portrait" and fail a comparison with a single name.
    std::string Shown() const {
        std::string out;
        for (const char* view : {"Landscape", "Portrait", "LandscapeTablet", "PortraitTablet"})
            if (const engine::Transform* t = root->GetTransform().Find(view); t && t->GetGameObject().GetActiveSelf())
                out += (out.empty() ? "" : ",") + std::string(view);
        return out;
    }

    // Declared before the runtime, so it is constructed first and destroyed after it.
    engine::LogCapture log;
    engine::Runtime runtime;
    engine::GameObject* root = nullptr;
};

TEST_P(OrientationSwitcherTest, TheScreensShapePicksOneViewAndItsReferenceResolution) {
    const ShapeCase& c = GetParam();
    engine::Screen::SetDeviceSize(c.width, c.height);
    OrientationSwitcher* switcher = Make(c.withTabletViews);
    EXPECT_EQ(Shown(), c.shown);
    EXPECT_EQ(switcher->GetReferenceResolution().y, c.referenceHeight);
    // The match value follows from the orientation, so it is derived from the expected height
    // instead of having its own column: 1080 means 0.2 and 1980 means 0.8.
    EXPECT_FLOAT_EQ(switcher->GetMatchWidthOrHeight(), c.referenceHeight == 1080.0f ? 0.2f : 0.8f);
}

// 1920 x 1440 is 1.33, under the 1.5 cut-off; 1920 x 1080 is 1.78.
INSTANTIATE_TEST_SUITE_P(Shapes, OrientationSwitcherTest,
                         ::testing::Values(ShapeCase{"TabletLandscape", 1920, 1440, true, "LandscapeTablet", 1080.0f},
                                           ShapeCase{"TabletPortrait", 1440, 1920, true, "PortraitTablet", 1980.0f},
                                           ShapeCase{"TabletShapeWithoutTabletViews", 1920, 1440, false, "Landscape",
                                                     1080.0f},
                                           ShapeCase{"WideLandscape", 1920, 1080, true, "Landscape", 1080.0f},
                                           ShapeCase{"TallPortrait", 1080, 1920, true, "Portrait", 1980.0f},
                                           ShapeCase{"SquareIsLandscape", 1000, 1000, false, "Landscape", 1080.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

// A TEST_F on a parameterised fixture has no parameter, so GetParam must not be called here.
TEST_F(OrientationSwitcherTest, TurningTheScreenSwapsTheViewsOnTheNextFrame) {
    engine::Screen::SetDeviceSize(1920, 1080);
    Make(true);
    ASSERT_EQ(Shown(), "Landscape");
    engine::Screen::SetDeviceSize(1080, 1920);
    // The new size is noticed in Update, so the views stay as they were until a frame has run.
    runtime.Step(1.0 / 30);
    EXPECT_EQ(Shown(), "Portrait");
}

TEST_F(OrientationSwitcherTest, WithoutAPortraitViewItSwitchesItselfOffAndSaysSoOnce) {
    engine::Screen::SetDeviceSize(1080, 1920);
    Make(false, false);
    EXPECT_FALSE(root->GetActiveSelf());
    // Waking does not happen a second time, so switching the object back on must not add another
    // error. In the frame that follows, SetOrientation returns at the missing view without
    // logging.
    root->SetActive(true);
    runtime.Step(1.0 / 30);
    int errors = 0;
    for (const engine::LogLine& line : log.GetLines())
        if (line.level == engine::LogLevel::Error &&
            line.message.find("Landscape or Portrait view missing in OrientationSwitcher") != std::string::npos)
            ++errors;
    EXPECT_EQ(errors, 1);
}

TEST(StatusBarEnableDisable, EachEnableShowsOrHidesTheBarAsSet) {
    engine::Runtime runtime;
    engine::GameObject* bar = runtime.CreateGameObject("StatusBar");
    engine::GameObject* screen = runtime.CreateGameObject("Screen");
    // Inactive while the fields are filled in, so the first enable already sees the bar and the
    // flag.
    screen->SetActive(false);
    auto* toggle = screen->AddComponent<StatusBarEnableDisable>();
    toggle->m_statusBar = bar;
    toggle->m_enabled = false;
    screen->SetActive(true);
    EXPECT_FALSE(bar->GetActiveSelf());
    // The flag is applied on enable, so the screen has to go off and on again for the new value to
    // count.
    screen->SetActive(false);
    toggle->m_enabled = true;
    screen->SetActive(true);
    EXPECT_TRUE(bar->GetActiveSelf());
}

}  // namespace
