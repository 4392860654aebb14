// How hard the campaign is: the difficulty option's fixed multipliers, and the tiers the
// campaign's research reaches, each with the ranges the dynamic difficulty moves enemies within.
// Every question reads the current campaign save; without one (a test world) it answers as a new
// Classic campaign with no research.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "game/frame/persistence/SaveData.h"
#include "game/frame/startup/GameModeData.h"
#include "game/ship/hacking/HackCodeSource.h"

class GameDifficultySettings : public GameDifficultySettingsBase {
public:
    // A range from the easiest to the hardest value.
    struct DynamicDifficultyVariable {
        float m_easiestValue = 0.0f;
        float m_hardestValue = 0.0f;
        void VisitFields(engine::FieldVisitor& v);

        float GetResult(float t) const;
        // At the dynamic difficulty's easiest state (adjust 1) the easiest value, at its hardest
        // (adjust 0) the hardest. The mission's balance state supplies the adjust.
        float GetKickResult(float difficultyAdjust01) const;
    };

    // One tier, applying from its minimum research.
    struct DifficultySetting {
        int32_t m_minResearchPoints = 0;
        DynamicDifficultyVariable m_enemyDamageMultiplier;
        DynamicDifficultyVariable m_enemyAccuracy;
        float m_enemyHealthMultiplier = 1.0f;
        int32_t m_newRecruitStartingLevel0Based = 0;
        // The ship a lost one is replaced by.
        ShipUpgradeLayoutBase* m_defaultShip = nullptr;
        int32_t m_minBoardersTotal = 0;
        int32_t m_maxBoardersTotal = 0;
        int32_t m_maxBoardersTougher = 0;
        int32_t m_minBoardersTougher = 0;
        int32_t m_maxGroupAlign = 2;
        int32_t m_maxWingsDirect = 2;
        float m_shapingDifficultyModifierOffset = 0.0f;
        std::string m_newRecruitEquipmentPresetName;  // empty: none
        float m_passengerHealthMultiplier = 1.0f;
        void VisitFields(engine::FieldVisitor& v);
    };

    // How hard a hacking console's codes are; the automatic kinds follow the campaign's progress.
    using CodeDifficulty = HackCodeSource::CodeDifficulty;
    struct CodeDifficultyResult {
        int32_t m_length = 0;  // digits per code
        int32_t m_numCodes = 0;
    };

    void VisitFields(engine::FieldVisitor& v) override;

    float GetOverallDamageMultiplier() const override;
    float GetOverallEnemyHealthMultiplier() const override;
    float GetOverallEnemyHealthMultiplierDocker() const override;
    float GetBoarderDamageMultiplier() const override;
    // The same for a given option (any other value answers as Classic).
    float GetOverallDamageMultiplier(SaveData::Difficulty option) const;
    float GetOverallEnemyHealthMultiplier(SaveData::Difficulty option) const;
    static float GetOverallEnemyHealthMultiplierDocker(SaveData::Difficulty option);
    float GetBoarderDamageMultiplier(SaveData::Difficulty option) const;

    // The tier the campaign's research reaches, moved by `offset` and kept within the table. With
    // no tiers authored, a default tier.
    const DifficultySetting& GetCurrentDifficultySetting(int32_t offset) const;
    int32_t GetCurrentDifficultySettingIndex(int32_t offset) const override;
    // The tier's enemy health multiplier (the default tier's for an index outside the table).
    float GetDifficultySettingEnemyHealthMultiplier(int32_t index) const override;
    float GetDifficultySettingPassengerHealthMultiplier(int32_t index) const override;
    int32_t GetDifficultySettingMaxGroupAlign(int32_t index) const override;
    int32_t GetDifficultySettingMaxWingsDirect(int32_t index) const override;
    float GetDifficultySettingEnemyDamageMultiplier(int32_t index, float difficultyAdjust01) const override;
    int32_t GetDifficultySettingIndex(int32_t research, int32_t offset) const;

    // The codes a console asks for: Custom gives one code of `customLength`; a scanned console one
    // code; each choice between two values is an even draw of the shared random source, the
    // number of codes first. The automatic kinds read the campaign's hack count and research.
    CodeDifficultyResult GetCodeSettings(CodeDifficulty difficulty, bool scanned, int32_t customLength) const;
    HackCodeAnswer GetHackCodeSettings(int32_t codeDifficulty, bool scanned, int32_t customLength) const override;
    static CodeDifficultyResult GetCodeSettings(CodeDifficulty difficulty, bool scanned, int32_t customLength,
                                                int32_t timesHacked, int32_t research);
    // The fixed kind an automatic one stands for at that progress; fixed kinds answer themselves.
    static CodeDifficulty ResolveCodeDifficulty(CodeDifficulty difficulty, int32_t timesHacked, int32_t research);

    float m_panicStationsDamageMultiplier = 1.1f;
    float m_casualDamageMultiplier = 0.5f;
    float m_casualEnemyHealthMultiplier = 0.75f;
    float m_panicStationsEnemyHealthMultiplier = 1.15f;
    float m_casualBoarderMultiplier = 0.5f;
    float m_classicDamageMultiplier = 1.0f;
    float m_classicEnemyHealthMultiplier = 1.0f;
    std::vector<DifficultySetting> m_difficultySettings;
};
