#include "game/frame/startup/GameStartup.h"

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/startup/CurrentGameState.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/GameModeData.h"
#include "game/frame/startup/GameSceneLoader.h"
#include "game/frame/startup/SystemLoader.h"

VX_REGISTER_COMPONENT(GameStartup);

void GameStartup::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_postLoadSceneToLoad", m_postLoadSceneToLoad);
    engine::Field(v, "m_postLoadSceneToLoadSkip", m_postLoadSceneToLoadSkip);
    engine::Field(v, "m_defaultTestMission", m_defaultTestMission);
}

void GameStartup::Start() { StartRoutine(RunStartup()); }

engine::Routine GameStartup::RunStartup() {
    engine::Time::SetTimeScale(1.0);

    auto loaded = engine::WaitUntil([] {
        SystemLoader* loader = SystemLoader::Instance();
        return !loader || loader->IsLoadComplete();
    });
    co_await loaded;

    engine::Time::SetFixedDeltaTime(c_fixedStep);
    engine::Time::SetTargetFrameRate(c_targetFrameRate);
    engine::Audio::SetGlobalParameter("TIME_SCALE", 1.0f);

    if (CurrentGameState* state = CurrentGameState::Instance())
        state->SetModeHint(CurrentGameState::ModeHint::BaseOrMenu);
    if (GameSceneLoader* sceneLoader = GameSceneLoader::Instance())
        sceneLoader->LoadToScene(m_postLoadSceneToLoad);
    else
        DebugLogWrapper::LogError("[GAMEFLOW] No GameSceneLoader to load " + m_postLoadSceneToLoad + " with", this);
}
