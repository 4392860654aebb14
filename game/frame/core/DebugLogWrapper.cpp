/*
 * Passes each message and its optional context object on to the engine log unchanged; plain Log
 * lines go out at Info level.
 */
#include "game/frame/core/DebugLogWrapper.h"

#include "engine/core/Log.h"

void DebugLogWrapper::Log(const std::string& message, const engine::Object* context) {
    engine::Log::Info(message, context);
}

void DebugLogWrapper::LogWarning(const std::string& message, const engine::Object* context) {
    engine::Log::Warning(message, context);
}

void DebugLogWrapper::LogError(const std::string& message, const engine::Object* context) {
    engine::Log::Error(message, context);
}
