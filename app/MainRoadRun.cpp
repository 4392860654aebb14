/*
 * Plays a fixed list of launches, each as a child process waited for before the next starts, all
 * on one temporary data folder, so what one launch saves there is on disk for the next. Launches
 * gives the list, Arguments turns an entry into command-line options, and RunChild starts the
 * child and reduces its end to one number. Play ties them together and stops at the first launch
 * that does not return 0.
 */
#include "app/MainRoadRun.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <system_error>

extern char** environ;

namespace {

// The child's exit code, or -1 when it could not be started or did not exit on its own.
int RunChild(const std::filesystem::path& program, const std::vector<std::string>& args, std::string& why) {
    std::vector<std::string> all{program.string()};
    all.insert(all.end(), args.begin(), args.end());
    // argv points into the strings of `all`, so `all` must not change from here until the child is
    // started; posix_spawn finds the end of the list by the null entry.
    std::vector<char*> argv;
    for (std::string& a : all) argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    // No shell: the folder and file names go to the child as they are.
    if (const int error = posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ); error != 0) {
        why = std::strerror(error);
        return -1;
    }
    int status = 0;
    // A signal handled by this process can interrupt the wait with EINTR; it is then repeated, or
    // the child would be left running without its exit status collected.
    while (waitpid(pid, &status, 0) < 0)
        if (errno != EINTR) {
            why = std::strerror(errno);
            return -1;
        }
    // An exit status read this way is 0 to 255, so -1 cannot be mistaken for one; `why` is filled
    // only along with -1.
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    why = WIFSIGNALED(status) ? "stopped by signal " + std::to_string(WTERMSIG(status)) : "did not exit";
    return -1;
}

}  // namespace

const std::vector<MainRoadRun::Launch>& MainRoadRun::Launches() {
    // Bounded a little past each script's last step.
    static const std::vector<Launch> launches{{"MainRoad.txt", 16000, true}, {"MainRoadContinue.txt", 3000, false}};
    return launches;
}

std::vector<std::string> MainRoadRun::Arguments(const Launch& launch, const std::string& contentDir,
                                                const std::filesystem::path& dataDir, int seed, bool failOnError) {
    std::vector<std::string> args{"--headless",
                                  "--content",
                                  contentDir,
                                  "--data-dir",
                                  dataDir.string(),
                                  "--input-script",
                                  (std::filesystem::path(contentDir) / "input" / launch.script).string(),
                                  "--frames",
                                  std::to_string(launch.frames),
                                  "--seed",
                                  std::to_string(seed)};
    if (launch.soakRun) args.push_back("--soak-run");
    if (failOnError) args.push_back("--fail-on-error");
    return args;
}

int MainRoadRun::Play(const std::filesystem::path& program, const std::string& contentDir, int seed, bool failOnError,
                      std::ostream& out) {
    std::string folder = (std::filesystem::temp_directory_path() / "veltranix-road-XXXXXX").string();
    // mkdtemp writes the unique name over the six X characters in place, so `folder` holds the
    // real path afterwards.
    if (!mkdtemp(folder.data())) {
        out << "veltranix: no fresh data folder for the main road: " << std::strerror(errno) << "\n";
        return 1;
    }
    const std::filesystem::path dataDir = folder;
    const std::vector<Launch>& launches = Launches();
    for (size_t i = 0; i < launches.size(); ++i) {
        out << "[ROAD] Launch " << i + 1 << " of " << launches.size() << ": " << launches[i].script << " on "
            << dataDir.string() << "\n";
        // Flushed before the child starts, so that this line comes ahead of the child's own output
        // when both go to the same place.
        out.flush();
        std::string why;
        const int code = RunChild(program, Arguments(launches[i], contentDir, dataDir, seed, failOnError), why);
        if (code != 0) {
            out << "[ROAD] Launch " << i + 1 << " failed (" << (code < 0 ? why : "exit code " + std::to_string(code))
                << "); its data folder is kept: " << dataDir.string() << "\n";
            // A child that exits with 3 makes this 3; the -1 of a child that did not start or was
            // stopped becomes 1.
            return code < 0 ? 1 : code;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(dataDir, ec);
    out << "[ROAD] The main road is played to its end\n";
    return 0;
}
