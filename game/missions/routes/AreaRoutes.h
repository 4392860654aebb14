// Jump distances and routes over the sector graph. A route lists its areas from start to end.
// Ties go to the route found first in a depth-first walk in neighbour order; the safest route is
// the one of least summed danger, then of fewer areas.
#pragma once

#include <functional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class AreaData;

namespace AreaRoutes {

using Route = std::vector<AreaData*>;
// The danger of entering an area (0 when it carries no difficulty information).
using DangerOf = std::function<int(const AreaData*)>;

// Every simple route from start to end whose areas after start all belong to allAreas.
std::vector<Route> GetAllRoutesToArea(AreaData* start, AreaData* end, const std::vector<AreaData*>& allAreas);

// The whole chosen route, empty for no routes; `length` is its jumps (0 for none).
Route GetFastestRouteFull(const std::vector<Route>& routes, int& length);
Route GetSafestRouteFull(const std::vector<Route>& routes, int& length, const DangerOf& danger);
// The chosen route's second area (nullptr for none).
AreaData* GetFastestRoute(const std::vector<Route>& routes, int& length);
AreaData* GetSafestRoute(const std::vector<Route>& routes, int& length, const DangerOf& danger);

// Fewest jumps from `start` to every area it reaches through the whole graph, itself at 0.
std::unordered_map<const AreaData*, int> FillJumpDistances(const AreaData* start);

struct NextStep {
    AreaData* m_next = nullptr;
    int m_length = 0;
};
struct RouteTables {
    std::unordered_map<const AreaData*, NextStep> m_fastest;
    std::unordered_map<const AreaData*, NextStep> m_safest;
};
// The fastest and safest next area from `start` to every area of `targets` it can reach through
// them: one walk over the simple paths, with the same choices as listing every route per target.
RouteTables FillRouteTables(AreaData* start, const std::vector<AreaData*>& targets, const DangerOf& danger);

// The same choices for many starts at once, in flat tables over the targets' indices: what a
// mission's set-up keeps and its per-frame questions read.
class RouteTable {
public:
    // Routes from each of `starts` (disconnected ones left out) through `targets` to every other
    // connected target.
    void Build(const std::vector<AreaData*>& starts, const std::vector<AreaData*>& targets, const DangerOf& danger);
    // nullptr for a pair without a recorded route.
    const NextStep* Fastest(const AreaData* from, const AreaData* to) const { return Find(m_fastest, from, to); }
    const NextStep* Safest(const AreaData* from, const AreaData* to) const { return Find(m_safest, from, to); }
    size_t GetRouteCount() const;

private:
    const NextStep* Find(const std::vector<NextStep>& table, const AreaData* from, const AreaData* to) const;

    std::unordered_map<const AreaData*, int> m_targetIndex;
    std::unordered_map<const AreaData*, int> m_startIndex;
    std::vector<NextStep> m_fastest;  // start index * target count + target index
    std::vector<NextStep> m_safest;
};

}  // namespace AreaRoutes
