/*
 * Keeps the application's paths, headless flag and write-check result in one process-wide state
 * that the static methods read and change. Paths that were not set are worked out on request: the
 * data folder from the environment, the streaming folder from the current content library. The
 * write check is run once for a data folder and its answer reused until another folder is set.
 * There is no locking here.
 */
#include "engine/platform/Application.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "engine/platform/FileIO.h"

namespace engine {
namespace {

struct ApplicationState {
    std::filesystem::path persistentDataPath;
    std::filesystem::path streamingAssetsPath;
    bool headless = true;
    bool writeChecked = false;
    // Empty both before the check and after a successful one, which is why writeChecked is kept
    // beside it.
    std::optional<std::string> writeProblem;
};

// Built on the first call, so code that runs during static initialization can use it too.
ApplicationState& State() {
    static ApplicationState state;
    return state;
}

std::filesystem::path DefaultDataPath() {
    // A variable that is set but empty counts as unset; otherwise the result would be a relative
    // path.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::filesystem::path(xdg) / "veltranix";
    if (const char* home = std::getenv("HOME"); home && *home)
        return std::filesystem::path(home) / ".local" / "share" / "veltranix";
    return std::filesystem::current_path() / "veltranix-data";
}

// Creates the folder and a file in it, and takes the file away again.
std::optional<std::string> ProbeWrite(const std::filesystem::path& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return "it cannot be created: " + ec.message();
    const std::filesystem::path probe = FileIO::TemporaryPathFor(folder / ".write-check");
    // O_EXCL makes the open fail if the name exists, so the probe neither truncates nor later
    // unlinks a file that was already there.
    const int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) return std::string("no file can be made in it: ") + std::strerror(errno);
    ::close(fd);
    ::unlink(probe.c_str());
    return std::nullopt;
}

}  // namespace

std::optional<std::string> Application::GetPersistentDataWriteProblem() {
    ApplicationState& state = State();
    if (!state.writeChecked) {
        state.writeProblem = ProbeWrite(GetPersistentDataPath());
        state.writeChecked = true;
    }
    return state.writeProblem;
}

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
    // The default is stored on first use, so later changes to the environment do not move the
    // folder. Setting an empty path brings the default back.
    if (state.persistentDataPath.empty()) state.persistentDataPath = DefaultDataPath();
    return state.persistentDataPath;
}

void Application::SetPersistentDataPath(const std::filesystem::path& path) {
    ApplicationState& state = State();
    state.persistentDataPath = path;
    // The earlier answer belonged to the old folder. Without this the next ask would repeat it for
    // the new one.
    state.writeChecked = false;
    state.writeProblem.reset();
}

std::filesystem::path Application::GetStreamingAssetsPath() {
    ApplicationState& state = State();
    if (!state.streamingAssetsPath.empty()) return state.streamingAssetsPath;
    // Not stored, unlike the data path: the result follows whichever content library is current at
    // the time of the call.
    if (ContentLibrary* content = ContentLibrary::Current()) return content->GetRoot() / "streaming";
    return std::filesystem::current_path() / "streaming";
}

void Application::SetStreamingAssetsPath(const std::filesystem::path& path) { State().streamingAssetsPath = path; }

bool Application::IsHeadless() { return State().headless; }
void Application::SetHeadless(bool headless) { State().headless = headless; }

void Application::Quit() {
    // Without a current runtime the request is dropped.
    if (Runtime* runtime = Runtime::TryCurrent()) runtime->SendApplicationQuit();
}

}  // namespace engine
