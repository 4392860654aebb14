// The engine log: one line per message at one of three levels. Sinks receive every line; the
// default sink prints to standard error. Tests install a LogCapture to read what was written.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class Object;

enum class LogLevel { Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string message;
    std::string context;  // name of the scene object the line is about, if any
};

class Log {
public:
    using Sink = std::function<void(const LogLine&)>;

    static void Write(LogLevel level, const std::string& message, const Object* context = nullptr);
    static void Info(const std::string& message, const Object* context = nullptr) {
        Write(LogLevel::Info, message, context);
    }
    static void Warning(const std::string& message, const Object* context = nullptr) {
        Write(LogLevel::Warning, message, context);
    }
    static void Error(const std::string& message, const Object* context = nullptr) {
        Write(LogLevel::Error, message, context);
    }

    static int AddSink(Sink sink);
    static void RemoveSink(int id);
    // Whether lines also go to standard error (on by default; quiet in tests unless asked).
    static void SetPrintToStderr(bool print);
    static size_t GetErrorCount();

    static const char* LevelName(LogLevel level);
};

// Records every line written while it lives.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<LogLine>& GetLines() const { return m_lines; }
    bool Contains(const std::string& text) const;
    bool Contains(LogLevel level, const std::string& text) const;
    size_t Count(LogLevel level) const;
    std::vector<std::string> Messages() const;
    void Clear() { m_lines.clear(); }

private:
    int m_sinkId;
    std::vector<LogLine> m_lines;
};

}  // namespace engine
