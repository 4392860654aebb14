// One campaign the player can play (the main campaign and the two downloadable ones), as a
// catalogue item: its campaign data, starting resources and crew, ship, difficulty settings,
// research reward factors and the file name format of its save slots. Game modes enter the
// current game state through the catalogue loaders.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/startup/GameModeData.h"

namespace engine {
class Template;
}

class GameMode : public CatalogueAsset {
public:
    // The campaign record's crew size option that selects the large starting crew.
    static constexpr int32_t c_crewSizeIncreased = 1;

    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetIdentifierName() const override { return GetName(); }
    void AddToCatalogue() override;

    // The starting crew's roles for the current campaign record's crew size option (the classic
    // crew while no campaign is loaded).
    const std::vector<CrewRoleTypeDataBase*>& GetRequiredRoles() const;
    // The starting crew's roles for a crew size option of the campaign record.
    const std::vector<CrewRoleTypeDataBase*>& GetRequiredRoles(int32_t crewSize) const;
    // The research reward factor for a mission played `timesPlayed` times before: the entry at
    // that index, the last one beyond the table, 1 for an empty table.
    float GetResearchMultiplier(int32_t timesPlayed) const;
    // This mode's value, or the main mode's when this one has none.
    ShipUpgradeLayoutBase* GetUpgradeLayout() const;
    engine::Template* GetShipPrefab() const;

    CampaignDataBase* GetCampaignData() const { return m_campaignData; }
    int32_t GetStartingCredits() const { return m_startingCredits; }
    int32_t GetStartingResearch() const { return m_startingResearch; }
    const std::vector<CrewEquipmentCataloguePresetBase*>& GetStartingPresets() const { return m_startingCrewPresets; }
    int32_t GetStartingCrewLevel0Based() const { return m_startingCrewLevel0Based; }
    const std::vector<TVStudioCatalogueItemBase*>& GetStartingNewsItems() const { return m_startingNewsItems; }
    GameDifficultySettingsBase* GetDifficultySettings() const { return m_difficultySettings; }
    ShipUpgradeLayoutBase* GetUpgradeLayoutExtra() const { return m_startingShipUpgradeExtra; }
    const std::string& GetSaveGameFormat() const { return m_saveGameFormat; }
    int32_t GetStartScreenIndex() const { return m_startScreenIndex; }
    // Flags of SpaceDebris::SpaceDebrisCategory.
    int32_t GetValidDebrisCategories() const { return m_validDebrisCategories; }
    MissionManagerEventListBase* GetEventList() const { return m_randomEventList; }
    bool HasTutorial() const { return m_hasTutorial; }
    bool HasChallengeMissions() const { return m_hasChallengeMissions; }
    bool GetGoStraightToNewMission() const { return m_goStraightToMissionOnNewGame; }
    engine::Template* GetIntroCutscene() const { return m_newGameCutscene; }
    const std::string& GetCompletionMission() const { return m_completionMissionIdentifier; }

private:
    // The main mode, when it is another mode than this one.
    const GameMode* GetOtherMainMode() const;

    std::vector<CrewRoleTypeDataBase*> m_roleRequirements;
    std::vector<CrewRoleTypeDataBase*> m_roleRequirementsLarge;
    int32_t m_startingCredits = 0;
    int32_t m_startingResearch = 0;
    CampaignDataBase* m_campaignData = nullptr;
    engine::Template* m_shipPrefab = nullptr;
    ShipUpgradeLayoutBase* m_shipUpgradeLayout = nullptr;
    GameDifficultySettingsBase* m_difficultySettings = nullptr;
    std::vector<TVStudioCatalogueItemBase*> m_startingNewsItems;
    int32_t m_startingCrewLevel0Based = 0;
    ShipUpgradeLayoutBase* m_startingShipUpgradeExtra = nullptr;
    std::vector<CrewEquipmentCataloguePresetBase*> m_startingCrewPresets;
    std::vector<float> m_researchRewardMultiplier{1.0f, 0.5f, 0.25f, 0.1f, 0.0f};
    std::string m_saveGameFormat = "Veltranix_Main_{0}.dat";
    int32_t m_startScreenIndex = 0;
    int32_t m_validDebrisCategories = 0;
    MissionManagerEventListBase* m_randomEventList = nullptr;
    bool m_hasTutorial = true;
    std::string m_completionMissionIdentifier = "C04_M01";
    bool m_hasChallengeMissions = true;
    bool m_goStraightToMissionOnNewGame = true;
    engine::Template* m_newGameCutscene = nullptr;
};
