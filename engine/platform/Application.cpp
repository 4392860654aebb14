#include "engine/platform/Application.h"

#include <cstdlib>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"

namespace engine {
namespace {

struct ApplicationState {
    std::filesystem::path persistentDataPath;
    std::filesystem::path streamingAssetsPath;
    bool headless = true;
};

ApplicationState& State() {
    static ApplicationState state;
    return state;
}

std::filesystem::path DefaultDataPath() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "veltranix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "veltranix";
    return std::filesystem::current_path() / "veltranix-data";
}

}  // namespace

const std::string& Application::GetProductName() {
    static const std::string name = "Veltranix";
    return name;
}

const std::string& Application::GetIdentifier() {
    static const std::string id = "net.veltranix.game";
    return id;
}

const std::string& Application::GetVersion() {
    static const std::string version = "1.0";
    return version;
}

std::filesystem::path Application::GetPersistentDataPath() {
    ApplicationState& state = State();
    if (state.persistentDataPath.empty()) state.persistentDataPath = DefaultDataPath();
    return state.persistentDataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) { State().persistentDataPath = path; }

std::filesystem::path Application::GetStreamingAssetsPath() {
    ApplicationState& state = State();
    if (!state.streamingAssetsPath.empty()) return state.streamingAssetsPath;
    if (ContentLibrary* content = ContentLibrary::Current()) return content->GetRoot() / "streaming";
    return std::filesystem::current_path() / "streaming";
}

void Application::SetStreamingAssetsPath(const std::filesystem::path& path) { State().streamingAssetsPath = path; }

bool Application::IsHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

void Application::Quit() {
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->SendApplicationQuit();
}

}  // namespace engine
