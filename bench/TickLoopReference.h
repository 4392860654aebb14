// The plain loop a tick set pass is measured against, and the member it ticks, kept in their own
// translation units so that neither side can be devirtualised or inlined differently.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/core/UpdateList.h"

namespace bench {

void PlainTickLoop(const std::vector<UpdateList::ManualUpdateable*>& members);
std::unique_ptr<UpdateList::ManualUpdateable> MakeCountingMember();

}  // namespace bench
