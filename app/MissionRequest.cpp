/*
 * Turns a mission name and seed into a request to GameStartup, trying the default mission for an
 * empty name, then a campaign file, then a plain mission file. Each refusal returns its text
 * before the random source is seeded or the start-up is given a mission, so an empty answer means
 * the request has been made. GameStartup must already exist, so the start-up scene has to be
 * loaded first. FreshMissionSeed draws from the same range that RequestMission accepts.
 */
#include "app/MissionRequest.h"

#include <filesystem>
#include <limits>
#include <random>

#include "app/GameOptions.h"
#include "engine/content/ContentLibrary.h"
#include "engine/math/SharedRandom.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/startup/GameStartup.h"
#include "game/campaign/CampaignMissionData.h"
#include "game/missions/manager/MissionDataTemplate.h"

namespace {

// The fresh campaign's crew and everything the mission draws come from the shared source: seeded
// here, one seed repeats the whole run.
void SeedTheRun(const std::string& name, int seed) {
    engine::SharedRandom::InitState(seed);
    DebugLogWrapper::Log("[SKIP MISSION] " + (name.empty() ? std::string("The default test mission") : name) +
                         " with seed " + std::to_string(seed));
}

}  // namespace

int FreshMissionSeed() {
    std::random_device device;
    // Both bounds are included, so a drawn seed passes the range check in RequestMission.
    return std::uniform_int_distribution<int>(MissionDataTemplate::c_minSeed, MissionDataTemplate::c_maxSeed)(device);
}

std::optional<std::string> RequestMission(engine::ContentLibrary& content, const std::string& name, int seed,
                                          std::optional<int> champion) {
    GameStartup* startup = GameStartup::Instance();
    if (startup == nullptr) return "the start-up scene has no GameStartup to start a mission with";
    // Checked ahead of the name, so a bad seed is refused for the default mission too.
    if (!MissionDataTemplate::IsSeedInRange(seed))
        return "--seed " + std::to_string(seed) +
               " is out of range for a mission: a mission's seed is a whole number from " +
               std::to_string(MissionDataTemplate::c_minSeed) + " to " + std::to_string(MissionDataTemplate::c_maxSeed);
    if (name.empty()) {
        if (startup->GetDefaultTestMission() == nullptr) return "the start-up scene names no default test mission";
        SeedTheRun(name, seed);
        // The cast picks the overload for plain mission data, since a bare nullptr has no type to
        // choose by. This overload takes no seed, hence the separate call after it; the campaign
        // overload below takes it directly.
        startup->SetSkipMission(static_cast<MissionDataBase*>(nullptr), std::nullopt, false, nullptr);
        startup->SetSkipMissionSeed(seed);
        return std::nullopt;
    }
    // The name goes into a content path: nothing but a plain file name may get that far.
    if (!GameOptions::IsValidMissionName(name)) return "'" + name + "' is not a mission name";
    const std::string campaignPath = "campaigns/" + name + ".json";
    const std::string missionPath = "missions/MissionData_" + name + ".json";
    std::error_code ec;
    // With `ec`, a missing file or a failed lookup gives false instead of throwing, and the search
    // moves on. For the name "Alpha", campaigns/Alpha.json is tried before
    // missions/MissionData_Alpha.json and wins if both exist.
    if (std::filesystem::is_regular_file(content.GetRoot() / campaignPath, ec)) {
        auto* cmd = content.Load<CampaignMissionDataBase>(campaignPath);
        if (cmd == nullptr) return campaignPath + " is not a campaign mission";
        // A generated mission that cannot be built is refused before anything is saved.
        if (auto* campaignMission = dynamic_cast<CampaignMissionData*>(cmd); campaignMission && cmd->IsDynamic()) {
            // dynamic_cast of a null pointer is null as well, so an absent template and one of
            // another type get the same answer.
            auto* generator = dynamic_cast<MissionDataTemplate*>(campaignMission->GetMissionDataTemplate());
            if (!generator) return campaignPath + ": m_missionDataTemplate: not a mission template";
            if (auto error = generator->Validate()) return campaignPath + ": m_missionDataTemplate: " + *error;
            // With a champion the mission is built only once the start-up has prepared the save.
            if (!champion && cmd->GetMissionData(seed) == nullptr)
                return campaignPath + ": m_missionDataTemplate: no mission for seed " + std::to_string(seed);
        }
        // Seeded after the checks, so that random numbers drawn from the shared source by the
        // trial build above cannot shift the sequence the run starts from.
        SeedTheRun(name, seed);
        startup->SetSkipMission(cmd, champion, seed, std::nullopt, false);
        return std::nullopt;
    }
    if (std::filesystem::is_regular_file(content.GetRoot() / missionPath, ec)) {
        auto* mission = content.Load<MissionDataBase>(missionPath);
        if (mission == nullptr) return missionPath + " is not a mission's data";
        SeedTheRun(name, seed);
        startup->SetSkipMission(mission, std::nullopt, false, nullptr);
        startup->SetSkipMissionSeed(seed);
        return std::nullopt;
    }
    // Reached only when neither path is a regular file; a file that exists but does not load as
    // the expected type has been answered above with its own message.
    return "unknown mission '" + name + "': the content has neither " + campaignPath + " nor " + missionPath;
}
