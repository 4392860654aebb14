// The design data of the higher subsystems that game modes and the current game state hold. The
// frame knows these only through the bases below; each subsystem derives its own asset type from
// its base (CampaignData from CampaignDataBase, and so on), and content names those types.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "game/frame/content/CatalogueAsset.h"
#include "game/frame/startup/DifficultyBoarderCounts.h"

class SaveData;

// A mission's data (missions). The current game state compares missions by identity.
class MissionDataBase : public engine::Asset {};

// A generator of missions from a seed (missions): the same seed gives the same mission.
class MissionDataTemplateBase : public engine::Asset {
public:
    virtual bool CanGenerate() const { return true; }
    // A new mission built from `seed` alone.
    virtual std::unique_ptr<MissionDataBase> Generate(int32_t seed) = 0;
};

// One campaign mission (campaign). Its identifier name is its unique reference, which saves and
// other missions know it by.
class CampaignMissionDataBase : public engine::Asset {
public:
    // Generated from a seed by a template rather than fixed.
    virtual bool IsDynamic() const = 0;
    // The fixed mission data, or what the template generates from `seed`.
    virtual MissionDataBase* GetMissionData(int32_t seed) = 0;
};

// A campaign's missions (campaign).
class CampaignDataBase : public engine::Asset {
public:
    // A new list of every campaign mission, in campaign order.
    virtual std::vector<CampaignMissionDataBase*> GetAllMissionData() const = 0;
    // Appends a mission that arrives later (downloadable content) to the run-time list.
    virtual void InjectMissionData(CampaignMissionDataBase* mission) {}
    // The development road into a mission with champion `index` (catalogue order): the champions
    // before it met and defeated, it met, research enough for it to appear, and a captain waiting
    // to be rescued. False when the campaign has no champion of that index.
    virtual bool PrepareChampionForSkipMission(SaveData& save, int32_t index) const { return false; }
};

// The ship's upgrade slots with their default items (campaign).
class ShipUpgradeLayoutBase : public engine::Asset {};

// Per-difficulty multipliers and tiers (campaign). The quiet answers are those of no difficulty.
class GameDifficultySettingsBase : public engine::Asset {
public:
    // The campaign save's difficulty option's multipliers.
    virtual float GetOverallDamageMultiplier() const { return 1.0f; }
    virtual float GetOverallEnemyHealthMultiplier() const { return 1.0f; }
    virtual float GetOverallEnemyHealthMultiplierDocker() const { return 1.0f; }
    virtual float GetBoarderDamageMultiplier() const { return 1.0f; }
    // The tier the campaign's research reaches, moved by `offset`, and a tier's enemy health.
    virtual int32_t GetCurrentDifficultySettingIndex(int32_t offset) const { return 0; }
    virtual float GetDifficultySettingEnemyHealthMultiplier(int32_t index) const { return 1.0f; }
    virtual float GetDifficultySettingPassengerHealthMultiplier(int32_t index) const { return 1.0f; }
    // A tier's limits on enemy ships holding alignment slots around one ship and on enemy fighter
    // wings attacking at once.
    static constexpr int32_t c_defaultMaxGroupAlign = 2;
    static constexpr int32_t c_defaultMaxWingsDirect = 2;
    virtual int32_t GetDifficultySettingMaxGroupAlign(int32_t index) const { return c_defaultMaxGroupAlign; }
    virtual int32_t GetDifficultySettingMaxWingsDirect(int32_t index) const { return c_defaultMaxWingsDirect; }
    virtual DifficultyBoarderCounts GetDifficultySettingBoarders(int32_t index) const { return {}; }
    // A tier's enemy turret damage factor where the dynamic difficulty stands (its adjust, 0 the
    // hardest to 1 the easiest).
    virtual float GetDifficultySettingEnemyDamageMultiplier(int32_t index, float difficultyAdjust01) const {
        return 1.0f;
    }
    // What a hack console of that code difficulty (the ship's kinds, as an integer) asks for:
    // digits per code and the number of codes; a scanned console asks for one.
    struct HackCodeAnswer {
        int32_t m_length = 4;
        int32_t m_numCodes = 1;
    };
    virtual HackCodeAnswer GetHackCodeSettings(int32_t codeDifficulty, bool scanned, int32_t customLength) const {
        return {customLength > 0 ? customLength : 4, 1};
    }
};

// A game mode's random events (missions).
class MissionManagerEventListBase : public engine::Asset {};

// A crew role type, a catalogue item (crew).
class CrewRoleTypeDataBase : public CatalogueAsset {};

// A gear preset, a catalogue item (crew).
class CrewEquipmentCataloguePresetBase : public CatalogueAsset {
public:
    struct WornItem {
        std::string identifier;  // the gear item's identifier name
        int32_t variantIndex = 0;
    };
    // The items a starting crew member given this preset wears, in preset order.
    virtual std::vector<WornItem> GetWornItems() const = 0;
};

// A news item, a catalogue item (campaign).
class TVStudioCatalogueItemBase : public CatalogueAsset {};
