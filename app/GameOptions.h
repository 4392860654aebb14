// Command-line options of the game executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct GameOptions {
    std::string contentDir;
    std::string dataDir;        // empty: the user's data folder
    std::string inputScript;    // headless: scripted input, see engine/input/InputScript.h
    int frames = 900;           // headless frame limit (30 s of game at 30 frames a second)
    bool headless = true;
    bool checkContent = false;
    bool failOnError = false;
    bool help = false;

    // Parses argv; answers an error text for bad options.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, GameOptions& out);
    static std::string Usage();
};
