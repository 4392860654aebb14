/*
 * Changes the screen, locale and identity, resets them together and checks that the starting
 * values are back.
 */
#include "engine/platform/DeviceState.h"

#include <gtest/gtest.h>

#include "engine/platform/DeviceLocale.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"

namespace {

// What a test may change of the simulated device is back as a fresh start has it.
TEST(DeviceStateTest, ResetPutsTheScreenLocaleAndIdentityBack) {
    // Culture and model depend on the machine running the test, so they are recorded before the
    // changes; the screen has fixed defaults to compare with.
    const std::string culture = engine::DeviceLocale::GetCultureName();
    const std::string model = engine::DeviceInfo::GetDeviceModel();
    engine::Screen::SetDeviceSize(800, 1280);
    engine::Screen::SetDeviceDpi(320.0f);
    engine::DeviceLocale::SetLocaleOverride("ja_JP.UTF-8");
    engine::DeviceInfo::SetIdentityOverride(engine::DeviceInfo::Identity{"id", "Tablet 9", "Desk"});
    // Proves that the override took effect, since otherwise the comparison after the reset would
    // pass without testing anything.
    ASSERT_EQ(engine::DeviceInfo::GetDeviceModel(), "Tablet 9");

    engine::DeviceState::ResetToDefaults();
    EXPECT_EQ(engine::Screen::GetSize(),
              engine::Vector2Int(engine::Screen::kHeadlessWidth, engine::Screen::kHeadlessHeight));
    EXPECT_FLOAT_EQ(engine::Screen::GetDpi(), engine::Screen::kDefaultDpi);
    EXPECT_EQ(engine::DeviceLocale::GetCultureName(), culture);
    EXPECT_EQ(engine::DeviceInfo::GetDeviceModel(), model);
}

}  // namespace
