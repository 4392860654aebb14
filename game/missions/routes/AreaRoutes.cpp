#include "game/missions/routes/AreaRoutes.h"

#include <algorithm>
#include <climits>
#include <deque>

#include "game/missions/areas/AreaData.h"

namespace AreaRoutes {

namespace {

bool Contains(const std::vector<AreaData*>& list, const AreaData* area) {
    return std::find(list.begin(), list.end(), area) != list.end();
}

void RecursePaths(const std::vector<AreaData*>& allAreas, AreaData* end, std::vector<Route>& allPaths, Route& path) {
    for (AreaData* next : path.back()->GetPaths()) {
        if (!next || !Contains(allAreas, next) || Contains(path, next)) continue;
        path.push_back(next);
        if (next == end)
            allPaths.push_back(path);
        else
            RecursePaths(allAreas, end, allPaths, path);
        path.pop_back();
    }
}

int RouteDanger(const Route& route, const DangerOf& danger) {
    int sum = 0;
    for (size_t i = 1; i < route.size(); ++i) sum += danger ? danger(route[i]) : 0;
    return sum;
}

AreaData* Second(const Route& route) { return route.size() > 1 ? route[1] : (route.empty() ? nullptr : route[0]); }

}  // namespace

std::vector<Route> GetAllRoutesToArea(AreaData* start, AreaData* end, const std::vector<AreaData*>& allAreas) {
    std::vector<Route> routes;
    if (!start || !end) return routes;
    Route path{start};
    RecursePaths(allAreas, end, routes, path);
    return routes;
}

Route GetFastestRouteFull(const std::vector<Route>& routes, int& length) {
    const Route* best = nullptr;
    for (const Route& r : routes)
        if (!best || r.size() < best->size()) best = &r;
    length = best && !best->empty() ? static_cast<int>(best->size()) - 1 : 0;
    return best ? *best : Route{};
}

Route GetSafestRouteFull(const std::vector<Route>& routes, int& length, const DangerOf& danger) {
    const Route* best = nullptr;
    int bestDanger = INT_MAX;
    for (const Route& r : routes) {
        const int d = RouteDanger(r, danger);
        if (!best || d < bestDanger || (d == bestDanger && r.size() < best->size())) {
            best = &r;
            bestDanger = d;
        }
    }
    length = best && !best->empty() ? static_cast<int>(best->size()) - 1 : 0;
    return best ? *best : Route{};
}

AreaData* GetFastestRoute(const std::vector<Route>& routes, int& length) {
    return Second(GetFastestRouteFull(routes, length));
}

AreaData* GetSafestRoute(const std::vector<Route>& routes, int& length, const DangerOf& danger) {
    return Second(GetSafestRouteFull(routes, length, danger));
}

std::unordered_map<const AreaData*, int> FillJumpDistances(const AreaData* start) {
    // The fewest jumps over every simple path is the breadth-first distance.
    std::unordered_map<const AreaData*, int> distances;
    if (!start) return distances;
    std::deque<const AreaData*> queue{start};
    distances[start] = 0;
    while (!queue.empty()) {
        const AreaData* here = queue.front();
        queue.pop_front();
        const int d = distances[here];
        for (const AreaData* next : here->GetPaths()) {
            if (!next || distances.count(next)) continue;
            distances[next] = d + 1;
            queue.push_back(next);
        }
    }
    return distances;
}

namespace {

// One depth-first walk over the simple paths from the start through the target areas; the order
// of routes reaching any one target is the order listing that target's routes would give.
struct RouteWalk {
    const std::vector<AreaData*>& areas;
    std::unordered_map<const AreaData*, int> index;
    std::vector<int> danger;
    std::vector<char> onPath;
    struct Best {
        bool found = false;
        int fastLength = 0;
        AreaData* fastNext = nullptr;
        int safeLength = 0;
        int safeDanger = 0;
        AreaData* safeNext = nullptr;
    };
    std::vector<Best> best;

    void Walk(const AreaData* here, AreaData* first, int length, int pathDanger) {
        for (AreaData* next : here->GetPaths()) {
            auto it = index.find(next);
            if (it == index.end() || onPath[it->second]) continue;
            const int i = it->second;
            AreaData* firstStep = first ? first : next;
            const int newLength = length + 1;
            const int newDanger = pathDanger + danger[i];
            Best& b = best[i];
            if (!b.found) {
                b = {true, newLength, firstStep, newLength, newDanger, firstStep};
            } else {
                if (newLength < b.fastLength) {
                    b.fastLength = newLength;
                    b.fastNext = firstStep;
                }
                if (newDanger < b.safeDanger || (newDanger == b.safeDanger && newLength < b.safeLength)) {
                    b.safeLength = newLength;
                    b.safeDanger = newDanger;
                    b.safeNext = firstStep;
                }
            }
            onPath[i] = 1;
            Walk(next, firstStep, newLength, newDanger);
            onPath[i] = 0;
        }
    }
};

}  // namespace

RouteTables FillRouteTables(AreaData* start, const std::vector<AreaData*>& targets, const DangerOf& danger) {
    RouteTables tables;
    if (!start) return tables;
    RouteWalk walk{targets, {}, {}, {}, {}};
    for (AreaData* area : targets) {
        if (!area || walk.index.count(area)) continue;
        walk.index[area] = static_cast<int>(walk.danger.size());
        walk.danger.push_back(danger ? danger(area) : 0);
    }
    walk.onPath.assign(walk.danger.size(), 0);
    walk.best.assign(walk.danger.size(), {});
    // The start is on the path already, so no route comes back through it.
    auto self = walk.index.find(start);
    if (self != walk.index.end()) walk.onPath[self->second] = 1;
    walk.Walk(start, nullptr, 0, 0);
    for (AreaData* area : targets) {
        if (!area || area == start || area->IsDisconnectedArea()) continue;
        const RouteWalk::Best& b = walk.best[walk.index[area]];
        if (!b.found) continue;
        tables.m_fastest[area] = {b.fastNext, b.fastLength};
        tables.m_safest[area] = {b.safeNext, b.safeLength};
    }
    return tables;
}

}  // namespace AreaRoutes
