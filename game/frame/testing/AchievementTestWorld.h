// Test support for the achievements: the start-up objects they need (system loader, saves over a
// data folder, crew services at 100 XP a level with 10 levels) with an achievement system that
// records what it hands to the platform, and a debriefing state the test fills in. The saves are
// loaded only when a test says so.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/frame/testing/CrewMemberTestServices.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/achievements/AchievementDebriefingSource.h"
#include "game/frame/achievements/AchievementMonitor.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/testing/PersistenceTestWorld.h"
#include "game/frame/persistence/SaveTypeAccess.h"

namespace achievement_test {

// Overrides the two platform hooks so that awards and progress land in lists, in call order and
// keyed by m_internalRef. Repeated calls are kept as separate entries, so a test can also count
// them.
class RecordingAchievementSystem : public AchievementSystem {
public:
    std::vector<std::string> awards;
    std::vector<std::pair<std::string, uint32_t>> progress;

    void ClearRecords() {
        // Forgets what was recorded so far without touching the achievements themselves, so a test
        // can look at the effect of its next step alone.
        awards.clear();
        progress.clear();
    }
    bool WasAwarded(const std::string& id) const { return std::count(awards.begin(), awards.end(), id) > 0; }
    // The last progress reported for the achievement, or -1.
    int64_t LastProgress(const std::string& id) const {
        // Searches from the back so that the newest report wins: after 10 and then 40 for one id
        // the answer is 40.
        for (auto it = progress.rbegin(); it != progress.rend(); ++it)
            if (it->first == id) return it->second;
        // The return type is int64_t so that -1 cannot be mistaken for a uint32_t percentage, 0
        // included.
        return -1;
    }

protected:
    void PlatformAwardAchievement(Achievement& ach) override { awards.push_back(ach.m_internalRef); }
    void PlatformSetAchievementProgress(Achievement& ach, uint32_t percent) override {
        progress.emplace_back(ach.m_internalRef, percent);
    }
};

// The record of a finished mission as the debriefing screen would answer it.
struct FakeDebriefing : AchievementDebriefingSource {
    // The defaults describe a completed mission with no losses, the ship intact and no optional
    // objectives; a test changes only what it is about.
    bool missionComplete = true;
    int32_t deadBeforeCheats = 0;
    int32_t dead = 0;
    int32_t missing = 0;
    bool shipDestroyed = false;
    std::vector<bool> scavengerFlags;
    std::string missionReference = "C01_M03";

    bool IsMissionComplete() const override { return missionComplete; }
    // The larger of the two counts: 3 before cheats against 1 dead and 1 missing gives 3.
    int32_t GetCrewDeadOrMissingCheatsOrNot() const override { return std::max(deadBeforeCheats, dead + missing); }
    bool IsShipDestroyedCheatsOrNot() const override { return shipDestroyed; }
    int32_t GetMissingCrewCount() const override { return missing; }
    int32_t GetOptionalCompletionCount() const override { return static_cast<int32_t>(scavengerFlags.size()); }
    // The flags vector also sets the optional count, so valid indexes run from 0 to that count
    // minus one; at() throws std::out_of_range for others.
    bool ShouldUnlockScavengerAchievement(int32_t i) const override { return scavengerFlags.at(i); }
    std::string GetCampaignMissionReference() const override { return missionReference; }
};

// Returns a reference to the pointer itself, so callers set the current debriefing by assigning to
// the call. Being an inline function's static, it is one variable for the whole program; null
// means there is no debriefing.
inline const FakeDebriefing*& CurrentDebriefing() {
    static const FakeDebriefing* current = nullptr;
    return current;
}

inline std::vector<std::string> SceneStatIds() {
    return {"FightersDestroyed", "BoardersKilled",      "FiresExtinguished", "FiresExtinguishedViaDecompression",
            "NumberOfRepairs",   "MostMissionsSurvived"};
}

inline std::vector<std::string> SceneAchievementIds() {
    return {"Fighters25",        "Fighters50",       "Fighters100",
            "Fighters250",       "Boarders10",       "Boarders50",
            "Fires25",           "Fires50",          "FiresDecompression100",
            "Repairs100",        "BattleHardened",   "ReturnedWithLowCrew",
            "Mastery",           "DoubleMastery",    "Scavenger",
            "UsedEscapePod",     "CompletePhase1",   "CompletePhase2",
            "CompleteGame",      "CrewMemberPurged", "CrewMemberPurgedThenSaved",
            "BackFromTheBrink",  "CriticalReaction", "EscapeArtist",
            "Spaghettification", "Champions1",       "Champions4",
            "Champions8",        "Brastovane",       "ACloseEncounter"};
}

// Puts the components on one object in a runtime held by world. The raw pointers below refer to
// those components and are not owned here, so they must not be used after the world is gone.
// Construction only adds and wires; no frame runs until StartUp.
class AchievementTestWorld {
public:
    static constexpr const char* kSystemFile = "Veltranix_System.dat";

    explicit AchievementTestWorld(const std::vector<std::string>& statIds = SceneStatIds(),
                                  const std::vector<std::string>& achievementIds = SceneAchievementIds()) {
        // The finder reads CurrentDebriefing on each call, so Debrief can switch states without
        // setting a new finder. The cast makes the lambda return the base pointer.
        AchievementDebriefingSource::SetFinder(
            [] { return static_cast<const AchievementDebriefingSource*>(CurrentDebriefing()); });
        world.MakeFolderFileSystem();
        engine::GameObject* object = world.runtime.CreateGameObject("SystemPrefab");
        object->AddComponent<SystemLoader>();
        services = object->AddComponent<crew_test::TestCrewServices>();
        systemData = object->AddComponent<SystemDataContainer>();
        campaign = object->AddComponent<SaveDataContainer>();
        access = object->AddComponent<SaveTypeAccess>();
        access->SetContainers(systemData, campaign);
        access->SetEnabled(false);  // found, but loads nothing on its own
        achievements = object->AddComponent<RecordingAchievementSystem>();
        // Stats and achievements get only their ids; the other fields keep their defaults. Both
        // lists are handed over before the first frame runs.
        std::vector<AchievementSystem::UserStat> stats(statIds.size());
        for (size_t i = 0; i < statIds.size(); ++i) stats[i].m_internalRef = statIds[i];
        std::vector<AchievementSystem::Achievement> list(achievementIds.size());
        for (size_t i = 0; i < achievementIds.size(); ++i) list[i].m_internalRef = achievementIds[i];
        achievements->SetLists(std::move(stats), std::move(list));
        monitor = object->AddComponent<AchievementMonitor>();
    }

    ~AchievementTestWorld() {
        // The finder and the current debriefing are global, so both are reset; otherwise the next
        // test could reach a FakeDebriefing that no longer exists.
        AchievementDebriefingSource::SetFinder(nullptr);
        CurrentDebriefing() = nullptr;
    }

    // Runs the start-up steps to their end.
    void StartUp() {
        // Start-up is spread over frames, and six are run here. If a change makes it take longer,
        // the checks below fail. A failed ASSERT leaves only this method, so the calling test
        // carries on.
        for (int i = 0; i < 6; ++i) world.runtime.Step(1.0 / 30);
        ASSERT_TRUE(achievements->IsLoadComplete());
        ASSERT_TRUE(monitor->IsLoadComplete());
    }

    void WriteSystemFileWithStats(const std::string& statsJson) {
        // Stamps the file with the test build's own version number.
        std::string version = std::to_string(PersistenceTestWorld::kBuildVersion);
        // statsJson is pasted in unquoted, so it must be a complete JSON value: "[]" ends the file
        // with "m_nonSteamStats":[]}.
        world.WriteFile(kSystemFile,
                        "{\"m_versionNumberSaveGame\":" + version + ",\"m_nonSteamStats\":" + statsJson + "}");
    }
    // A stats file has to be written before this call for its values to be read.
    void LoadSystemData() { ASSERT_EQ(systemData->Load(), SystemDataContainer::LoadError::NoError); }

    SaveData& NewCampaign() {
        // EXPECT rather than ASSERT, because gtest's ASSERT macros only work in functions
        // returning void.
        EXPECT_EQ(campaign->New(), SaveDataContainer::SaveError::NoError);
        return *campaign->GetData();
    }

    // Keeps the address, not a copy: the state must stay alive while it can be asked, so pass a
    // named object and not a temporary. Later changes to its fields are seen at once.
    void Debrief(const FakeDebriefing& state) { CurrentDebriefing() = &state; }

    // The id must be one the lookup finds, since the result is dereferenced directly. With the
    // default lists that means an entry of SceneStatIds.
    AchievementSystem::UserStat& Stat(const std::string& id) { return *AchievementSystem::GetUserStat(id); }

    // Declared before world, so it is built first and destroyed last and spans the whole life of
    // the runtime.
    engine::LogCapture log;
    PersistenceTestWorld world;
    crew_test::TestCrewServices* services = nullptr;
    SystemDataContainer* systemData = nullptr;
    SaveDataContainer* campaign = nullptr;
    SaveTypeAccess* access = nullptr;
    RecordingAchievementSystem* achievements = nullptr;
    AchievementMonitor* monitor = nullptr;
};

}  // namespace achievement_test
