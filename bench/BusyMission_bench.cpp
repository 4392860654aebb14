// The shipped default test mission under load, stepped headless: crew brought up to range(0)
// (copies of the campaign's crew, spread over the ship's floor), range(1) fires that do not spread
// and range(2) boarders, brought aboard through the mission's own docking road. Everybody is
// proof against harm so the fight, the fires and the crowd hold still for the whole measurement;
// the brains still fight, flee and path. {0, 0, 0} is the quiet mission: its own crew, nothing
// else (the measured frames end before its timed boarding).
//
// Counters, per frame of the measured stretch: the median and the mean in microseconds, heap
// allocations, and beside them the same-run references: one engine frame of as many idle
// components as the mission has live ones, and a plain loop calling those idle components'
// Update.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "FrameLoopReference.h"
#include "MissionHarness.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/crew/boarders/EnemyBoarderController.h"
#include "game/crew/fire/OnBoardFireManager.h"
#include "game/crew/health/CharacterHealthState.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/crew/movement/CharacterMovementController.h"
#include "game/crew/targeting/OnBoardCombatShipTacticalGrid.h"
#include "game/frame/crewdata/CrewMemberData.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/missions/MissionData.h"
#include "game/missions/MissionTimedEvents.h"
#include "game/ship/doors/ShipOpenableDoor.h"
#include "game/ship/rooms/ShipRoomArea.h"
#include "game/ship/systems/ShipSystems.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = bench::MissionHarness::kFrame;
constexpr int kWarmUpFrames = 300;     // boarders step aboard, pools and buffers reach their size
constexpr int kMeasuredFrames = 1500;  // 50 s of game time, ending before the timed boarding

// Floor squares someone can stand on away from doors, in grid order.
std::vector<const ShipGridSquare*> FloorSquares(const OnBoardCombatShipTacticalGrid& grid, bool forFire) {
    std::vector<const ShipGridSquare*> squares;
    for (const ShipGridSquare& s : grid.m_grid)
        if ((forFire ? s.IsFireAccessible() : s.m_accessible) && s.m_relatedRoom.Get() && !s.m_relatedDoor.Get())
            squares.push_back(&s);
    return squares;
}

// `count` of `squares`, evenly spread, starting `phase` of a step in.
std::vector<const ShipGridSquare*> Spread(const std::vector<const ShipGridSquare*>& squares, int count, double phase) {
    std::vector<const ShipGridSquare*> picked;
    if (squares.empty()) return picked;
    const double step = static_cast<double>(squares.size()) / std::max(count, 1);
    for (int i = 0; i < count; ++i) picked.push_back(squares[static_cast<size_t>((i + phase) * step) % squares.size()]);
    return picked;
}

class BusyMission {
public:
    bool Load(int crew, int fires, int boarders, std::string& error) {
        if (!m_mission.Play()) return Fail(error, "the default test mission never got its crew aboard");
        m_ship = ContextControl::Instance()->GetShipSpawner()->GetShipSystems();
        OnBoardFireManager* fireManager = OnBoardFireManager::FromShip(m_ship);
        const OnBoardCombatShipTacticalGrid* grid = fireManager ? fireManager->m_onBoardGrid.Get() : nullptr;
        if (!m_ship || !grid) return Fail(error, "the mission's ship has no fire manager or grid");
        if (!AddCrew(crew, *grid, error) || !AddBoarders(boarders, error)) return false;
        for (const ShipGridSquare* s : Spread(FloorSquares(*grid, true), fires, 0.5))
            fireManager->SpawnFire(s->m_gridX, s->m_gridZ, -1);
        if (fireManager->GetNumFiresCurrently() != fires) return Fail(error, "not every fire took");
        for (const auto& avatar : ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew())
            if (avatar) avatar->GetHealthState()->m_isInvincible = true;
        m_boarders = boarders;
        for (int frame = 0; frame < kWarmUpFrames; ++frame) {
            Step();
            KeepBoarders();
        }
        return true;
    }

    [[gnu::noinline]] void Step() { m_mission.runtime.Step(kFrame); }
    // Boarders leave by their own roads (bombs, self-destruction, the way out); the next party
    // comes aboard through the dock so the count holds. Answers whether one had to.
    bool KeepBoarders() {
        const int missing = m_boarders - Boarders();
        if (missing <= 0) return false;
        std::string error;
        return AddBoarders(missing, error);
    }

    int Crew() const { return static_cast<int>(ContextControl::Instance()->GetCrewSpawner()->GetSpawnedCrew().size()); }
    int Fires() const { return OnBoardFireManager::FromShip(m_ship)->GetNumFiresCurrently(); }
    int Boarders() const {
        std::vector<EnemyBoarderController*> boarders;
        m_ship->GetGameObject().GetComponentsInChildren(boarders);
        return static_cast<int>(boarders.size());
    }
    // Enabled components of active objects: what the frame can call.
    int LiveComponents() const {
        int live = 0;
        m_mission.runtime.ForEachObject([&](engine::GameObject& o) {
            if (!o.IsActiveInHierarchy()) return;
            for (const auto& c : o.GetComponents()) live += c->IsEnabled();
        });
        return live;
    }

private:
    static bool Fail(std::string& error, const char* why) {
        error = why;
        return false;
    }

    // Copies of the campaign's crew, each made as the spawner makes the crew (the crew template
    // aboard the ship, set up from its record, on the ship's floor) and standing on its own square
    // until its brain moves it. They are crew but not in the save, so they get no cards.
    bool AddCrew(int crew, const OnBoardCombatShipTacticalGrid& grid, std::string& error) {
        CrewSpawner* spawner = ContextControl::Instance()->GetCrewSpawner();
        engine::ContentLibrary* content = engine::ContentLibrary::Current();
        std::vector<CrewMemberData*> originals;
        for (const auto& avatar : spawner->GetSpawnedCrew())
            if (avatar && avatar->GetCrewMemberData()) originals.push_back(avatar->GetCrewMemberData());
        const int extra = crew - static_cast<int>(originals.size());
        if (extra <= 0) return true;
        if (originals.empty() || !spawner->m_crewmanPrefab || !content)
            return Fail(error, "the mission has no crew or crew template to copy");
        for (const ShipGridSquare* s : Spread(FloorSquares(grid, false), extra, 0.0)) {
            m_records.push_back(std::make_unique<CrewMemberData>(*originals[m_records.size() % originals.size()]));
            engine::GameObject* copy = content->Instantiate(*spawner->m_crewmanPrefab, &m_ship->GetGameObject(),
                                                            spawner->GetGameObject().GetScene());
            CharacterAvatar* avatar = copy ? copy->GetComponent<CharacterAvatar>() : nullptr;
            if (!avatar) return Fail(error, "the crew template makes no character");
            avatar->SetUpFromMemberData(*m_records.back());
            if (CharacterMovementController* movement = avatar->GetMovementController())
                movement->SetNavMeshArea(m_ship->GetDefaultNavMeshArea());
            spawner->AddSpawnedCrew(avatar);
            copy->GetTransform().SetPosition(m_ship->GetTransform().TransformPoint(s->m_shipLocalCentrePosition));
        }
        for (int frame = 0; frame < 30; ++frame) Step();  // the new crew start and find the floor
        return true;
    }

    // Brought aboard in the mission's own boarding parties, until there are `count`.
    bool AddBoarders(int count, std::string& error) {
        if (count <= 0) return true;
        const auto* mission =
            dynamic_cast<const MissionData*>(CurrentGameState::Instance()->GetCurrentMissionData()->m_missionData);
        if (!mission || mission->m_timedBoardings.empty()) return Fail(error, "the test mission brings no boarding");
        int aboard = 0;
        while (aboard < count) {
            MissionData::TimedBoarding party = mission->m_timedBoardings.front();
            party.m_boarders.resize(std::min<size_t>(party.m_boarders.size(), static_cast<size_t>(count - aboard)));
            const auto boarders = MissionTimedEvents::StartBoarding(*m_ship, party);
            if (boarders.empty()) return Fail(error, "a boarding party brought nobody");
            for (EnemyBoarderController* boarder : boarders)
                boarder->GetAvatar()->GetHealthState()->m_isInvincible = true;
            aboard += static_cast<int>(boarders.size());
            if (aboard < count)
                for (int frame = 0; frame < 15; ++frame) Step();  // the dock clears for the next party
        }
        return true;
    }

    bench::MissionHarness m_mission{"veltranix-bench-busy"};
    ShipSystems* m_ship = nullptr;
    int m_boarders = 0;
    std::vector<std::unique_ptr<CrewMemberData>> m_records;  // the copies' records outlive them
};

double Median(std::vector<double> values) {
    if (values.empty()) return 0.0;
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

template <class F>
std::vector<double> TimeEach(int times, F&& f) {
    std::vector<double> us;
    us.reserve(static_cast<size_t>(times));
    for (int i = 0; i < times; ++i) {
        const auto start = Clock::now();
        f();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    return us;
}

// The references for a frame of `components` live components: the engine's frame of as many idle
// ones, and the plain loop over them (medians, microseconds).
void IdleReferences(int components, benchmark::State& state) {
    engine::Runtime runtime;
    runtime.GetTime().timeScale = 0.0;
    engine::Scene* scene = runtime.CreateScene("Reference");
    std::vector<engine::Component*> idle;
    for (int i = 0; i < components; ++i) {
        engine::GameObject* object = runtime.CreateGameObject("idle", scene);
        bench::AddIdleUpdater(*object);
        idle.push_back(object->GetComponents().back().get());
    }
    runtime.Step(kFrame);
    state.counters["idleFrame_us"] = Median(TimeEach(kMeasuredFrames, [&] { runtime.Step(kFrame); }));
    state.counters["plainLoop_us"] = Median(TimeEach(kMeasuredFrames, [&] {
        bench::PlainComponentLoop(idle);
        benchmark::ClobberMemory();
    }));
}

void BM_BusyMissionFrame(benchmark::State& state) {
    auto mission = std::make_unique<BusyMission>();
    std::string error;
    if (!mission->Load(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                       static_cast<int>(state.range(2)), error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> us;
    us.reserve(kMeasuredFrames);
    uint64_t allocations = 0;
    // The frames right after the harness brought a party in (its boarders' first frame) apart from
    // all others, so what a new character costs is not taken for the steady state.
    uint64_t arrivalAllocations = 0;
    int arrivalFrames = 0;
    bool partyArrived = false;
    int parties = 0;
    bench::TraceAllocations(true);
    for (auto _ : state) {
        const uint64_t allocationsBefore = bench::AllocationCount();
        const auto start = Clock::now();
        mission->Step();
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        const uint64_t frameAllocations = bench::AllocationCount() - allocationsBefore;
        allocations += frameAllocations;
        if (partyArrived) {
            arrivalAllocations += frameAllocations;
            ++arrivalFrames;
        }
        state.PauseTiming();
        bench::TraceAllocations(false);
        partyArrived = mission->KeepBoarders();
        parties += partyArrived;
        bench::TraceAllocations(!partyArrived);
        state.ResumeTiming();
    }
    bench::TraceAllocations(false);
    const int otherFrames = static_cast<int>(us.size()) - arrivalFrames;
    state.counters["median_us"] = Median(us);
    state.counters["allocs/frame"] = static_cast<double>(allocations) / static_cast<double>(us.size());
    state.counters["allocs/arrivalFrame"] =
        arrivalFrames ? static_cast<double>(arrivalAllocations) / static_cast<double>(arrivalFrames) : 0.0;
    state.counters["allocs/otherFrame"] =
        otherFrames ? static_cast<double>(allocations - arrivalAllocations) / static_cast<double>(otherFrames) : 0.0;
    state.counters["crew"] = mission->Crew();
    state.counters["fires"] = mission->Fires();
    state.counters["boarders"] = mission->Boarders();
    state.counters["parties"] = parties;
    const int components = mission->LiveComponents();
    state.counters["components"] = components;
    mission.reset();
    IdleReferences(components, state);
}

}  // namespace

BENCHMARK(BM_BusyMissionFrame)
    ->ArgNames({"crew", "fires", "boarders"})
    ->Args({0, 0, 0})
    ->Args({30, 20, 10})
    ->Iterations(kMeasuredFrames)
    ->Unit(benchmark::kMicrosecond);
