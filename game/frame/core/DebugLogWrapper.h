// The single road for the game's log lines, at three levels. Nothing is filtered in any build.
#pragma once

#include <string>

namespace engine {
class Object;
}

class DebugLogWrapper {
public:
    static void Log(const std::string& message, const engine::Object* context = nullptr);
    static void LogWarning(const std::string& message, const engine::Object* context = nullptr);
    static void LogError(const std::string& message, const engine::Object* context = nullptr);
};
