/*
 * Enables the adjuster on screens of several shapes and checks both the tablet test and the field
 * of view that the camera ends up with. The cases cover the inside of the tablet range, its 16:10
 * limit, wider screens and a square one below 4:3.
 */
#include "game/interface/layout/TabletInteriorCameraAdjuster.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"

namespace {

// Three different values, so the result tells which rule produced it; the component's own defaults
// are all 60 and could not.
constexpr float kDefault = 50.0f;
constexpr float k43 = 70.0f;
constexpr float k1610 = 60.0f;

struct ScreenCase {
    const char* name;
    int width, height;
    bool tablet;
    float expectedFieldOfView;
};

class TabletInteriorCameraAdjusterTest : public ::testing::TestWithParam<ScreenCase> {
protected:
    engine::Runtime runtime;
};

TEST_P(TabletInteriorCameraAdjusterTest, TabletsInterpolateBetweenTheirTwoValuesAndWiderScreensKeepTheScenes) {
    const ScreenCase& c = GetParam();
    engine::Screen::SetDeviceSize(c.width, c.height);
    engine::GameObject* o = runtime.CreateGameObject("InteriorCamera");
    // Inactive until both components are set up, because activation runs Awake, which reads the
    // camera's 50, and then OnEnable, which needs the two tablet values.
    o->SetActive(false);
    auto* camera = o->AddComponent<engine::Camera>();
    camera->SetFieldOfView(kDefault);
    o->AddComponent<TabletInteriorCameraAdjuster>()->SetFieldsOfView(k43, k1610);
    o->SetActive(true);
    EXPECT_EQ(TabletInteriorCameraAdjuster::IsProbablyTablet(), c.tablet);
    // The tolerance allows for float arithmetic and for expected values rounded to four decimals,
    // as in 70 - 0.0123 * 10 = 69.877.
    EXPECT_NEAR(camera->GetFieldOfView(), c.expectedFieldOfView, 1e-3);
}

// 2048 x 1536 is 1.3333: t = 0.0033 / 0.27 = 0.0123 of the way from the 4:3 value to the 16:10 one.
INSTANTIATE_TEST_SUITE_P(Screens, TabletInteriorCameraAdjusterTest,
                         ::testing::Values(ScreenCase{"Tablet2048x1536", 2048, 1536, true, 69.8765f},
                                           ScreenCase{"Tablet1920x1200", 1920, 1200, true, k1610},
                                           ScreenCase{"Phone1920x1080", 1920, 1080, false, kDefault},
                                           ScreenCase{"Phone2436x1125", 2436, 1125, false, kDefault},
                                           ScreenCase{"Square1000x1000", 1000, 1000, true, k43}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
