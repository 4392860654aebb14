// The newest balance messages, each with the game time and the difficulty adjust of its moment,
// for looking back at how a mission's difficulty moved.
#pragma once

#include <string>
#include <vector>

#include "game/frame/core/Singleton.h"

class BalanceLog : public OstervaineCommon::Singleton<BalanceLog> {
public:
    struct BalanceLogEntry {
        float m_time = 0.0f;
        std::string m_message;
        float m_balanceCurrent = 0.0f;
    };
    static constexpr size_t c_maxEntries = 50;

    void Awake() override;
    void LogMessage(const std::string& message);
    // Oldest first.
    const std::vector<BalanceLogEntry>& GetAllMessages() const { return m_logs; }

private:
    // Full, the oldest entry is rotated to the back and written over, so its text keeps its storage.
    std::vector<BalanceLogEntry> m_logs;
    // Texts with room made at set-up, moved into the entries as the log first fills.
    std::vector<std::string> m_spareTexts;
    static constexpr size_t c_preparedTextLength = 32;
};
