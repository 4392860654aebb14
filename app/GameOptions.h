// Command-line options of the game executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct GameOptions {
    // Where the game shows itself: in a window when a display is there, or as asked.
    enum class Display { Auto, Headless, Windowed };

    std::string contentDir;
    std::string dataDir;       // empty: the user's data folder
    std::string inputScript;   // scripted input, see engine/input/InputScript.h
    std::string screenshot;    // windowed: a PNG of the last frame of a bounded run
    std::string audioFile;     // the mix goes into this WAV file instead of the sound device
    int frames = 900;          // headless frame limit (30 s of game at 30 frames a second)
    bool framesGiven = false;  // a window runs until it is closed unless --frames is given
    Display display = Display::Auto;
    int scalePercent = 100;    // the window's size on top of the display's dpi
    int generateCrew = 0;      // print this many generated crew members and exit
    int newCampaignSlot = -1;  // >= 0: write a standard new campaign into this slot and exit
    int seed = 0;
    bool seedGiven = false;  // without --seed a mission takes a fresh seed, which it logs
    // --mission: straight into a mission (a campaign mission, or a mission's data, by name); an
    // empty name is the content's default test mission.
    bool missionAsked = false;
    int baseSlot = -1;  // >= 0: straight into the home base with this slot's campaign save
    // --soak-run: in the first mission the run reaches (with --mission, or from the menu or the
    // base), the weapons' soak run fights the mission's target area once the player has taken off,
    // and brings the ship back to the start area when the way home opens.
    bool soakRun = false;
    std::string missionName;
    // --scene: the game starts in this scene of the content instead of the start-up scene (the
    // design and test scenes: a sector's map, a mission under work, a mission launcher).
    std::string sceneName;
    bool exportGameData = false;  // print the campaign's rewards and prices as CSV text and exit
    std::string exportTextsDir;   // write the translators' spreadsheets into this folder and exit
    std::string importTextsDir;   // read them back from this folder into the language data and exit
    bool checkContent = false;
    bool failOnError = false;
    bool help = false;

    static constexpr const char* kStartScene = "scenes/InitialLoad.json";
    static constexpr const char* kGameDataExportScene = "DesignGameDataExport";
    static constexpr int kMinScalePercent = 50;
    // The seeds a mission may be built from (those a campaign hands out).
    static constexpr int kMinMissionSeed = 0;
    static constexpr int kMaxMissionSeed = 99999;
    static constexpr int kMaxScalePercent = 400;

    // Parses argv; answers an error text for bad options.
    static std::optional<std::string> Parse(const std::vector<std::string>& args, GameOptions& out);
    static std::string Usage();

    // Letters, digits, '_' and '-' only: a mission name becomes part of a content path.
    static bool IsValidMissionName(const std::string& name);

    // The folders the chosen run reads, once parsed: the content checked by --check-content must
    // hold the game (its start-up scene), and --import-texts must name a folder. An error text
    // otherwise, before anything is read or written.
    std::optional<std::string> CheckFolders() const;

    // Whether to open a window, given whether a display is there.
    bool WantsWindow(bool displayAvailable) const;
    // The headless default run: nothing asked of the run but where its content is, so it plays the
    // main road (app/MainRoadRun.h) on a data folder of its own.
    bool PlaysMainRoad(bool displayAvailable) const;
    // Frames to run, or 0 for as many as the player likes (a window without --frames).
    int FrameLimit(bool windowed) const { return windowed && !framesGiven ? 0 : frames; }
};
