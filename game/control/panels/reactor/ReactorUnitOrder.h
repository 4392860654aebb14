// The orders the reactor displays put the reactor's and the systems' unit lists in, each frame.
// The allocator's moves walk these lists, so which unit moves depends on them: the sorts are
// stable, and units the rules call equal keep their relative order.
#pragma once

#include <memory>
#include <vector>

#include "game/ship/reactor/ShipReactorPowerUnit.h"

namespace ReactorUnitOrder {
// A system's units: active before inactive; among those, boost units first.
void SortSystemUnits(std::vector<ShipReactorPowerUnit*>& units);
// The reactor's units: inactive first, then free ones, then boost units first.
void SortReactorUnits(std::vector<std::unique_ptr<ShipReactorPowerUnit>>& units);
}  // namespace ReactorUnitOrder
