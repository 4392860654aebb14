/*
 * Registers with the system loader on Awake; once started, a routine asks the scene loader for one
 * scene at a time and checks every frame whether its callback has come. The step reports
 * completion only after the whole list, so steps that depend on it wait for the last scene.
 */
#include "game/frame/startup/SystemLoadableLoadSceneAdditive.h"

#include <memory>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/content/ContentBundleSource.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/startup/SystemLoader.h"

VX_REGISTER_COMPONENT(SystemLoadableLoadSceneAdditive);

void SystemLoadableLoadSceneAdditive::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_sceneListToLoad", m_sceneListToLoad);
}

void SystemLoadableLoadSceneAdditive::Awake() {
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

std::vector<LoadableSystem*> SystemLoadableLoadSceneAdditive::GetDependencies() {
    // Find may give null, which the system loader counts as complete, so the step then starts
    // without waiting.
    return {ContentBundleSource::Find()};
}

void SystemLoadableLoadSceneAdditive::StartLoad() { StartRoutine(LoadScenes()); }

engine::Routine SystemLoadableLoadSceneAdditive::LoadScenes() {
    for (const std::string& sceneName : m_sceneListToLoad) {
        GameSceneLoader* sceneLoader = GameSceneLoader::Instance();
        if (!sceneLoader) {
            // Without a scene loader nothing would ever call back: start-up goes on without the scene.
            DebugLogWrapper::LogError("[SYSTEM LOADER] No GameSceneLoader to load " + sceneName + " with", this);
            continue;
        }
        // Shared, since the scene loader may call back after this step's object is gone.
        auto loaded = std::make_shared<bool>(false);
        sceneLoader->LoadSceneAdditive(sceneName, [loaded] { *loaded = true; });
        while (!*loaded) co_await engine::NextFrame();
    }
    // An empty list or a lacking scene loader also ends here; otherwise the loader would wait on
    // this step forever.
    m_isComplete = true;
}
