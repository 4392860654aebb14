#include "engine/platform/AnalyticsFileRecorder.h"

#include <fstream>
#include <string>
#include <system_error>

#include "engine/platform/FileIO.h"

namespace engine {

void AnalyticsFileRecorder::Send(const std::vector<AnalyticsEvent>& batch) {
    std::string text;
    for (const AnalyticsEvent& event : batch) text += event.ToJsonLine() + "\n";
    if (text.empty()) return;
    std::error_code ec;
    if (m_file.has_parent_path()) std::filesystem::create_directories(m_file.parent_path(), ec);
    // A run killed while writing leaves its last line unfinished: end it, or the first event of
    // this batch (often the report of that very kill) would be glued to it and unreadable.
    if (std::ifstream last(m_file, std::ios::binary | std::ios::ate); last && last.tellg() > 0) {
        last.seekg(-1, std::ios::end);
        char c = '\n';
        if (last.get(c) && c != '\n') text.insert(text.begin(), '\n');
    }
    // Appended rather than replaced: the record only grows, and a crash can cost at most the
    // batch being written, never the lines before it.
    std::ofstream out(m_file, std::ios::binary | std::ios::app);
    if (!out) throw FileIOError("cannot open " + m_file.string() + " to record analytics events", m_file);
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.flush();
    if (!out) throw FileIOError("cannot write analytics events to " + m_file.string(), m_file);
}

}  // namespace engine
