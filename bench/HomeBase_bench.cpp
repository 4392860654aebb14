// The home base's characters at their idle life: one frame of the shipped hub with the largest
// crew (five members) and all eight extras roaming, sitting and gathering, against the same-run
// reference of one frame of the default test mission with as many idle characters aboard (its
// crew plus idle passengers). Saves go to scratch folders.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "BaseRequest.h"
#include "MissionHarness.h"
#include "ScratchFolder.h"
#include "game/campaign/CampaignContext.h"
#include "game/campaign/base/BattleStationCrewNPCSpawner.h"
#include "game/campaign/base/BattleStationCrewSpawner.h"
#include "game/campaign/base/BattleStationGameFlow.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/NewCampaignCommand.h"

namespace {

constexpr double kFrame = bench::MissionHarness::kFrame;
constexpr int kLargestCrew = 5;
constexpr int kExtras = 8;

// The characters the hub frame runs: the crew filled up to the largest size, and the extras.
int HubCharacters() {
    return static_cast<int>(BattleStationCrewSpawner::Instance()->GetAllCrew().size() +
                            BattleStationCrewNPCSpawner::Instance()->GetSpawned().size());
}

void BM_HubIdleCharactersFrame(benchmark::State& state) {
    const std::filesystem::path folder = bench::ScratchFolder("veltranix-bench-hub");
    std::filesystem::remove_all(folder);
    std::ostringstream out;
    if (StartNewCampaign(VELTRANIX_CONTENT_DIR, folder.string(), 0, out) != 0) {
        state.SkipWithError("no campaign for the hub");
        return;
    }
    auto hub = std::make_unique<bench::MissionHarness>("veltranix-bench-hub");
    auto failure = std::make_shared<std::string>();
    if (RequestBase(0, failure)) {
        state.SkipWithError("no start-up to open the hub with");
        return;
    }
    for (int frame = 0;
         frame < 30 * 60 && !(BattleStationGameFlow::Instance() && BattleStationGameFlow::Instance()->GetCutscene());
         ++frame)
        hub->runtime.Step(kFrame);
    for (int frame = 0;
         frame < 30 * 60 && BattleStationGameFlow::Instance() && BattleStationGameFlow::Instance()->GetCutscene();
         ++frame)
        hub->runtime.Step(kFrame);
    SaveData* save = campaign_context::CurrentSave();
    const GameMode* mode = campaign_context::CurrentMode();
    if (!save || !mode || mode->GetRequiredRoles(1).size() < kLargestCrew) {
        state.SkipWithError("the hub did not open with a campaign");
        return;
    }
    // The larger crew size's extra role joins, so the largest crew walks about.
    save->AddCrewMember(CrewMemberData::NormalToUltraRare(*mode->GetRequiredRoles(1).back(), false));
    BattleStationCrewSpawner::Instance()->Refresh();
    for (int frame = 0; frame < 30 * 5; ++frame) hub->runtime.Step(kFrame);
    for (auto _ : state) hub->runtime.Step(kFrame);
    state.counters["characters"] = HubCharacters();
}

void BM_MissionIdleCharactersFrameReference(benchmark::State& state) {
    auto mission = std::make_unique<bench::MissionHarness>("veltranix-bench-mission-idle");
    if (!mission->Play()) {
        state.SkipWithError("the default test mission never got its crew aboard");
        return;
    }
    CrewSpawner* crew = ContextControl::Instance()->GetCrewSpawner();
    const GameMode* mode = campaign_context::CurrentMode();
    while (mode && crew->GetSpawnedCrew().size() + crew->GetSpawnedPassengers().size() < kLargestCrew + kExtras)
        if (!crew->SpawnPassenger(CrewMemberData::NormalToUltraRare(*mode->GetRequiredRoles().front(), false))) break;
    for (int frame = 0; frame < 30 * 5; ++frame) mission->runtime.Step(kFrame);
    for (auto _ : state) mission->runtime.Step(kFrame);
    state.counters["characters"] =
        static_cast<double>(crew->GetSpawnedCrew().size() + crew->GetSpawnedPassengers().size());
}

}  // namespace

BENCHMARK(BM_HubIdleCharactersFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
BENCHMARK(BM_MissionIdleCharactersFrameReference)->Unit(benchmark::kMicrosecond)->MinTime(2.0);
