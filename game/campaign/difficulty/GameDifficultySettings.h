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
        int32_t m_maxGroupAlign = 2;
        int32_t m_maxWingsDirect = 2;
        float m_shapingDifficultyModifierOffset = 0.0f;
        float m_passengerHealthMultiplier = 1.0f;
        void VisitFields(engine::FieldVisitor& v);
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
    int32_t GetDifficultySettingIndex(int32_t research, int32_t offset) const;

    float m_panicStationsDamageMultiplier = 1.1f;
    float m_casualDamageMultiplier = 0.5f;
    float m_casualEnemyHealthMultiplier = 0.75f;
    float m_panicStationsEnemyHealthMultiplier = 1.15f;
    float m_casualBoarderMultiplier = 0.5f;
    float m_classicDamageMultiplier = 1.0f;
    float m_classicEnemyHealthMultiplier = 1.0f;
    std::vector<DifficultySetting> m_difficultySettings;
};
