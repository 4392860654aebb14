// The save record of one slot of the earlier game, as far as the crew import reads it: the slot's
// crew, its former crew, the crews of completed missions and the time played. Read only; its
// version is never checked (the earlier game's numbers mean nothing to this build).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ratio>
#include <string>
#include <string_view>
#include <vector>

#include "game/frame/import/BrastovaneCrewmemberData.h"
#include "game/frame/persistence/GenericDataSaveable.h"

class BrastovaneSaveData : public GenericDataSaveable {
public:
    // Time played, to 100 ns as the earlier game counts it.
    using TimePlayed = std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>;

    struct CompletedMission {
        std::string m_missionReference;
        std::vector<BrastovaneCrewmemberData> m_crewCompletedWith;

        void VisitSaveFields(SaveFieldVisitor& v);
    };

    int32_t GetVersionNumber() const override { return 0; }
    void SetUpNew() override {}
    void Upgrade(int32_t fromVersion, int32_t toVersion) override {}

    TimePlayed GetTimePlayed() const { return m_saveTimeSpan; }
    const std::vector<BrastovaneCrewmemberData>& GetActiveCrewmen() const { return m_activeCrewmen; }
    const std::vector<BrastovaneCrewmemberData>& GetPastCrewmen() const { return m_pastCrewmen; }
    const std::vector<CompletedMission>& GetCrewCompletedMissions() const { return m_crewCompletedMissions; }

    // The earlier game's duration text: "[-][d.]hh:mm:ss[.fffffff]"; nothing for any other text.
    static std::optional<TimePlayed> ParseTimeSpan(std::string_view text);
    static std::string FormatTimeSpan(TimePlayed time);

protected:
    void VisitRecordFields(SaveFieldVisitor& v) override;

private:
    std::vector<CompletedMission> m_crewCompletedMissions;
    std::vector<BrastovaneCrewmemberData> m_activeCrewmen;
    std::vector<BrastovaneCrewmemberData> m_pastCrewmen;
    TimePlayed m_saveTimeSpan{0};
};
