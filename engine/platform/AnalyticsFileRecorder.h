// The analytics destination of a build without a network: every event becomes one line of JSON
// appended to a file (see AnalyticsEvent::ToJsonLine). A batch is written with one write and
// flushed; a failure throws FileIOError.
#pragma once

#include <filesystem>
#include <vector>

#include "engine/platform/AnalyticsClient.h"

namespace engine {

class AnalyticsFileRecorder final : public AnalyticsDestination {
public:
    explicit AnalyticsFileRecorder(std::filesystem::path file) : m_file(std::move(file)) {}

    void Send(const std::vector<AnalyticsEvent>& batch) override;
    const std::filesystem::path& GetFile() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace engine
