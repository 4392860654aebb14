// Saving and loading a campaign-sized record (about 40 KB of JSON) through a save container,
// against a bare nlohmann dump and parse of the same JSON. The container's storage is in memory,
// so the figures are the cost of the container and its JSON, not of the disk; the *ToDisk cases
// add the folder back-end's atomic replace (with flush to disk and backup) for comparison.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/platform/Application.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frame/persistence/CrewmemberStatistics.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/persistence/FileSystem_Null.h"
#include "game/frame/persistence/FileSystem_PC.h"
#include "game/frame/persistence/FileSystem_VirtualFS.h"
#include "game/frame/persistence/GameplayStatistics.h"
#include "game/frame/persistence/GenericSaveDataContainer.h"
#include "game/frame/persistence/JsonSaveWriter.h"

namespace {

// A crew member as the campaign file holds one: names, role, looks, stats, gear and counters.
struct BenchCrewMember {
    std::string m_firstName, m_lastName, m_hashName, m_roleIdentifier;
    int32_t m_xpPoints = 0, m_level = 0, m_age = 0, m_rarity = 0;
    // MakeCrewMember leaves morale and the imported flag alone, so each crew member is written
    // with these defaults.
    float m_health = 1, m_baseStatStrength = 0, m_baseStatAgility = 0, m_baseStatIntellect = 0, m_morale = 0.5f;
    bool m_isLegendary = false, m_isImported = false;
    std::vector<std::string> m_appearanceItems, m_equipment, m_backstoryGroups;
    std::vector<int32_t> m_traits;
    std::map<std::string, float> m_skillProgress;
    std::optional<CrewmemberStatistics> m_stats;
    // The saved record is what is listed here, under the names given as strings. A member added
    // above without a line here would not be visited, and so would add nothing to the measured
    // JSON.
    void VisitSaveFields(SaveFieldVisitor& v) {
        SaveField(v, "m_firstName", m_firstName);
        SaveField(v, "m_lastName", m_lastName);
        SaveField(v, "m_hashName", m_hashName);
        SaveField(v, "m_roleIdentifier", m_roleIdentifier);
        SaveField(v, "m_xpPoints", m_xpPoints);
        SaveField(v, "m_level", m_level);
        SaveField(v, "m_age", m_age);
        SaveField(v, "m_rarity", m_rarity);
        SaveField(v, "m_health", m_health);
        SaveField(v, "m_baseStatStrength", m_baseStatStrength);
        SaveField(v, "m_baseStatAgility", m_baseStatAgility);
        SaveField(v, "m_baseStatIntellect", m_baseStatIntellect);
        SaveField(v, "m_morale", m_morale);
        SaveField(v, "m_isLegendary", m_isLegendary);
        SaveField(v, "m_isImported", m_isImported);
        SaveField(v, "m_appearanceItems", m_appearanceItems);
        SaveField(v, "m_equipment", m_equipment);
        SaveField(v, "m_backstoryGroups", m_backstoryGroups);
        SaveField(v, "m_traits", m_traits);
        SaveField(v, "m_skillProgress", m_skillProgress);
        SaveField(v, "m_stats", m_stats);
    }
};

// Nests whole crew members inside a list inside the campaign, so the record has several levels of
// objects and arrays and not just flat fields.
struct BenchSnapshot {
    std::optional<std::string> m_missionReference;
    bool m_isChampionDefeat = false;
    std::vector<BenchCrewMember> m_crewUsedToComplete;
    void VisitSaveFields(SaveFieldVisitor& v) {
        SaveField(v, "m_missionReference", m_missionReference);
        SaveField(v, "m_isChampionDefeat", m_isChampionDefeat);
        SaveField(v, "m_crewUsedToComplete", m_crewUsedToComplete);
    }
};

// The record type that BenchContainer holds. Its fields mix nested objects, lists, optionals and
// maps keyed by text and by integer, so a save passes through each of these kinds.
class BenchCampaign : public GenericDataSaveable {
public:
    std::vector<BenchCrewMember> m_allCrewMembers;
    int32_t m_creditsCurrency = 0, m_researchCurrency = 0;
    std::map<std::string, int32_t> m_crewGearStockStorage, m_missionCompletedCount;
    std::vector<std::string> m_completedMissions;
    std::map<std::string, float> m_hintsShownForTime;
    std::optional<GameplayStatistics> m_stats;
    std::vector<BenchSnapshot> m_allFirstCompletions;
    std::map<int32_t, std::vector<uint64_t>> m_seedLookup;
    std::map<int32_t, int32_t> m_savedStationLayout;

    // Both overrides are empty because the contents come from MakeCampaign through Adopt; a new
    // record needs no filling and no version step changes anything.
    void SetUpNew() override {}
    void Upgrade(int32_t, int32_t) override {}

protected:
    // Visits the members in a slightly different order from their declarations: the completed
    // missions come before their counts.
    void VisitRecordFields(SaveFieldVisitor& v) override {
        SaveField(v, "m_allCrewMembers", m_allCrewMembers);
        SaveField(v, "m_creditsCurrency", m_creditsCurrency);
        SaveField(v, "m_researchCurrency", m_researchCurrency);
        SaveField(v, "m_crewGearStockStorage", m_crewGearStockStorage);
        SaveField(v, "m_completedMissions", m_completedMissions);
        SaveField(v, "m_missionCompletedCount", m_missionCompletedCount);
        SaveField(v, "m_hintsShownForTime", m_hintsShownForTime);
        SaveField(v, "m_stats", m_stats);
        SaveField(v, "m_allFirstCompletions", m_allFirstCompletions);
        SaveField(v, "m_seedLookup", m_seedLookup);
        SaveField(v, "m_savedStationLayout", m_savedStationLayout);
    }
};

// Every value is derived from i, so the same index gives the same crew member in each run. For i =
// 3 that is Firstname3 Lastname21 with 1311 experience points, level 3 and appearance items 30 to
// 39.
BenchCrewMember MakeCrewMember(int i) {
    BenchCrewMember c;
    c.m_firstName = "Firstname" + std::to_string(i);
    c.m_lastName = "Lastname" + std::to_string(i * 7);
    c.m_hashName = c.m_firstName + c.m_lastName;
    c.m_roleIdentifier = "CrewRole_" + std::to_string(i % 6);
    c.m_xpPoints = 1200 + i * 37;
    c.m_level = i % 11;
    c.m_age = 25 + i;
    c.m_rarity = i % 4;
    c.m_health = 0.83f + i * 0.001f;
    c.m_baseStatStrength = 1.1f + i * 0.013f;
    c.m_baseStatAgility = 0.97f - i * 0.007f;
    c.m_baseStatIntellect = 1.234f;
    c.m_isLegendary = i % 5 == 0;
    // Multiplying by 10 gives each crew member ten item names of its own: member 2 gets 20 to 29,
    // member 3 starts at 30.
    for (int k = 0; k < 10; ++k) c.m_appearanceItems.push_back("Appearance_Item_" + std::to_string(i * 10 + k));
    for (int k = 0; k < 4; ++k)
        c.m_equipment.push_back("Gear_Slot_" + std::to_string(k) + "_Item_" + std::to_string(i));
    c.m_backstoryGroups = {"Backstory_Origin_" + std::to_string(i % 3), "Backstory_Trait_" + std::to_string(i % 5)};
    c.m_traits = {i, i + 1, i + 2};
    for (int k = 0; k < 4; ++k) c.m_skillProgress["Skill_" + std::to_string(k)] = 0.1f * static_cast<float>(k + i);
    // The optional must hold a value before the arrows below reach into it. It also puts a
    // statistics object into the JSON of each crew member.
    c.m_stats.emplace();
    c.m_stats->GetFiresExtinguished().Set(i * 3);
    c.m_stats->GetMissionsSuccessful().Set(i);
    return c;
}

// Builds the same record on every call. It holds 36 crew members in all, 16 in the main list and 4
// in each of 5 snapshots, and they make up much of the text.
BenchCampaign MakeCampaign() {
    BenchCampaign r;
    for (int i = 0; i < 16; ++i) r.m_allCrewMembers.push_back(MakeCrewMember(i));
    r.m_creditsCurrency = 123456;
    r.m_researchCurrency = 78910;
    for (int i = 0; i < 30; ++i) r.m_crewGearStockStorage["Gear_Item_" + std::to_string(i)] = i % 4;
    for (int i = 0; i < 40; ++i) {
        r.m_completedMissions.push_back("Mission_Campaign_" + std::to_string(i));
        // Uses the same names as the list above, so each mission appears once as an array element
        // and once as a map key, with a count from 1 to 3.
        r.m_missionCompletedCount["Mission_Campaign_" + std::to_string(i)] = 1 + i % 3;
    }
    for (int i = 0; i < 20; ++i) r.m_hintsShownForTime["hint_" + std::to_string(i)] = 0.25f * static_cast<float>(i);
    r.m_stats.emplace();
    r.m_stats->GetJumpsCompleted().Set(321);
    r.m_stats->GetFiresStarted().Set(45);
    for (int i = 0; i < 5; ++i) {
        BenchSnapshot s;
        s.m_missionReference = "Mission_Campaign_" + std::to_string(i * 10);
        // Neighbouring snapshots overlap: the third (i = 2) refers to Mission_Campaign_20 and
        // holds crew 2 to 5, the next holds 3 to 6. The members are built again each time, not
        // shared with the main list.
        for (int k = 0; k < 4; ++k) s.m_crewUsedToComplete.push_back(MakeCrewMember(k + i));
        r.m_allFirstCompletions.push_back(std::move(s));
    }
    // Fills 5 lists of 10 large 64-bit numbers. The factor runs from 1 (b = 0, k = 0) to 50 and is
    // never zero; the unsigned product wraps, which is well defined. The first value is already
    // above the signed 64-bit maximum, so these have to be kept as unsigned.
    for (int b = 0; b < 5; ++b)
        for (int k = 0; k < 10; ++k)
            r.m_seedLookup[b].push_back(0x9E3779B97F4A7C15ULL * static_cast<uint64_t>(b * 10 + k + 1));
    // Keys rise while values fall, from 0 with 7 to 7 with 0, so a key can't be mistaken for its
    // value.
    for (int i = 0; i < 8; ++i) r.m_savedStationLayout[i] = 7 - i;
    return r;
}

// Ties the generic container to one file name. Save, Load and New must all use the same one, and
// so must the ReadAllText call in Setup.
class BenchContainer : public GenericSaveDataContainer<BenchCampaign> {
public:
    SaveError Save() override { return GenericSaveDataContainerBase::Save("Veltranix_Main_0.dat", false); }
    LoadError Load() override { return GenericSaveDataContainerBase::Load("Veltranix_Main_0.dat"); }
    SaveError New() override { return CreateNew("Veltranix_Main_0.dat"); }
    // New comes first so that there is a record for GetData to point at; the assignment then
    // replaces its contents. Taking the campaign by value lets a temporary be moved in without
    // copying the crew lists.
    void Adopt(BenchCampaign record) {
        New();
        *GetData() = std::move(record);
    }
};

// The back-end for the in-memory cases. The pad size is set to zero before the data block is made,
// so the block is created with that setting already in place.
class MemoryFileSystem : public OstervaineCommon::FileSystem_VirtualFS {
public:
    void SetUp() override {
        m_padToSize = 0;
        SetNewDataBlock();
    }
};

// The system objects, with the record in the container and its file written once.
struct Setup {
    // Order matters in here: the storage path, the version information and the file systems are
    // set up before the container is first used, and the container saves before its text is read
    // back.
    explicit Setup(bool toDisk) {
        engine::Log::SetPrintToStderr(false);
        if (toDisk) {
            // The process id keeps two runs at the same time out of each other's folder. Disk
            // cases within one run use the same name in turn, each removing the folder when it
            // ends.
            folder = std::filesystem::temp_directory_path() / ("veltranix-bench-" + std::to_string(::getpid()));
            std::filesystem::create_directories(folder);
            engine::Application::SetPersistentDataPath(folder);
        }
        runtime.CreateGameObject("Build")->AddComponent<VersionInfo>()->InitFromText("13100\n0.1.0\n");
        // The back-ends, the FileSystem that gets their list and the container are created in one
        // batch. The list is handed over before the batch ends, and the container is used only
        // after that.
        runtime.BeginCreationBatch();
        engine::GameObject* object = runtime.CreateGameObject("FileSystems");
        // The list holds FileSystem_Null first and then exactly one real back-end, on disk or in
        // memory.
        std::vector<engine::Handle<OstervaineCommon::FileSystemBase>> list{
            object->AddComponent<OstervaineCommon::FileSystem_Null>()};
        if (toDisk)
            list.emplace_back(object->AddComponent<OstervaineCommon::FileSystem_PC>());
        else
            list.emplace_back(object->AddComponent<MemoryFileSystem>());
        object->AddComponent<OstervaineCommon::FileSystem>()->SetFileSystems(list);
        container = object->AddComponent<BenchContainer>();
        runtime.EndCreationBatch();
        container->Adopt(MakeCampaign());
        // This save is what gives BM_ContainerLoad a file to read. The text read back from it is
        // also the input of the bare nlohmann cases, so all cases work on the same JSON.
        container->Save();
        text = *OstervaineCommon::FileSystem::ReadAllText("Veltranix_Main_0.dat");
    }
    ~Setup() {
        // The path is set only for disk cases, so an empty one means there is nothing to delete.
        if (!folder.empty()) std::filesystem::remove_all(folder);
    }
    engine::Runtime runtime;
    // Points at a component of an object created through the runtime above. It is not owned here,
    // so it is not deleted in the destructor.
    BenchContainer* container = nullptr;
    std::string text;
    std::filesystem::path folder;
};

// Called after the timing loop, when the iteration count is final. Every case passes the same
// setup text, so bytes per second compare directly: 1,000 iterations over 40,000 bytes count as
// 40,000,000.
void Report(benchmark::State& state, const std::string& text) {
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["json_bytes"] = static_cast<double>(text.size());
}

// The argument picks the storage, 0 for memory and 1 for disk. Building the record and its first
// save happen in Setup, outside the timing, and each iteration then saves the same unchanged
// record.
void BM_ContainerSave(benchmark::State& state) {
    Setup setup(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(setup.container->Save());
    Report(state, setup.text);
}

// Each iteration reads the file that Setup wrote. Nothing saves in between, so every load does the
// same work.
void BM_ContainerLoad(benchmark::State& state) {
    Setup setup(state.range(0) != 0);
    for (auto _ : state) benchmark::DoNotOptimize(setup.container->Load());
    Report(state, setup.text);
}

void BM_BareNlohmannDump(benchmark::State& state) {
    Setup setup(false);
    // Parsed once before timing, so only turning the finished document into text is measured. The
    // dump is compact, and its string is allocated anew in each iteration.
    nlohmann::json document = nlohmann::json::parse(setup.text);
    for (auto _ : state) {
        std::string text = document.dump();
        benchmark::DoNotOptimize(text.data());
    }
    Report(state, setup.text);
}

void BM_BareNlohmannParse(benchmark::State& state) {
    Setup setup(false);
    for (auto _ : state) {
        // The document lives inside the loop body, so destroying its tree is timed along with the
        // parsing.
        nlohmann::json document = nlohmann::json::parse(setup.text);
        benchmark::DoNotOptimize(&document);
    }
    Report(state, setup.text);
}

}  // namespace

// Each container case is registered right after its bare counterpart, so the two figures to
// compare stand next to each other in the output.
BENCHMARK(BM_BareNlohmannDump)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainerSave)->ArgName("toDisk")->Arg(0)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BareNlohmannParse)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainerLoad)->ArgName("toDisk")->Arg(0)->Unit(benchmark::kMicrosecond);
// The same functions again with argument 1, under names of their own so the disk figures can't be
// confused with the in-memory ones. Waiting for the disk shows in the wall-clock column, not in
// the CPU time.
BENCHMARK(BM_ContainerSave)->Name("BM_ContainerSaveToDisk")->ArgName("toDisk")->Arg(1)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ContainerLoad)->Name("BM_ContainerLoadToDisk")->ArgName("toDisk")->Arg(1)->Unit(benchmark::kMicrosecond);
