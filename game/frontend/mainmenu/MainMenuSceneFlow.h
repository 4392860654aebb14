// The menu scene's flow: its first page is the holding screen; leaving the scene ends its sounds.
#pragma once

#include "engine/core/Handle.h"
#include "game/frame/core/Singleton.h"

class MainMenuSetUpEnvironment;
class UIScreen;

class MainMenuSceneFlow : public OstervaineCommon::Singleton<MainMenuSceneFlow> {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void OnDisable() override;

    engine::Handle<UIScreen> m_mainMenuScreen;
    engine::Handle<UIScreen> m_holdingScreen;
    engine::Handle<UIScreen> m_demoEndSlate;
    engine::Handle<UIScreen> m_mainMenuDemo;
    engine::Handle<MainMenuSetUpEnvironment> m_mainMenuSetUp;
};
