// Runs the game's start-up steps (LoadableSystem) one at a time, in the order they registered, each
// once all its dependencies are complete: at most one step starts per frame, and a step that
// finished frees the loader for the next frame. The loader counts as complete when nothing is
// left to start and no splash screen shows; a step registered later makes it incomplete again.
// Steps that can never start (a dependency that never completes) are reported as errors.
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/core/Singleton.h"

class SystemLoader : public OstervaineCommon::Singleton<SystemLoader> {
public:
    void Update() override;

    void RegisterLoadableSystem(LoadableSystem* ls);
    bool IsLoadComplete() const { return m_allHaveLoaded && !m_splashScreensPresent; }
    // Takes effect between steps: a running step still runs to its end.
    void SetPauseLoading(bool pause);
    bool IsPaused() const { return m_pauseLoading && !m_currentlyLoading.IsSet(); }
    void SetSplashSequence(bool splashSequence) { m_splashScreensPresent = splashSequence; }
    // Makes the loader look through its steps again.
    void ResetHaveAllLoaded() { m_allHaveLoaded = false; }

    engine::Event<> OnLoadingStart;
    engine::Event<> OnLoadingStop;

    // "[SYSTEM LOADER] Finished loading <name> -- (<ms>ms)", the milliseconds taken as a float and
    // rounded to the nearest integer, an exact half to the even one.
    static std::string FinishedLoadingLine(const std::string& name, double elapsedMilliseconds);

private:
    // A registered step; a step that is a component reads as absent once its object is gone.
    struct RegisteredSystem {
        LoadableSystem* system = nullptr;
        engine::Handle<engine::Component> owner;
        bool isComponent = false;
        bool skipReported = false;

        LoadableSystem* Get() const;
        bool IsSet() const { return system != nullptr; }
    };

    static bool IsComplete(LoadableSystem* ls) { return !ls || ls->IsLoadComplete(); }
    void StartNext();
    void ReportNeverStarted();

    std::vector<RegisteredSystem> m_allLoadableSystems;
    bool m_allHaveLoaded = true;
    RegisteredSystem m_currentlyLoading;
    std::string m_currentlyLoadingName;
    std::chrono::system_clock::time_point m_startTime;
    bool m_splashScreensPresent = false;
    bool m_pauseLoading = false;
};
