// What the slot list shows of a campaign file without loading the campaign: its credits,
// statistics and completed missions, read from the same file (every other key is ignored).
// Never written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/frame/persistence/GameplayStatistics.h"
#include "game/frame/persistence/GenericDataSaveable.h"

class SaveDataPreview : public GenericDataSaveable {
public:
    SaveDataPreview() : m_stats(GameplayStatistics()) {}

    int32_t GetCredits() const { return m_creditsCurrency; }
    GameplayStatistics& GetStats() {
        if (!m_stats) m_stats.emplace();
        return *m_stats;
    }
    const std::vector<std::string>& GetCompletedMissions() const { return m_completedMissions; }
    // Whether the campaign holds the current game mode's completion mission.
    bool IsGameComplete() const;
    // The slot's info text in the current language, built once: the language text
    // "system_save_data_info" with the successful missions, the credits ("{0:N0}") and the save
    // time ("G"), both in the language's culture.
    const std::string& GetInfoText();

    void SetUpNew() override {}
    void Upgrade(int32_t fromVersion, int32_t toVersion) override {}

protected:
    void VisitRecordFields(SaveFieldVisitor& v) override;

private:
    int32_t m_creditsCurrency = 0;
    std::optional<GameplayStatistics> m_stats;
    std::vector<std::string> m_completedMissions;
    std::optional<std::string> m_infoText;  // not saved
};
