// Every change of scene goes through here: the main menu, the base and the mission scene load as
// the single scene, start-up steps add scenes. Each load shows the loading indicator, waits for the
// load already running (loads run one after another in the order asked), frees memory, clears the
// texture pool and the object pools, loads the content queued for the next scene, loads the scene
// asynchronously and releases the previous scene's content. Waits run on real time, on the
// loader's own object, which outlives the change.
#pragma once

#include <functional>
#include <string>

#include "engine/Event.h"
#include "engine/routines/Routine.h"
#include "game/frame/core/Singleton.h"

class LoadingIndicator;

class GameSceneLoader : public OstervaineCommon::Singleton<GameSceneLoader> {
public:
    using Callback = std::function<void()>;

    void VisitFields(engine::FieldVisitor& v) override;

    // Loads the scene as the only one; OnLevelLoadStart and OnLevelLoadFinish fire around it.
    void LoadToScene(const std::string& sceneToLoad, Callback onComplete = {});
    // Adds the scene to the loaded ones; no events fire.
    void LoadSceneAdditive(const std::string& sceneToLoad, Callback onComplete = {});
    // Keeps the loading screen up (and the effects quiet) past a mission scene's load until the
    // mission's own content has loaded and RemoveLoadingScreen is called.
    void ExtendLoadingScreen();
    void RemoveLoadingScreen();

    bool IsLoadingLevel() const { return m_isLoadingLevel; }

    engine::Event<> OnLevelLoadStart;
    engine::Event<> OnLevelLoadFinish;

private:
    engine::Routine LoadLevel(std::string levelName, Callback function, float preDelay);
    engine::Routine LoadLevelAdditive(std::string levelName, Callback function);
    engine::Routine LoadLevelBase(std::string levelName, bool additive);

    engine::Handle<LoadingIndicator> m_loadingIndicator;
    bool m_isLoadingLevel = false;
};
