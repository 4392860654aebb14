// Base of the verbs of a mission's scripting: a mission event, a random or chosen branch, a balance
// evaluator or a tutorial step calls PerformAction and the action changes the world. Actions
// return at once; one that needs time runs a routine on its own object, which stops when that
// object is deactivated or destroyed (so such an action releases what it raised in OnDisable).
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class MissionEventAction : public engine::Component {
public:
    using Actions = std::vector<engine::Handle<MissionEventAction>>;

    virtual void PerformAction() = 0;
    // `amt` is a strength from 0 to 1; only a few actions give it a meaning.
    virtual void PerformAction(float amt) { PerformAction(); }

    // What is wrong with the action's design data, one "field: problem" line each; the content
    // check reports them with the file and object.
    virtual void CheckContent(std::vector<std::string>& problems) const {}

    // Performs each action that still exists, in order; `amt` below 0 uses the plain form.
    static void PerformAll(const Actions& actions, float amt = -1.0f);
    // A problem line for every entry of `actions` that names no action.
    static void CheckActions(const Actions& actions, const char* field, std::vector<std::string>& problems);
};
