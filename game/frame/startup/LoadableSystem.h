// One start-up step that the SystemLoader runs: it is started once, continued frame by frame until
// it reports itself complete, and runs only once every step it depends on is complete. Steps are
// components (the loader keeps handles to them, so a step whose object is gone reads as absent).
#pragma once

#include <string>
#include <vector>

class LoadableSystem {
public:
    virtual ~LoadableSystem() = default;

    virtual bool IsLoadComplete() = 0;
    // Called once, when the loader picks the step.
    virtual void StartLoad() = 0;
    // Called on each later frame while IsLoadComplete() is false.
    virtual void ContinueLoad() = 0;
    // The name used in the loader's log lines.
    virtual std::string GetName() = 0;
    // Steps that must be complete first; a null entry counts as complete.
    virtual std::vector<LoadableSystem*> GetDependencies() = 0;
};
