/*
 * Finds ways through a graph of areas and picks the shortest and the least dangerous. There are
 * two ways to the same answer: GetAllRoutesToArea lists routes for one pair and the Get...Route
 * functions choose among them, while RouteWalk makes one walk from a start and keeps just the best
 * next step per target. FillRouteTables wraps that walk for a single start, and RouteTable::Build
 * repeats it for many and stores flat tables for later lookups. Both ways must visit neighbours in
 * GetPaths order and replace a best route on strict improvement only, or their choices in a tie
 * would differ.
 */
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

// Extends path in place and needs it to hold at least the start. One vector serves the whole
// recursion as a stack, copied just when the end is reached; a route is not carried on beyond the
// end.
void RecursePaths(const std::vector<AreaData*>& allAreas, AreaData* end, std::vector<Route>& allPaths, Route& path) {
    for (AreaData* next : path.back()->GetPaths()) {
        // Since the path already contains the start, asking for routes from an area to itself
        // finds none.
        if (!next || !Contains(allAreas, next) || Contains(path, next)) continue;
        path.push_back(next);
        if (next == end)
            allPaths.push_back(path);
        else
            RecursePaths(allAreas, end, allPaths, path);
        // Undoes the push before the next neighbour is tried, so each branch sees the same path.
        path.pop_back();
    }
}

int RouteDanger(const Route& route, const DangerOf& danger) {
    int sum = 0;
    // Starts at 1 because the danger is that of entering an area, and the start is not entered:
    // S,P,T with P at 2 and the others at 0 sums to 2. An empty function counts as no danger.
    for (size_t i = 1; i < route.size(); ++i) sum += danger ? danger(route[i]) : 0;
    return sum;
}

// A route of a single area gives that area itself, and an empty one nullptr.
AreaData* Second(const Route& route) { return route.size() > 1 ? route[1] : (route.empty() ? nullptr : route[0]); }

}  // namespace

// The end must be in allAreas to be found; the start need not be.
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
        // With S,Q,R,T found first at danger 1 and then S,P,T also at 1, the second wins on 3
        // areas against 4. A tie in both keeps the earlier route.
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
            // The map doubles as the visited set. The queue hands areas out in order of distance,
            // so the first distance written is the smallest and needs no update.
            if (!next || distances.count(next)) continue;
            distances[next] = d + 1;
            queue.push_back(next);
        }
    }
    return distances;
}

namespace {

// One depth-first walk over the simple paths from a start through the target areas, on the
// targets' indices; the order of routes reaching any one target is the order listing that
// target's routes would give, so the first found still wins every tie.
class RouteWalk {
public:
    RouteWalk(const std::vector<AreaData*>& targets, const DangerOf& danger) {
        for (AreaData* area : targets) {
            // Nulls and repeated areas are dropped, so an index stands for one area and m_areas,
            // m_danger and m_links stay in step. The danger function is asked once per area here,
            // not during the walk.
            if (!area || m_index.count(area)) continue;
            m_index[area] = static_cast<int>(m_areas.size());
            m_areas.push_back(area);
            m_danger.push_back(danger ? danger(area) : 0);
        }
        m_links.resize(m_areas.size());
        // A second pass, because a link can lead to an area further down the list, which has no
        // index until the first loop is done.
        for (size_t i = 0; i < m_areas.size(); ++i) m_links[i] = Links(m_areas[i]);
        m_onPath.assign(m_areas.size(), 0);
    }

    const std::unordered_map<const AreaData*, int>& Index() const { return m_index; }
    const std::vector<AreaData*>& Areas() const { return m_areas; }

    // Fills fastest and safest (one entry per target) from `start`.
    void From(const AreaData* start, NextStep* fastest, NextStep* safest) {
        // Both arrays need an entry per target, and the entries must be empty on entry: Step takes
        // a null m_next to mean not reached yet.
        m_fastest = fastest;
        m_safest = safest;
        m_safeDanger.assign(m_areas.size(), 0);
        auto self = m_index.find(start);
        // A start outside the targets gets -1. It needs no mark then, since the links between
        // targets cannot lead back to it.
        const int selfIndex = self == m_index.end() ? -1 : self->second;
        if (selfIndex >= 0) m_onPath[selfIndex] = 1;  // no route comes back through the start
        const std::vector<int> links = selfIndex >= 0 ? m_links[selfIndex] : Links(start);
        // Each neighbour is its own first step, and that index is passed down unchanged so that
        // any target reached later can record where to go first.
        for (int next : links) Step(next, next, 0, 0);
        if (selfIndex >= 0) {
            m_onPath[selfIndex] = 0;
            m_fastest[selfIndex] = {};
            m_safest[selfIndex] = {};
        }
    }

private:
    std::vector<int> Links(const AreaData* area) const {
        std::vector<int> links;
        for (const AreaData* next : area->GetPaths()) {
            auto it = m_index.find(next);
            if (it != m_index.end()) links.push_back(it->second);
        }
        return links;
    }

    // Visits area i as the next area of the current path and goes on from there. Take S linked to
    // P then Q, both linked to T, with P at danger 2. T is first reached through P, so both
    // entries say P with length 2. Through Q the length is equal, so the fastest stays P, but
    // danger 0 beats 2 and the safest becomes Q.
    void Step(int i, int first, int length, int pathDanger) {
        if (m_onPath[i]) return;
        const int newLength = length + 1;
        const int newDanger = pathDanger + m_danger[i];
        NextStep& fast = m_fastest[i];
        NextStep& safe = m_safest[i];
        if (!fast.m_next || newLength < fast.m_length) fast = {m_areas[first], newLength};
        if (!safe.m_next || newDanger < m_safeDanger[i] ||
            (newDanger == m_safeDanger[i] && newLength < safe.m_length)) {
            safe = {m_areas[first], newLength};
            m_safeDanger[i] = newDanger;
        }
        // Marks the area for the paths below it only. Clearing the mark afterwards lets other
        // paths cross it, which is needed because a longer way in may be the safer one.
        m_onPath[i] = 1;
        for (int next : m_links[i]) Step(next, first, newLength, newDanger);
        m_onPath[i] = 0;
    }

    std::unordered_map<const AreaData*, int> m_index;
    std::vector<AreaData*> m_areas;
    std::vector<int> m_danger;
    std::vector<std::vector<int>> m_links;
    std::vector<char> m_onPath;
    // Summed danger of the route behind each safest entry, kept here because NextStep carries no
    // danger. A value means something only once that entry has its m_next.
    std::vector<int> m_safeDanger;
    NextStep* m_fastest = nullptr;
    NextStep* m_safest = nullptr;
};

}  // namespace

RouteTables FillRouteTables(AreaData* start, const std::vector<AreaData*>& targets, const DangerOf& danger) {
    RouteTables tables;
    if (!start) return tables;
    RouteWalk walk(targets, danger);
    std::vector<NextStep> fastest(walk.Areas().size()), safest(walk.Areas().size());
    walk.From(start, fastest.data(), safest.data());
    for (size_t i = 0; i < walk.Areas().size(); ++i) {
        AreaData* area = walk.Areas()[i];
        // Step fills both entries when it first reaches a target, so testing the fastest covers
        // the safest too. A disconnected area gets no entry of its own, though the walk may still
        // pass through it.
        if (area == start || area->IsDisconnectedArea() || !fastest[i].m_next) continue;
        tables.m_fastest[area] = fastest[i];
        tables.m_safest[area] = safest[i];
    }
    return tables;
}

void RouteTable::Build(const std::vector<AreaData*>& starts, const std::vector<AreaData*>& targets,
                       const DangerOf& danger) {
    RouteWalk walk(targets, danger);
    // Copied because the walk ends with this call while Find needs the indices afterwards.
    m_targetIndex = walk.Index();
    m_startIndex.clear();
    const size_t n = walk.Areas().size();
    std::vector<const AreaData*> from;
    // The emplace fails for a start listed twice, so its row is made once. The row number is the
    // size of from before the push.
    for (const AreaData* s : starts)
        if (s && !s->IsDisconnectedArea() && m_startIndex.emplace(s, static_cast<int>(from.size())).second)
            from.push_back(s);
    // Emptying every entry also makes a repeated Build start clean, as From requires.
    m_fastest.assign(from.size() * n, {});
    m_safest.assign(from.size() * n, {});
    for (size_t k = 0; k < from.size(); ++k) walk.From(from[k], &m_fastest[k * n], &m_safest[k * n]);
    // Disconnected targets have no routes to them.
    for (size_t i = 0; i < n; ++i)
        if (walk.Areas()[i]->IsDisconnectedArea())
            for (size_t k = 0; k < from.size(); ++k) m_fastest[k * n + i] = m_safest[k * n + i] = {};
}

const NextStep* RouteTable::Find(const std::vector<NextStep>& table, const AreaData* from, const AreaData* to) const {
    auto s = m_startIndex.find(from);
    auto t = m_targetIndex.find(to);
    if (s == m_startIndex.end() || t == m_targetIndex.end()) return nullptr;
    // A row per start: with 3 targets, start 1 and target 2 land at 1 * 3 + 2 = 5. The pointer
    // returned goes into the table, so it must not be kept across another Build.
    const NextStep& step = table[s->second * m_targetIndex.size() + t->second];
    return step.m_next ? &step : nullptr;
}

size_t RouteTable::GetRouteCount() const {
    size_t count = 0;
    // Counts pairs of start and target that have a route, not the number of different routes
    // between them.
    for (const NextStep& step : m_fastest) count += step.m_next ? 1 : 0;
    return count;
}

}  // namespace AreaRoutes
