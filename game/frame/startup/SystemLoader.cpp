/*
 * Update either looks after the step in m_currentlyLoading, noticing its end or calling
 * ContinueLoad, or, with none set, lets StartNext pick one. StartNext scans the list from the
 * front each time, so a step passed over for a dependency gets another look after the next one
 * ends. A scan that starts nothing reports the stuck steps, sets m_allHaveLoaded and fires
 * OnLoadingStop. Registering a step clears that flag, which sets the scanning going again.
 */
#include "game/frame/startup/SystemLoader.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/frame/core/DebugLogWrapper.h"

VX_REGISTER_COMPONENT(SystemLoader);

namespace {
const std::string c_prefix = "[SYSTEM LOADER] ";
}  // namespace

// Asks the handle before giving out the raw pointer, which would dangle once the component is
// destroyed. A step that is no component has no handle, so it must outlive its use here.
LoadableSystem* SystemLoader::RegisteredSystem::Get() const {
    if (isComponent && !owner) return nullptr;
    return system;
}

void SystemLoader::RegisterLoadableSystem(LoadableSystem* ls) {
    if (!ls) return;
    DebugLogWrapper::Log(c_prefix + "Registering system: " + ls->GetName());
    RegisteredSystem entry;
    entry.system = ls;
    if (auto* component = dynamic_cast<engine::Component*>(ls)) {
        entry.owner = component;
        entry.isComponent = true;
    }
    m_allLoadableSystems.push_back(entry);
    m_allHaveLoaded = false;
    // Fires for every registration, not just the first one after an idle time.
    OnLoadingStart.Invoke();
}

void SystemLoader::SetPauseLoading(bool pause) {
    DebugLogWrapper::Log(c_prefix + "Pause: " + (pause ? "True" : "False"));
    m_pauseLoading = pause;
}

std::string SystemLoader::FinishedLoadingLine(const std::string& name, double elapsedMilliseconds) {
    int32_t ms = engine::Mathf::RoundToIntHalfEven(static_cast<float>(elapsedMilliseconds));
    return c_prefix + "Finished loading " + name + " -- (" + std::to_string(ms) + "ms)";
}

void SystemLoader::Update() {
    if (m_currentlyLoading.IsSet()) {
        LoadableSystem* running = m_currentlyLoading.Get();
        // A step whose object went away cannot report any more: it counts as finished.
        if (!running || running->IsLoadComplete()) {
            std::chrono::duration<double, std::milli> elapsed = std::chrono::system_clock::now() - m_startTime;
            DebugLogWrapper::Log(FinishedLoadingLine(m_currentlyLoadingName, elapsed.count()));
            m_currentlyLoading = RegisteredSystem{};
            m_currentlyLoadingName.clear();
            return;
        }
        running->ContinueLoad();
        return;
    }
    if (m_allHaveLoaded || m_pauseLoading) return;
    StartNext();
}

void SystemLoader::StartNext() {
    // By index: a step may register further steps while it is asked.
    for (size_t i = 0; i < m_allLoadableSystems.size(); ++i) {
        // A copy, because a step that registers another one can make the vector reallocate, and a
        // reference would then dangle.
        const RegisteredSystem entry = m_allLoadableSystems[i];
        LoadableSystem* ls = entry.Get();
        if (!ls || ls->IsLoadComplete()) continue;
        bool ready = true;
        for (LoadableSystem* dependency : ls->GetDependencies()) {
            if (!IsComplete(dependency)) {
                ready = false;
                break;
            }
        }
        if (!ready) continue;
        m_currentlyLoading = entry;
        // Kept as text, since the finish line is still logged when the step's object is gone by
        // then.
        m_currentlyLoadingName = ls->GetName();
        DebugLogWrapper::Log(c_prefix + "Starting loading " + m_currentlyLoadingName);
        m_startTime = std::chrono::system_clock::now();
        ls->StartLoad();
        return;
    }
    DebugLogWrapper::Log(c_prefix + "Everything has finished loading!");
    // Start-up goes on without the steps that can never run, but not silently.
    ReportNeverStarted();
    // Set before the event, so that a handler which registers another step can clear the flag
    // again and have it stay cleared.
    m_allHaveLoaded = true;
    OnLoadingStop.Invoke();
}

void SystemLoader::ReportNeverStarted() {
    for (RegisteredSystem& entry : m_allLoadableSystems) {
        LoadableSystem* ls = entry.Get();
        if (!ls || entry.skipReported || ls->IsLoadComplete()) continue;
        std::string missing;
        int missingCount = 0;
        for (LoadableSystem* dependency : ls->GetDependencies()) {
            // Null counts as complete, so the dependency named below is not null.
            if (IsComplete(dependency)) continue;
            missing += (missingCount++ ? ", " : "") + dependency->GetName();
        }
        if (missingCount == 0) continue;
        // Stays set on the list entry, so later scans that end the same way do not log the step
        // again.
        entry.skipReported = true;
        DebugLogWrapper::LogError(c_prefix + "Never started " + ls->GetName() + ": " +
                                  (missingCount > 1 ? "its dependencies " : "its dependency ") + missing +
                                  (missingCount > 1 ? " never complete" : " never completes"));
    }
}
