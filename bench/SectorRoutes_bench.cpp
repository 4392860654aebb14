// The route tables of the shipped sector as a mission's set-up fills them (for every connected
// area: its jump distances, then its fastest and safest next area to every other), against a plain
// breadth-first fewest-jump table over the same graph.
#include <benchmark/benchmark.h>

#include <deque>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "game/missions/areas/AreaData.h"
#include "game/missions/routes/AreaRoutes.h"

namespace {

struct Sector {
    Sector() : content(VELTRANIX_CONTENT_DIR) {
        runtime.SetContent(&content);
        for (engine::Asset* asset : content.LoadAllAssets("sector/areas", typeid(AreaData))) {
            auto* area = static_cast<AreaData*>(asset);
            area->GetPaths();  // neighbours loaded once, as the first mission does
            if (!area->IsDisconnectedArea()) connected.push_back(area);
        }
        if (connected.size() < 8) throw std::runtime_error("the shipped sector has fewer than eight areas");
    }
    engine::Runtime runtime;
    engine::ContentLibrary content;
    std::vector<AreaData*> connected;
};

Sector& Shipped() {
    static Sector sector;
    return sector;
}

int NoDanger(const AreaData*) { return 0; }

void BM_SectorRouteTables(benchmark::State& state) {
    Sector& sector = Shipped();
    const AreaRoutes::DangerOf danger = NoDanger;
    for (auto _ : state) {
        size_t entries = 0;
        for (AreaData* area : sector.connected) entries += AreaRoutes::FillJumpDistances(area).size();
        AreaRoutes::RouteTable routes;
        routes.Build(sector.connected, sector.connected, danger);
        entries += routes.GetRouteCount();
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_SectorRouteTables)->Unit(benchmark::kMicrosecond);

// The reference: fewest jumps from every connected area by breadth-first search, nothing more.
void BM_SectorBreadthFirstReference(benchmark::State& state) {
    Sector& sector = Shipped();
    for (auto _ : state) {
        size_t entries = 0;
        for (AreaData* start : sector.connected) {
            std::unordered_map<const AreaData*, int> distance{{start, 0}};
            std::deque<const AreaData*> queue{start};
            while (!queue.empty()) {
                const AreaData* here = queue.front();
                queue.pop_front();
                for (const AreaData* next : here->GetPaths())
                    if (distance.emplace(next, distance[here] + 1).second) queue.push_back(next);
            }
            entries += distance.size();
        }
        benchmark::DoNotOptimize(entries);
    }
}
BENCHMARK(BM_SectorBreadthFirstReference)->Unit(benchmark::kMicrosecond);

}  // namespace
