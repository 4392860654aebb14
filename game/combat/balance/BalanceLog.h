// The newest balance messages, each with the game time and the difficulty adjust of its moment,
// for looking back at how a mission's difficulty moved.
#pragma once

#include <deque>
#include <string>

#include "game/frame/core/Singleton.h"

class BalanceLog : public OstervaineCommon::Singleton<BalanceLog> {
public:
    struct BalanceLogEntry {
        float m_time = 0.0f;
        std::string m_message;
        float m_balanceCurrent = 0.0f;
    };
    static constexpr size_t c_maxEntries = 50;

    void LogMessage(const std::string& message);
    const std::deque<BalanceLogEntry>& GetAllMessages() const { return m_logs; }

private:
    std::deque<BalanceLogEntry> m_logs;
};
