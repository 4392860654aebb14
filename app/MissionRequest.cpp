#include "MissionRequest.h"

#include <filesystem>

#include "GameOptions.h"
#include "engine/content/ContentLibrary.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/startup/GameStartup.h"

std::optional<std::string> RequestMission(engine::ContentLibrary& content, const std::string& name, int seed) {
    GameStartup* startup = GameStartup::Instance();
    if (startup == nullptr) return "the start-up scene has no GameStartup to start a mission with";
    if (name.empty()) {
        if (startup->GetDefaultTestMission() == nullptr) return "the start-up scene names no default test mission";
        startup->SetSkipMission(static_cast<MissionDataBase*>(nullptr), std::nullopt, false, nullptr);
        return std::nullopt;
    }
    // The name goes into a content path: nothing but a plain file name may get that far.
    if (!GameOptions::IsValidMissionName(name)) return "'" + name + "' is not a mission name";
    const std::string campaignPath = "campaigns/" + name + ".json";
    const std::string missionPath = "missions/MissionData_" + name + ".json";
    std::error_code ec;
    if (std::filesystem::is_regular_file(content.GetRoot() / campaignPath, ec)) {
        auto* cmd = content.Load<CampaignMissionDataBase>(campaignPath);
        if (cmd == nullptr) return campaignPath + " is not a campaign mission";
        startup->SetSkipMission(cmd, std::nullopt, seed, std::nullopt, false);
        return std::nullopt;
    }
    if (std::filesystem::is_regular_file(content.GetRoot() / missionPath, ec)) {
        auto* mission = content.Load<MissionDataBase>(missionPath);
        if (mission == nullptr) return missionPath + " is not a mission's data";
        startup->SetSkipMission(mission, std::nullopt, false, nullptr);
        return std::nullopt;
    }
    return "unknown mission '" + name + "': the content has neither " + campaignPath + " nor " + missionPath;
}
