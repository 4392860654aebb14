// One step of a home-base cutscene: a component in the cutscene's object, fed to the playlist's
// runner in turn. Steps cannot be cancelled.
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "game/frame/core/InstructionBase.h"

class CutsceneInstructionBase : public engine::Component, public InstructionBase {
public:
    std::string GetDebugInfo() override { return ""; }
    bool CanCancel() override { return false; }
    void DoCancel() override {}
    void OnRunnerDisabled() override {}
    void OnRunnerEnabled() override {}
};
