/*
 * Turns each message into one LogLine, prints it if printing is on and hands it to the sinks in
 * the order they were added. Sinks, ids, the print switch and the error count sit in one
 * process-wide state, used here without a lock. LogCapture is itself a sink, collecting lines from
 * its constructor to its destructor.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

struct LogState {
    std::vector<std::pair<int, Log::Sink>> sinks;
    int nextSinkId = 1;
    bool printToStderr = true;
    size_t errorCount = 0;
};

// Built on first use, so code that logs while other statics are still being set up finds it ready.
LogState& State() {
    static LogState state;
    return state;
}

}  // namespace

void Log::Write(LogLevel level, const std::string& message, const Object* context) {
    LogState& state = State();
    // A component is known by its scene object's name.
    std::string contextName;
    if (auto* component = dynamic_cast<const Component*>(context); component && component->TryGetGameObject())
        contextName = component->TryGetGameObject()->GetName();
    else if (context)
        contextName = context->GetName();
    LogLine line{level, message, contextName};
    // Counted before the sinks run and whether or not printing is on, so a sink that reads
    // GetErrorCount sees its own line included.
    if (level == LogLevel::Error) ++state.errorCount;
    if (state.printToStderr) {
        std::fprintf(stderr, "%s %s%s%s\n", LevelName(level), message.c_str(), context ? " @" : "",
                     context ? line.context.c_str() : "");
    }
    // A sink may remove itself while called: walk a copy.
    auto sinks = state.sinks;
    // Because of the copy, a sink added during this walk starts with the next line, and one
    // removed by an earlier sink still gets this one.
    for (auto& [id, sink] : sinks) sink(line);
}

int Log::AddSink(Sink sink) {
    LogState& state = State();
    int id = state.nextSinkId++;
    state.sinks.emplace_back(id, std::move(sink));
    return id;
}

void Log::RemoveSink(int id) {
    auto& sinks = State().sinks;
    for (auto it = sinks.begin(); it != sinks.end(); ++it) {
        if (it->first == id) {
            sinks.erase(it);
            return;
        }
    }
}

void Log::SetPrintToStderr(bool print) { State().printToStderr = print; }
size_t Log::GetErrorCount() { return State().errorCount; }

const char* Log::LevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Info:
            return "[info]";
        case LogLevel::Warning:
            return "[warning]";
        case LogLevel::Error:
            return "[error]";
    }
    return "[?]";
}

LogCapture::LogCapture() {
    // The sink holds this capture's address and the id allows one removal, hence no copying of a
    // capture.
    m_sinkId = Log::AddSink([this](const LogLine& line) { m_lines.push_back(line); });
}

LogCapture::~LogCapture() { Log::RemoveSink(m_sinkId); }

bool LogCapture::Contains(const std::string& text) const {
    for (const auto& line : m_lines)
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, const std::string& text) const {
    for (const auto& line : m_lines)
        if (line.level == level && line.message.find(text) != std::string::npos) return true;
    return false;
}

size_t LogCapture::Count(LogLevel level) const {
    size_t n = 0;
    for (const auto& line : m_lines) n += line.level == level ? 1 : 0;
    return n;
}

std::vector<std::string> LogCapture::Messages() const {
    std::vector<std::string> out;
    for (const auto& line : m_lines) out.push_back(line.message);
    return out;
}

}  // namespace engine
