// The first scene's manager: once every start-up step has loaded and no splash screen shows, it
// fixes the time step (1/30 s) and the frame rate (30) and loads the scene that follows start-up.
#pragma once

#include <string>

#include "engine/routines/Routine.h"
#include "game/frame/core/Singleton.h"

class MissionDataBase;

class GameStartup : public OstervaineCommon::Singleton<GameStartup> {
public:
    static constexpr double c_fixedStep = 1.0 / 30.0;
    static constexpr int c_targetFrameRate = 30;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;

private:
    engine::Routine RunStartup();

    std::string m_postLoadSceneToLoad;      // the main menu
    std::string m_postLoadSceneToLoadSkip;  // the mission scene of the development road
    MissionDataBase* m_defaultTestMission = nullptr;
};
