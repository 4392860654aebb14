#include "game/control/ContextControl.h"

#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(ContextControl);

namespace {
const MissionInputState* FindHub() { return ContextControl::InstanceDontFetch(); }
const bool s_finderInstalled = (MissionInputState::SetFinder(&FindHub), true);
}  // namespace
