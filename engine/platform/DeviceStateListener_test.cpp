// Linked into every test program: after each test the simulated device is put back as a fresh
// start has it, whatever the test changed.
#include <gtest/gtest.h>

#include "engine/platform/DeviceState.h"

namespace {

class DeviceStateListener final : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { engine::DeviceState::ResetToDefaults(); }
};

const bool kListening = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new DeviceStateListener);
    return true;
}();

}  // namespace
