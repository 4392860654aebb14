/*
 * Runs scene loads as routines spread over many frames. The two public load calls start LoadLevel
 * or LoadLevelAdditive, and both wait for m_isLoadingLevel to clear, take it, and hand the actual
 * change to LoadLevelBase. The loading indicator is counted up before that wait and down at the
 * very end, so it stays up across queued loads. Memory, content and sound services are found
 * through scene slots and skipped when absent.
 */
#include "game/frame/startup/GameSceneLoader.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/LoadingIndicator.h"
#include "game/frame/startup/SceneChangeServices.h"

VX_REGISTER_COMPONENT(GameSceneLoader);

namespace {

template <class T>
T* FindService() {
    return engine::SceneSlot<T>::FindActive();
}

// C++ frees as it goes: the full collections of a scene change have nothing to do here.
void CollectGarbage() {}

}  // namespace

void GameSceneLoader::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_loadingIndicator", m_loadingIndicator);
}

// Returns long before the scene is there; onComplete tells when it is. The routines take their
// name and callback by value because they outlive the caller's arguments.
void GameSceneLoader::LoadToScene(const std::string& sceneToLoad, Callback onComplete) {
    StartRoutine(LoadLevel(sceneToLoad, std::move(onComplete), 0.0f));
}

void GameSceneLoader::LoadSceneAdditive(const std::string& sceneToLoad, Callback onComplete) {
    StartRoutine(LoadLevelAdditive(sceneToLoad, std::move(onComplete)));
}

// Adds one more SetLoading to the indicator's count, so the load's own DoneLoading does not bring
// the screen down. It needs one RemoveLoadingScreen to balance it.
void GameSceneLoader::ExtendLoadingScreen() {
    if (ISfxMuting* mix = FindService<ISfxMuting>()) mix->MuteSFX();
    if (LoadingIndicator* indicator = m_loadingIndicator.Get()) indicator->SetLoading();
}

void GameSceneLoader::RemoveLoadingScreen() {
    if (ISfxMuting* mix = FindService<ISfxMuting>()) mix->UnmuteSFX();
    if (LoadingIndicator* indicator = m_loadingIndicator.Get()) indicator->DoneLoading();
}

engine::Routine GameSceneLoader::LoadLevel(std::string levelName, Callback function, float preDelay) {
    engine::Log::Info("Set Loading! " + levelName);
    if (LoadingIndicator* indicator = m_loadingIndicator.Get()) indicator->SetLoading();
    while (m_isLoadingLevel) co_await engine::NextFrame();

    // No await lies between the loop's last test and this line, so of several waiting loads one
    // takes the flag and the others see it set.
    m_isLoadingLevel = true;
    OnLevelLoadStart.Invoke();
    DebugLogWrapper::Log("[GAMEFLOW] LOADING TO SCENE " + levelName);
    {
        // The fade runs on scaled time and stands still while the game is paused: wait for it at
        // most four times its length in real time (a quarter speed still sees it end), so a load
        // finishes whatever the time scale.
        double waitUntil = engine::Time::RealtimeSinceStartup() +
                           4.0 * (m_loadingIndicator ? m_loadingIndicator->GetFadeLength() : 0.0f);
        // With a fade of 0.3 s the limit is 1.2 s: at half speed the fade ends after 0.6 s and the
        // loop with it, at time scale 0 the limit ends it. The handle is tested again on each
        // pass, as the indicator may go away between frames.
        while (m_loadingIndicator && m_loadingIndicator->IsFading() && engine::Time::RealtimeSinceStartup() < waitUntil)
            co_await engine::NextFrame();
    }
    co_await engine::WaitRealSeconds(0.25);

    {
        // WaitAsync is given a reference, so the operation is held here until the wait is over.
        std::shared_ptr<engine::AsyncOperation> unload = engine::Runtime::Current().UnloadUnusedAssets();
        engine::WaitAsync unloaded(*unload);
        co_await unloaded;
    }
    co_await engine::NextFrame();
    CollectGarbage();
    co_await engine::WaitRealSeconds(preDelay);

    DebugLogWrapper::Log("[GAMEFLOW] START SCENE LOAD ASYNC... " + levelName);
    {
        engine::Routine base = LoadLevelBase(levelName, false);
        co_await base;
    }
    co_await engine::WaitRealSeconds(0.25);

    // Runs while the flag is still set, so a load asked for from the callback or from the finish
    // event queues behind this one, and its SetLoading keeps the indicator up through the
    // DoneLoading below.
    if (function) function();
    OnLevelLoadFinish.Invoke();
    m_isLoadingLevel = false;
    if (LoadingIndicator* indicator = m_loadingIndicator.Get()) indicator->DoneLoading();
}

engine::Routine GameSceneLoader::LoadLevelAdditive(std::string levelName, Callback function) {
    engine::Log::Info("Set Loading! " + levelName);
    if (LoadingIndicator* indicator = m_loadingIndicator.Get()) indicator->SetLoading();
    while (m_isLoadingLevel) co_await engine::NextFrame();

    m_isLoadingLevel = true;
    DebugLogWrapper::Log("[GAMEFLOW] LOADING ADDITIVE SCENE " + levelName);
    // A fixed wait, without looking at the fade. The fixed waits of an additive load come to 1.25
    // s with those of LoadLevelBase, against 1 s for a single load without a delay.
    co_await engine::WaitRealSeconds(0.25);

    {
        std::shared_ptr<engine::AsyncOperation> unload = engine::Runtime::Current().UnloadUnusedAssets();
        engine::WaitAsync unloaded(*unload);
        co_await unloaded;
    }
    co_await engine::NextFrame();
    CollectGarbage();
    co_await engine::WaitRealSeconds(0.25);

    DebugLogWrapper::Log("[GAMEFLOW] START SCENE LOAD ASYNC... " + levelName);
    {
        engine::Routine base = LoadLevelBase(levelName, true);
        co_await base;
    }
    co_await engine::WaitRealSeconds(0.25);

    if (function) function();
    m_isLoadingLevel = false;
    if (LoadingIndicator* indicator = m_loadingIndicator.Get()) indicator->DoneLoading();
}

engine::Routine GameSceneLoader::LoadLevelBase(std::string levelName, bool additive) {
    if (ITexturePoolClearing* texturePool = FindService<ITexturePoolClearing>()) texturePool->ClearTextures();
    engine::Runtime::Current().UnloadUnusedAssets();
    CollectGarbage();
    if (IObjectPoolClearing* pools = FindService<IObjectPoolClearing>()) pools->ClearAllPools();
    co_await engine::WaitRealSeconds(0.5);

    if (ISceneContentLoading* content = FindService<ISceneContentLoading>()) {
        // Awaited before the scene load starts, so the queued content is in place when the scene's
        // objects come up.
        engine::Routine load = content->LoadQueuedContent();
        co_await load;
    }

    {
        std::shared_ptr<engine::SceneLoadOperation> load = engine::Runtime::Current().LoadSceneAsync(
            levelName, additive ? engine::LoadSceneMode::Additive : engine::LoadSceneMode::Single);
        load->allowSceneActivation = true;
        engine::WaitAsync loaded(*load);
        co_await loaded;
    }

    // Looked up again rather than kept from above, because a single load may have destroyed the
    // earlier service. Releasing waits until the new scene is loaded, so the old one keeps its
    // content while it is still up.
    if (ISceneContentLoading* content = FindService<ISceneContentLoading>()) content->UnloadPreviousAssets();
    engine::Runtime::Current().UnloadUnusedAssets();
    CollectGarbage();
}
