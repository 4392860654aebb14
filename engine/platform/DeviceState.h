// The simulated device's process-wide state (screen size, orientation and safe area, locale and
// identity overrides) put back as a fresh headless start has it. The test suites do this after
// every test (DeviceStateListener_test.cpp), so no test sees what an earlier one set.
#pragma once

namespace engine {

class DeviceState {
public:
    static void ResetToDefaults();
};

}  // namespace engine
