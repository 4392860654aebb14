// Small questions several mission events ask: how many enemy-team targets there are, and the
// scaled frame time.
#pragma once

#include <cstddef>

namespace MissionEventConditionHelpers {
size_t EnemyCount();
float DeltaTime();
}  // namespace MissionEventConditionHelpers
