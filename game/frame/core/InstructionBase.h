// One queued long action (a walk, an alignment, a tutorial step), run by an InstructionRunner:
// begun once as the head, run each tick until it reports IsFinished, then finished.
#pragma once

#include <string>

enum class InstructionBaseRunResult { IsStillRunning = 0, IsFinished = 1 };

class InstructionBase {
public:
    virtual ~InstructionBase() = default;
    virtual bool CanCancel() = 0;
    virtual void DoCancel() = 0;
    virtual void DoBegin() = 0;
    virtual void DoFinish() = 0;
    virtual InstructionBaseRunResult Run() = 0;
    virtual void OnRunnerDisabled() = 0;
    virtual void OnRunnerEnabled() = 0;
    virtual std::string GetDebugInfo() = 0;
};
