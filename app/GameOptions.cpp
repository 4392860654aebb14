/*
 * Turns the command line into a GameOptions and answers what the run asks of it. Parse walks the
 * arguments once, checks each value as it takes it, and checks the combinations when the loop is
 * done; the first problem ends it with an error text. CheckFolders comes after a successful Parse,
 * because it reads the fields Parse filled, and is the one step that looks at the disk.
 * WantsWindow turns the display choice into yes or no, and PlaysMainRoad builds on it.
 */
#include "app/GameOptions.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <string_view>

namespace {

// from_chars takes no leading space or plus sign and fails on an empty text. The end pointer must
// reach the end of the text: for "12x" it stops at the x, so the answer is nullopt and not 12. A
// number too big for int gives nullopt as well, which is why --seed asks IsWholeNumberText which
// of the two it was.
std::optional<int> WholeNumber(std::string_view text) {
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || ptr != text.data() + text.size()) return std::nullopt;
    return value;
}

// Digits with an optional minus sign: a number, whether or not it fits.
bool IsWholeNumberText(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    if (text.empty()) return false;
    for (const char c : text)
        if (c < '0' || c > '9') return false;
    return true;
}

}  // namespace

// Fields are written while the loop runs and none are reset first, so pass a fresh GameOptions and
// do not use it after an error: it holds the options read before the bad one. When an option with
// a value is repeated, the last value stands.
std::optional<std::string> GameOptions::Parse(const std::vector<std::string>& args, GameOptions& out) {
    // The two display switches are only noted here, so that asking for both is noticed in either
    // order. Writing out.display at once would let the later one win.
    bool headlessAsked = false;
    bool windowedAsked = false;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Moves i onto the value so that the loop does not read it as an option. The reference a
        // still names the option afterwards, which the messages and comparisons below rely on.
        auto value = [&]() -> std::optional<std::string> {
            if (i + 1 >= args.size()) return std::nullopt;
            return args[++i];
        };
        // An empty value (an unset shell variable) must not quietly mean the default: the default
        // data folder holds the player's real saves.
        auto emptyValue = [&] { return "option " + a + " was given an empty value: leave it out for the default"; };
        if (a == "--help" || a == "-h") {
            out.help = true;
        } else if (a == "--headless") {
            headlessAsked = true;
        } else if (a == "--windowed") {
            windowedAsked = true;
        } else if (a == "--check-content") {
            out.checkContent = true;
        } else if (a == "--fail-on-error") {
            out.failOnError = true;
        } else if (a == "--soak-run") {
            out.soakRun = true;
        } else if (a == "--new-campaign") {
            out.newCampaignSlot = 0;
            // The slot may be left out, so the next argument is taken only when it is a whole
            // number. In "--new-campaign --headless" slot 0 stands and --headless is read in the
            // next turn, while in "--new-campaign -1" the -1 is taken as a slot and refused.
            if (i + 1 < args.size() && WholeNumber(args[i + 1])) {
                const int slot = *WholeNumber(args[++i]);
                if (slot < 0) return "--new-campaign needs a slot number from 0, not '" + args[i] + "'";
                out.newCampaignSlot = slot;
            }
        } else if (a == "--base") {
            const std::optional<int> slot = i + 1 < args.size() ? WholeNumber(args[i + 1]) : std::optional<int>();
            if (!slot || *slot < 0)
                return "--base needs a save slot number from 0" +
                       (i + 1 < args.size() ? ", not '" + args[i + 1] + "'" : std::string());
            ++i;
            out.baseSlot = *slot;
        } else if (a == "--mission") {
            out.missionAsked = true;
            // rfind from position 0 matches only at the start, so this asks whether the next
            // argument begins with "--". Such an argument is left for the loop and the mission
            // stays unnamed; an empty one is taken as a name and refused.
            if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
                const std::string& name = args[++i];
                if (!IsValidMissionName(name))
                    return "--mission needs a mission name of letters, digits, '_' and '-', not '" + name + "'";
                out.missionName = name;
            }
        } else if (a == "--scene") {
            auto v = value();
            if (!v) return "option --scene needs a scene name";
            // The name goes into a content path, like a mission's.
            if (!IsValidMissionName(*v))
                return "--scene needs a scene name of letters, digits, '_' and '-', not '" + *v + "'";
            out.sceneName = *v;
        } else if (a == "--export-game-data") {
            out.exportGameData = true;
        } else if (a == "--generate-crew" || a == "--seed") {
            auto v = value();
            if (!v) return "option " + a + " needs a value";
            if (v->empty()) return emptyValue();
            const std::optional<int> number = WholeNumber(*v);
            if (a == "--seed") {
                if (!number) {
                    // WholeNumber failed for one of two reasons: 99999999999 is all digits but
                    // does not fit an int, 12x is no number. Each gets its own message.
                    if (IsWholeNumberText(*v))
                        return "--seed " + *v + " is out of range: a seed is a whole number from " +
                               std::to_string(std::numeric_limits<int>::min()) + " to " +
                               std::to_string(std::numeric_limits<int>::max());
                    return "--seed needs a whole number, not '" + *v + "'";
                }
                out.seed = *number;
                out.seedGiven = true;
            } else {
                if (!number || *number <= 0) return "--generate-crew needs a positive whole number, not '" + *v + "'";
                out.generateCrew = *number;
            }
        } else if (a == "--export-texts" || a == "--import-texts") {
            auto v = value();
            if (!v) return "option " + a + " needs a folder";
            if (v->empty()) return emptyValue();
            (a == "--export-texts" ? out.exportTextsDir : out.importTextsDir) = *v;
        } else if (a == "--content" || a == "--data-dir" || a == "--frames" || a == "--input-script" ||
                   a == "--screenshot" || a == "--scale" || a == "--audio-file") {
            auto v = value();
            if (!v) return "option " + a + " needs a value";
            if (v->empty()) return emptyValue();
            if (a == "--content") {
                out.contentDir = *v;
            } else if (a == "--input-script") {
                out.inputScript = *v;
            } else if (a == "--data-dir") {
                out.dataDir = *v;
            } else if (a == "--screenshot") {
                out.screenshot = *v;
            } else if (a == "--audio-file") {
                out.audioFile = *v;
            } else if (a == "--scale") {
                // One trailing percent sign is dropped, so 150% and 150 both give 150. A bare %
                // leaves an empty text, which WholeNumber refuses.
                std::string_view text = *v;
                if (!text.empty() && text.back() == '%') text.remove_suffix(1);
                const std::optional<int> percent = WholeNumber(text);
                if (!percent || *percent < kMinScalePercent || *percent > kMaxScalePercent)
                    return "--scale needs a percentage from " + std::to_string(kMinScalePercent) + " to " +
                           std::to_string(kMaxScalePercent) + ", not '" + *v + "'";
                out.scalePercent = *percent;
            } else {
                // Only --frames is left in this group, so an option added to the group without a
                // branch of its own would be read as a frame count. framesGiven is kept beside the
                // number because FrameLimit must tell an explicit 900 from the default 900: in a
                // window the first stops the run, the second gives 0, no limit.
                const std::optional<int> frames = WholeNumber(*v);
                if (!frames || *frames <= 0) return "--frames needs a positive whole number, not '" + *v + "'";
                out.frames = *frames;
                out.framesGiven = true;
            }
        } else {
            return "unknown option '" + a + "' (see --help)";
        }
    }
    // The combinations are checked after the loop so that the order of the options does not
    // matter.
    if (headlessAsked && windowedAsked) return "--headless and --windowed cannot be used together";
    // Missions are only ever built from the seeds a campaign hands out.
    if (out.baseSlot >= 0 && out.missionAsked) return "--base and --mission cannot be used together";
    // Both go through the start-up scene, which a scene of one's own replaces.
    if (!out.sceneName.empty() && (out.missionAsked || out.baseSlot >= 0))
        return "--scene cannot be used with --mission or --base";
    // This range is narrower than an int and is checked only with a mission: --seed -3 passes with
    // --generate-crew 12, while --mission --seed 100000 is refused.
    if (out.missionAsked && out.seedGiven && (out.seed < kMinMissionSeed || out.seed > kMaxMissionSeed))
        return "--seed " + std::to_string(out.seed) + " is out of range for a mission: a mission's seed is a whole " +
               "number from " + std::to_string(kMinMissionSeed) + " to " + std::to_string(kMaxMissionSeed);
    if (!out.screenshot.empty()) {
        if (headlessAsked) return "--screenshot needs a window: it cannot be used with --headless";
        if (!out.framesGiven) return "--screenshot needs --frames N: the picture is taken after frame N";
        // Without this the display would stay Auto, and a run without a display would open no
        // window to take the picture from.
        windowedAsked = true;
    }
    if (headlessAsked) out.display = Display::Headless;
    if (windowedAsked) out.display = Display::Windowed;
    return std::nullopt;
}

std::optional<std::string> GameOptions::CheckFolders() const {
    // The overloads that take an error code report a failure there instead of throwing, so a path
    // that cannot be examined counts as absent and ends in the error text.
    std::error_code ec;
    if (checkContent && !std::filesystem::is_regular_file(std::filesystem::path(contentDir) / kStartScene, ec))
        return "--content " + contentDir + " does not hold the game's content (no " + kStartScene + ")";
    if (!sceneName.empty() &&
        !std::filesystem::is_regular_file(std::filesystem::path(contentDir) / "scenes" / (sceneName + ".json"), ec))
        return "--scene " + sceneName + ": the content has no scenes/" + sceneName + ".json";
    if (!importTextsDir.empty() && !std::filesystem::is_directory(importTextsDir, ec))
        return "--import-texts " + importTextsDir + " is not a folder: nothing was imported";
    return std::nullopt;
}

// Letters are compared as plain ranges, which keeps the locale out of it. With no dot or slash
// allowed, a name such as "../x" cannot lead to another folder; --scene uses the same rule before
// CheckFolders builds a path from its name.
bool GameOptions::IsValidMissionName(const std::string& name) {
    if (name.empty() || name.size() > 64) return false;
    for (const char c : name) {
        const bool ok =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
        if (!ok) return false;
    }
    return true;
}

// Options that leave the road as it is, such as --seed and --content, are not tested. Neither are
// those that do one job and exit, such as --check-content: this can answer true with them, so it
// does not tell whether one was given.
bool GameOptions::PlaysMainRoad(bool displayAvailable) const {
    return !WantsWindow(displayAvailable) && inputScript.empty() && !missionAsked && baseSlot < 0 && !framesGiven &&
           dataDir.empty() && !soakRun && audioFile.empty() && sceneName.empty();
}

bool GameOptions::WantsWindow(bool displayAvailable) const {
    switch (display) {
        case Display::Headless:
            return false;
        case Display::Windowed:
            return true;
        case Display::Auto:
            return displayAvailable;
    }
    return false;
}

// The numbers in this text are typed in, not taken from the constants: a change to the scale
// limits, the default of 900 frames or the default slot has to be made here too.
std::string GameOptions::Usage() {
    return "Usage: veltranix [options]\n"
           "  --windowed          open a window (the default when a display is there; without one\n"
           "                      the picture is drawn off screen, for --screenshot)\n"
           "  --headless          run without a window on a virtual clock (the default without a display)\n"
           "  --frames N          stop after N frames (headless default 900; a window runs until it is\n"
           "                      closed, or N frames on a fixed clock as fast as it draws)\n"
           "  --screenshot FILE   windowed: write the frame after --frames N as a PNG, then stop\n"
           "  --audio-file FILE   write what is heard into a WAV file instead of playing it\n"
           "  --scale PERCENT     the window's size, 50 to 400 (default 100, on top of the display's dpi)\n"
           "  --content DIR       the content folder (default: the one the game was built with)\n"
           "  --data-dir DIR      where saves and settings go (default: $XDG_DATA_HOME/veltranix);\n"
           "                      the VELTRANIX_DATA_DIR environment variable does the same\n"
           "  --input-script FILE feed the touches, mouse, keys and gamepad of a script file\n"
           "  --check-content     load every scene, template and asset, report problems, exit\n"
           "  --new-campaign [N]  write a standard new campaign into save slot N (default 0) and exit\n"
           "  --generate-crew N   print N generated crew members (the same for the same --seed) and exit\n"
           "  --mission [NAME]    start straight in a mission: a campaign mission (C01_M01) or a mission's\n"
           "                      data (content/missions/MissionData_NAME.json); without NAME the\n"
           "                      default test mission\n"
           "  --soak-run          in the run's first mission: once the ship has taken off, the weapons'\n"
           "                      soak run fights the target area, then brings the ship back to the start\n"
           "                      area\n"
           "  --base N            open the home base with save slot N's campaign (through the new-game\n"
           "                      cutscene while no mission is complete)\n"
           "  --seed S            the seed for --generate-crew (default 0) and for --mission: the fresh\n"
           "                      campaign's crew and the mission (without it a new seed, which is logged);\n"
           "                      with --base, the home base's random draws (the briefing's offers);\n"
           "                      from the menu, every random draw of the run (a new campaign's crew)\n"
           "  --scene NAME        start in content/scenes/NAME.json instead of the start-up scene (design\n"
           "                      and test scenes such as DesignSectorMap_C01 or DesignLaunch_C01_M01)\n"
           "  --export-game-data  print the campaign's rewards and prices as comma-separated text, exit\n"
           "  --export-texts DIR  write one CSV spreadsheet per language for translators into DIR, exit\n"
           "  --import-texts DIR  read the translated CSV files of DIR back into the language data, exit\n"
           "  --fail-on-error     exit 1 if anything was logged as an error\n"
           "  --help              this text\n"
           "Headless without --input-script, --mission, --base, --frames, --data-dir or --soak-run, the game\n"
           "plays the main road in two launches on a fresh data folder of its own, then removes it.\n"
           "In a window: F11 or Alt+Return toggles full screen.\n";
}
