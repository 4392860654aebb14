/*
 * Undoes what was set on the simulated device by calling each owner's own reset; the state itself
 * lives in those classes.
 */
#include "engine/platform/DeviceState.h"

#include <optional>

#include "engine/platform/DeviceLocale.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"

namespace engine {

void DeviceState::ResetToDefaults() {
    Screen::ResetToHeadless();
    DeviceLocale::SetLocaleOverride(std::nullopt);
    DeviceInfo::SetIdentityOverride(std::nullopt);
}

}  // namespace engine
