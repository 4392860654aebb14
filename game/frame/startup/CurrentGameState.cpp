/*
 * Resolves the current mode from a remembered name against a list that grows as modes are added,
 * so the name and the mode may come in either order. Changes of mode go through SetGameMode, also
 * those that start from a mission and search the modes' campaigns. CreateNewSaveGameStandard reads
 * the selected mode and fills a fresh record in the campaign container before writing it.
 */
#include "game/frame/startup/CurrentGameState.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameMode.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/crewdata/CrewMemberServices.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_COMPONENT(CurrentGameState);

void CurrentGameState::VisitFields(engine::FieldVisitor& v) {
    engine::IdentifierField<GameMode>(v, "m_defaultGameModeName", m_defaultGameModeName, "game mode");
    engine::IdentifierField<GameMode>(v, "m_gameModeDLC1", m_gameModeDLC1, "game mode");
    engine::IdentifierField<GameMode>(v, "m_gameModeDLC2", m_gameModeDLC2, "game mode");
}

void CurrentGameState::Awake() {
    // No mode is known yet: the name waits for the catalogue loaders to add the mode.
    SetGameMode(m_defaultGameModeName);
}

void CurrentGameState::AddGameMode(GameMode* gm) {
    if (!gm) return;
    std::string name = gm->GetIdentifierName();
    bool replaced = false;
    // Replacing in place keeps the mode's position, which matters because TrySetGameModeForMission
    // lets the last match in this order win.
    for (auto& [key, mode] : m_gameModes) {
        if (key == name) {
            mode = gm;
            replaced = true;
            break;
        }
    }
    if (!replaced) m_gameModes.emplace_back(name, gm);
    // Needed after a replacement too, or m_currentGameMode would still point at the old object of
    // that name. The argument is the very string SetGameMode assigns to, and self-assignment
    // leaves a std::string unchanged.
    SetGameMode(m_currentGameModeString);
}

void CurrentGameState::SetGameMode(const std::string& gameModeString) {
    DebugLogWrapper::Log("Setting GameMode to: " + gameModeString);
    m_currentGameModeString = gameModeString;
    // Cleared before the search, so that an unknown name does not leave the previous mode selected
    // under the new name.
    m_currentGameMode = nullptr;
    for (const auto& [key, mode] : m_gameModes)
        if (key == gameModeString) m_currentGameMode = mode;
}

// The quiet way to ask for a mode that may not be there yet, since GetGameMode logs an error on a
// miss.
bool CurrentGameState::HasGameMode(const std::string& gameModeString) const {
    for (const auto& entry : m_gameModes)
        if (entry.first == gameModeString) return true;
    return false;
}

GameMode* CurrentGameState::GetGameMode(const std::string& gameModeString) const {
    for (const auto& [key, mode] : m_gameModes)
        if (key == gameModeString) return mode;
    DebugLogWrapper::LogError("No GameMode named " + gameModeString);
    return nullptr;
}

void CurrentGameState::TrySetGameModeForMission(MissionDataBase* missionToLoad) {
    if (!missionToLoad) return;
    for (const auto& [name, mode] : m_gameModes) {
        CampaignDataBase* campaign = mode ? mode->GetCampaignData() : nullptr;
        if (!campaign) continue;
        for (CampaignMissionDataBase* cmd : campaign->GetAllMissionData()) {
            // IsDynamic is asked first, so the seed 0 never generates a mission just to compare
            // it. SetGameMode does not touch m_gameModes, so calling it inside the loop keeps the
            // iteration and `name` valid.
            if (cmd && !cmd->IsDynamic() && cmd->GetMissionData(0) == missionToLoad) SetGameMode(name);
        }
    }
}

void CurrentGameState::TrySetGameModeForMission(CampaignMissionDataBase* missionToLoad) {
    if (!missionToLoad) return;
    for (const auto& [name, mode] : m_gameModes) {
        CampaignDataBase* campaign = mode ? mode->GetCampaignData() : nullptr;
        if (!campaign) continue;
        for (CampaignMissionDataBase* cmd : campaign->GetAllMissionData())
            if (cmd == missionToLoad) SetGameMode(name);
    }
}

void CurrentGameState::SetCurrentMissionData(CampaignMissionDataBase* cmd, MissionDataBase* md, int32_t seed,
                                             bool simulate) {
    m_currentMissionInfo = CurrentMissionInfo{cmd, md, seed};
    m_isSimulating = simulate;
}

bool CurrentGameState::CreateNewSaveGameStandard() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SaveDataContainer* container = access ? access->GetCampaignData() : nullptr;
    GameMode* mode = m_currentGameMode;
    if (!container || !mode) {
        // With both missing, the container's message is the one logged.
        DebugLogWrapper::LogError(container ? "[SAVE] No game mode to create a new campaign for"
                                            : "[SAVE] No campaign container to create a new campaign in");
        return false;
    }
    using SaveError = SaveDataContainer::SaveError;
    // Built in memory and written once: a blank record on disk first would outlive a kill before
    // the full one, and would become the backup instead of the campaign it replaced.
    if (container->NewUnwritten() != SaveError::NoError || !container->GetData()) {
        DebugLogWrapper::LogError("[SAVE] The new campaign record could not be created");
        return false;
    }
    SaveData& save = *container->GetData();
    CrewMemberServices* services = CrewMemberServices::Find();

    // GetRequiredRoles reads the crew size from the container's current record, so it has to come
    // after NewUnwritten; asked earlier, it would follow the campaign being replaced.
    const std::vector<CrewRoleTypeDataBase*>& roles = mode->GetRequiredRoles();
    const auto& presets = mode->GetStartingPresets();
    // Roles and presets are paired by index, and a skipped role does not shift the pairing:
    // presets[1] belongs to roles[1] even when roles[0] is null. Members beyond the end of the
    // presets get no preset gear.
    for (size_t i = 0; i < roles.size(); ++i) {
        if (!roles[i]) continue;
        std::unique_ptr<CrewMemberData> member = CrewMemberData::NormalToUltraRare(*roles[i], false);
        if (!member) continue;
        // Ownership moves into the save, so the steps below work on the returned pointer and no
        // longer on `member`.
        CrewMemberData* added = save.AddCrewMember(std::move(member));
        // Adds the XP of each level below the starting one: a starting level of 3 adds the
        // requirements of levels 0, 1 and 2, and 0 adds nothing.
        if (services && added->GetRolePrimary())
            for (int32_t level = 0; level < mode->GetStartingCrewLevel0Based(); ++level)
                added->GetRolePrimary()->ModifyXP(services->GetXPRequiredForLevel(level));
        if (i < presets.size() && presets[i])
            for (const auto& worn : presets[i]->GetWornItems())
                added->GetEquipment().SetItem(worn.identifier, worn.variantIndex);
    }

    save.ModifyCredits(mode->GetStartingCredits());
    save.ModifyResearch(mode->GetStartingResearch());
    if (mode->GetUpgradeLayoutExtra()) save.GetShipUpgradeData().ApplyOverlay(mode->GetUpgradeLayoutExtra());
    for (TVStudioCatalogueItemBase* item : mode->GetStartingNewsItems())
        if (item) save.AddTVItem(*item, nullptr, std::nullopt, 2, true);

    if (container->Save() != SaveError::NoError) {
        DebugLogWrapper::LogError("[SAVE] The new campaign could not be saved");
        return false;
    }
    return true;
}
