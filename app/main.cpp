// The game executable: sets up the platform, opens "InitialLoad" and runs the frame loop, in a
// window or headless.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/BaseRequest.h"
#include "app/GameOptions.h"
#include "app/MainRoadRun.h"
#include "app/MissionRequest.h"
#include "app/MissionSoakRun.h"
#include "app/WindowedGame.h"
#include "engine/audio/AudioContentCheck.h"
#include "engine/audio/AudioLayer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/content/ContentLibrary.h"
#include "engine/core/Log.h"
#include "engine/input/InputScript.h"
#include "engine/math/SharedRandom.h"
#include "engine/input/InputSystem.h"
#include "engine/core/Runtime.h"
#include "engine/navigation/NavMeshCache.h"
#include "engine/platform/Application.h"
#include "engine/window/Window.h"
#include "game/campaign/base/HomeBaseContentCheck.h"
#include "game/campaign/briefing/BriefingContentCheck.h"
#include "game/campaign/upgrades/ShipUpgradeContentCheck.h"
#include "game/crew/catalogues/CrewPrinter.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/NewCampaignCommand.h"
#include "game/frame/startup/VersionInfo.h"
#include "game/frontend/audio/AudioLayerPlayback.h"
#include "game/frontend/credits/EndGameContentCheck.h"
#include "game/interface/localisation/LanguageTranslationTool.h"
#include "game/ship/interaction/CarryableItemContentCheck.h"
#include "game/missions/areas/SectorContentCheck.h"
#include "game/missions/events/MissionEventContentCheck.h"
#include "game/missions/tutorial/TutorialContentCheck.h"
#include "game/missions/encounters/EncounterContentCheck.h"
#include "game/missions/hazards/HazardContentCheck.h"
#include "game/missions/spawners/FighterWaveContentCheck.h"
#include "game/ship/ShipContentCheck.h"
#include "game/combat/asteroids/AsteroidBeltContentCheck.h"
#include "game/awayteam/AwayTeamLevelContentCheck.h"
#include "game/combat/debris/SpaceDamageContentCheck.h"

namespace {

int CheckContent(const std::string& contentDir) {
    engine::ContentLibrary content(contentDir);
    std::vector<std::string> problems = content.CheckAll();
    std::vector<std::string> beltWarnings;
    // The ships are built for their own checks only once they load cleanly.
    if (problems.empty()) {
        problems = ShipContentCheck::CheckShipTemplates(content);
        for (std::string& p : CarryableItemContentCheck::CheckGearTemplates(content)) problems.push_back(std::move(p));
        for (std::string& p : SectorContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : MissionEventContentCheck::CheckMissionTemplates(content))
            problems.push_back(std::move(p));
        for (std::string& p : TutorialContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : ShipUpgradeContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : SpaceDamageContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : FighterWaveContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : EncounterContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : HazardContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : HomeBaseContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : EndGameContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : BriefingContentCheck::Check(content)) problems.push_back(std::move(p));
        for (std::string& p : AsteroidBeltContentCheck::Check(content, beltWarnings)) problems.push_back(std::move(p));
        for (std::string& p : AwayTeamLevelContentCheck::Check(content)) problems.push_back(std::move(p));
    }
    for (std::string& p : AwayTeamLevelContentCheck::CheckKinds(content.GetRoot())) problems.push_back(std::move(p));
    for (std::string& p : engine::AudioContentCheck::CheckTable(contentDir)) problems.push_back(std::move(p));
    for (const auto& p : problems) std::fprintf(stderr, "%s\n", p.c_str());
    // Not a problem: such an event plays nothing (and says so once), but the sound design owes it one.
    const std::vector<engine::AudioContentCheck::NamedEvent> unmapped =
        engine::AudioContentCheck::FindUnmapped(contentDir);
    std::printf("Audio events named by content but not mapped to a sound: %zu\n", unmapped.size());
    for (const auto& e : unmapped) std::printf("  %s (%s)\n", e.name.c_str(), e.file.c_str());
    // Not a problem either: such a belt draws 8000 of a mesh at most, and may show gaps.
    std::printf("Asteroid belts that can draw more than 8000 of one mesh: %zu\n", beltWarnings.size());
    for (const auto& w : beltWarnings) std::printf("  %s\n", w.c_str());
    std::printf("Content check: %zu problem(s) in %s\n", problems.size(), contentDir.c_str());
    return problems.empty() ? 0 : 1;
}

// The export scene run for one frame: its one message goes to standard output, the log's errors
// (a missing catalogue) to standard error.
int ExportGameData(const std::string& contentDir) {
    engine::Application::SetHeadless(true);
    engine::ContentLibrary content(contentDir);
    engine::LogCapture log;
    std::string text;
    {
        engine::Runtime runtime;
        runtime.SetContent(&content);
        runtime.LoadScene(GameOptions::kGameDataExportScene);
        runtime.Step(1.0 / 30);
        for (const engine::LogLine& line : log.GetLines())
            if (line.message.rfind("Campaign Missions (Excluding Dynamic Missions)\n", 0) == 0) text = line.message;
        runtime.SendApplicationQuit();
    }
    std::fwrite(text.data(), 1, text.size(), stdout);
    if (text.empty()) std::fprintf(stderr, "veltranix: the export scene wrote no export\n");
    return text.empty() || log.Count(engine::LogLevel::Error) > 0 ? 1 : 0;
}

// False (with the reason printed) for a script that cannot be read or parsed.
bool LoadScript(const GameOptions& options, engine::InputScript& script) {
    if (options.inputScript.empty()) return true;
    if (auto error = script.ParseFile(options.inputScript)) {
        std::fprintf(stderr, "veltranix: %s\n", error->c_str());
        return false;
    }
    return true;
}

void LogBuild() {
    if (VersionInfo* version = VersionInfo::Instance())
        DebugLogWrapper::Log("[BUILD] " + engine::Application::GetProductName() + " " + version->GetVersionString() +
                             " (" + std::to_string(version->GetVersionNumber()) + ")");
}

// False (with the reason printed) when --mission names no mission the game can start.
bool AskForMission(const GameOptions& options, engine::ContentLibrary& content) {
    if (!options.missionAsked) return true;
    // Without --seed the run still has one: it is logged, so the run can be repeated.
    const int seed = options.seedGiven ? options.seed : FreshMissionSeed();
    if (auto error = RequestMission(content, options.missionName, seed)) {
        std::fprintf(stderr, "veltranix: %s\n", error->c_str());
        return false;
    }
    return true;
}

// False (with the reason printed) when the home base cannot be asked for.
bool AskForBase(const GameOptions& options, const std::shared_ptr<std::string>& failure) {
    if (options.baseSlot < 0) return true;
    // The hub's draws (the briefing's offer seeds among them) repeat for the same --seed.
    if (options.seedGiven) {
        engine::SharedRandom::InitState(options.seed);
        DebugLogWrapper::Log("[BASE] Random draws seeded with " + std::to_string(options.seed));
    }
    if (auto error = RequestBase(options.baseSlot, failure)) {
        std::fprintf(stderr, "veltranix: %s\n", error->c_str());
        return false;
    }
    return true;
}

// From the menu (neither --mission nor --base), --seed seeds every random draw of the run, a new
// campaign's crew among them: the same script then plays the same road.
void SeedTheMenuRun(const GameOptions& options) {
    if (!options.seedGiven || options.missionAsked || options.baseSlot >= 0) return;
    engine::SharedRandom::InitState(options.seed);
    DebugLogWrapper::Log("[MENU] Random draws seeded with " + std::to_string(options.seed));
}

// The run's exit code once the frames are done: 1 when the home base's slot could not be opened.
int BaseFailureCode(const std::shared_ptr<std::string>& failure, int result) {
    if (failure->empty()) return result;
    std::fprintf(stderr, "veltranix: --base: %s\n", failure->c_str());
    return 1;
}

int RunHeadless(const GameOptions& options) {
    auto baseFailure = std::make_shared<std::string>();
    engine::InputScript script;
    if (!LoadScript(options, script)) return 2;
    std::printf("Running headless on a virtual clock for %d frames.\n", options.frames);
    std::fflush(stdout);
    engine::Application::SetHeadless(true);
    // The content outlives the runtime: objects taken down with their scenes still read assets.
    engine::ContentLibrary content(options.contentDir);
    engine::Runtime runtime;
    ScopedAudioLayerPlayback playback(runtime);  // the music hears the layer's sound groups
    engine::InputSystem input(runtime, &script);
    engine::AudioLayer audio;
    audio.Attach(runtime);
    if (!options.audioFile.empty()) {
        std::string error;
        auto file = engine::AudioOutput::CreateWavFile(options.audioFile, &error);
        if (!file) {
            std::fprintf(stderr, "veltranix: %s\n", error.c_str());
            return 2;
        }
        audio.SetOutput(std::move(file));
    }
    runtime.SetContent(&content);
    runtime.LoadScene(options.sceneName.empty() ? std::string("InitialLoad") : options.sceneName);

    MissionSoakRun soak;
    int frame = 0;
    for (; frame < options.frames && !runtime.IsQuitRequested(); ++frame) {
        int fps = runtime.GetTime().targetFrameRate;
        runtime.Step(1.0 / (fps > 0 ? fps : 30));
        if (options.soakRun) soak.Update(runtime);
        if (frame == 0) LogBuild();
        if (frame == 0) SeedTheMenuRun(options);
        // The start-up scene is there from the first frame on; its loader takes many more.
        if (frame == 0 && !AskForMission(options, content)) return 2;
        if (frame == 0 && !AskForBase(options, baseFailure)) return 2;
    }
    runtime.SendApplicationQuit();
    std::printf("Stopped after %d frames (%.1f s of game time).\n", frame, runtime.GetTime().time);
    return BaseFailureCode(baseFailure, 0);
}

// Nothing (the game ran) or the exit code; `fellBack` when no window could be had and the game
// may go on headless.
std::optional<int> RunWindowed(const GameOptions& options, bool displayAvailable, bool& fellBack) {
    fellBack = false;
    engine::InputScript script;
    if (!LoadScript(options, script)) return 2;
    WindowedGameSettings settings;
    settings.contentDir = options.contentDir;
    settings.scale = static_cast<float>(options.scalePercent) / 100.0f;
    settings.script = options.inputScript.empty() ? nullptr : &script;
    settings.audioFile = options.audioFile;
    if (!options.sceneName.empty()) settings.firstScene = options.sceneName;
    // Asked for a window without a display: draw off screen (screenshots need no screen).
    if (!displayAvailable) settings.videoDriver = "offscreen";
    WindowedGame game(settings);
    std::string error;
    if (!game.Start(&error)) {
        std::fprintf(stderr, "veltranix: no window: %s\n", error.c_str());
        if (options.display == GameOptions::Display::Windowed) return 1;
        fellBack = true;
        return std::nullopt;
    }
    const int limit = options.FrameLimit(true);
    if (limit > 0)
        std::printf("Running in a window for %d frames on a fixed clock.\n", limit);
    else
        std::printf("Running in a window; close it to stop.\n");
    std::fflush(stdout);
    bool missionRefused = false;
    auto baseFailure = std::make_shared<std::string>();
    MissionSoakRun soak;
    const int result = game.Run(limit, options.screenshot, [&](int frame) {
        if (options.soakRun) soak.Update(game.GetRuntime());
        if (frame != 0) return;
        LogBuild();
        SeedTheMenuRun(options);
        engine::ContentLibrary* content = engine::ContentLibrary::Current();
        if (options.missionAsked && (content == nullptr || !AskForMission(options, *content))) {
            missionRefused = true;
            game.GetRuntime().RequestQuit();
        }
        if (!missionRefused && !AskForBase(options, baseFailure)) {
            missionRefused = true;
            game.GetRuntime().RequestQuit();
        }
    });
    return missionRefused ? 2 : BaseFailureCode(baseFailure, result);
}

}  // namespace

int main(int argc, char** argv) {
    GameOptions options;
    options.contentDir = VELTRANIX_DEFAULT_CONTENT_DIR;
    if (const char* dataDir = std::getenv("VELTRANIX_DATA_DIR"); dataDir && *dataDir) options.dataDir = dataDir;
    if (auto error = GameOptions::Parse(std::vector<std::string>(argv + 1, argv + argc), options)) {
        std::fprintf(stderr, "veltranix: %s\n", error->c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", GameOptions::Usage().c_str());
        return 0;
    }
    if (auto error = options.CheckFolders()) {
        std::fprintf(stderr, "veltranix: %s\n", error->c_str());
        return 2;
    }
    if (options.checkContent) return CheckContent(options.contentDir);
    if (options.exportGameData) return ExportGameData(options.contentDir);
    if (!options.exportTextsDir.empty())
        return LanguageTranslationTool::Export(options.contentDir, options.exportTextsDir, std::cout);
    if (!options.importTextsDir.empty())
        return LanguageTranslationTool::Import(options.contentDir, options.importTextsDir, std::cout);
    if (options.generateCrew > 0)
        return CrewPrinter::PrintGeneratedCrew(options.contentDir, options.generateCrew, options.seed, std::cout);

    if (!options.dataDir.empty()) engine::Application::SetPersistentDataPath(options.dataDir);
    // Built navigation meshes are kept beside the saves, so the next start need not build them.
    engine::NavMeshCache::SetDefaultDirectory(engine::Application::GetPersistentDataPath() / "navmesh");
    if (options.newCampaignSlot >= 0)
        return StartNewCampaign(options.contentDir, options.dataDir, options.newCampaignSlot, std::cout);
    const bool displayAvailable = engine::Window::IsDisplayAvailable();
    if (options.PlaysMainRoad(displayAvailable)) {
        std::error_code ec;
        std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
        if (ec) self = argv[0];
        return MainRoadRun::Play(self, options.contentDir, options.seedGiven ? options.seed : MainRoadRun::c_seed,
                                 options.failOnError, std::cout);
    }
    std::optional<int> windowed;
    if (options.WantsWindow(displayAvailable)) {
        bool fellBack = false;
        windowed = RunWindowed(options, displayAvailable, fellBack);
        if (fellBack) std::fprintf(stderr, "veltranix: going on headless\n");
    }
    int result = windowed ? *windowed : RunHeadless(options);
    if (options.failOnError && engine::Log::GetErrorCount() > 0) {
        std::fprintf(stderr, "veltranix: %zu error line(s) were logged.\n", engine::Log::GetErrorCount());
        return 1;
    }
    return result;
}
