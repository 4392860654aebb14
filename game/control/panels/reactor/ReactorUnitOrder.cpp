/*
 * Sorts unit lists in place by a tuple of flags worked out for each unit. Because false orders
 * before true, a negated flag puts the units that have it first, and a later flag decides only
 * between units equal in the earlier ones.
 */
#include "game/control/panels/reactor/ReactorUnitOrder.h"

#include <algorithm>
#include <tuple>

namespace ReactorUnitOrder {

void SortSystemUnits(std::vector<ShipReactorPowerUnit*>& units) {
    const auto key = [](const ShipReactorPowerUnit* u) {
        return std::make_tuple(!u->IsCurrentlyActive(), !u->IsAdditionalBoostUnit());
    };
    std::stable_sort(units.begin(), units.end(),
                     [&](const ShipReactorPowerUnit* a, const ShipReactorPowerUnit* b) { return key(a) < key(b); });
}

void SortReactorUnits(std::vector<std::unique_ptr<ShipReactorPowerUnit>>& units) {
    const auto key = [](const ShipReactorPowerUnit& u) {
        // The active flag is not negated here, unlike in SortSystemUnits, so inactive units lead.
        // A free active boost unit has the key (true, false, false) and comes before a free active
        // plain one at (true, false, true).
        return std::make_tuple(u.IsCurrentlyActive(), u.IsRegisteredToSystem(), !u.IsAdditionalBoostUnit());
    };
    std::stable_sort(units.begin(), units.end(),
                     [&](const std::unique_ptr<ShipReactorPowerUnit>& a,
                         const std::unique_ptr<ShipReactorPowerUnit>& b) { return key(*a) < key(*b); });
}

}  // namespace ReactorUnitOrder
