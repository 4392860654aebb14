// An analytics destination that keeps every event it is sent, in order, for tests and tools to
// read back.
#pragma once

#include <string>
#include <vector>

#include "engine/platform/AnalyticsClient.h"

namespace engine {

class AnalyticsRecorder final : public AnalyticsDestination {
public:
    void Send(const std::vector<AnalyticsEvent>& batch) override {
        m_events.insert(m_events.end(), batch.begin(), batch.end());
        ++m_batches;
    }

    const std::vector<AnalyticsEvent>& GetEvents() const { return m_events; }
    // The names of the events, in the order they were sent.
    std::vector<std::string> GetNames() const {
        std::vector<std::string> names;
        for (const AnalyticsEvent& e : m_events) names.push_back(e.GetName());
        return names;
    }
    int GetBatchCount() const { return m_batches; }
    void Clear() {
        m_events.clear();
        m_batches = 0;
    }

private:
    std::vector<AnalyticsEvent> m_events;
    int m_batches = 0;
};

}  // namespace engine
