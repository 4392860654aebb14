// A start-up step that adds scenes to the loaded ones, one after another, through the scene loader.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/routines/Routine.h"
#include "game/frame/startup/LoadableSystem.h"

class SystemLoadableLoadSceneAdditive : public engine::Component, public LoadableSystem {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;

    bool IsLoadComplete() override { return m_isComplete; }
    void StartLoad() override;
    void ContinueLoad() override {}
    std::string GetName() override { return "SceneAdditiveLoad"; }
    // The content bundle loader (a null entry when there is none).
    std::vector<LoadableSystem*> GetDependencies() override;

private:
    engine::Routine LoadScenes();

    std::vector<std::string> m_sceneListToLoad;
    bool m_isComplete = false;
};
