// Base of components with a step that the build runs on each of them when it processes a scene;
// nothing in the running game calls it.
#pragma once

#include "engine/core/Component.h"

class ScenePostProcessable : public engine::Component {
public:
    virtual void DoScenePostProcess() = 0;
};
