// The headless default run: the main road in two launches of the game on a fresh data folder of
// its own. The first launch plays content/input/MainRoad.txt (a new campaign's first mission won by
// the weapons' soak run, its debriefing and the home base after it), the second, as a new process
// so nothing survives in memory, content/input/MainRoadContinue.txt (Continue into that campaign).
#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

class MainRoadRun {
public:
    struct Launch {
        std::string script;  // file name under the content's input folder
        int frames = 0;
        bool soakRun = false;
    };

    // The seed of the road's random draws (a new campaign's crew) unless --seed names another.
    static constexpr int c_seed = 0;

    static const std::vector<Launch>& Launches();
    // The arguments of one launch (without the program itself).
    static std::vector<std::string> Arguments(const Launch& launch, const std::string& contentDir,
                                              const std::filesystem::path& dataDir, int seed, bool failOnError);
    // Runs the launches one after the other as child processes of `program`; the exit code of the
    // first that fails, else 0. The data folder is removed after a good road and kept (and named)
    // after a failed one.
    // Every launch gets `seed`, so the road (the new campaign's crew) repeats.
    static int Play(const std::filesystem::path& program, const std::string& contentDir, int seed, bool failOnError,
                    std::ostream& out);
};
