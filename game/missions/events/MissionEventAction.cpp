#include "game/missions/events/MissionEventAction.h"

void MissionEventAction::PerformAll(const Actions& actions, float amt) {
    // An action may deactivate or destroy later ones; each is looked up as it comes.
    for (size_t i = 0; i < actions.size(); ++i) {
        MissionEventAction* action = actions[i].Get();
        if (!action) continue;
        if (amt < 0.0f)
            action->PerformAction();
        else
            action->PerformAction(amt);
    }
}

void MissionEventAction::CheckActions(const Actions& actions, const char* field, std::vector<std::string>& problems) {
    for (size_t i = 0; i < actions.size(); ++i)
        if (!actions[i]) problems.push_back(std::string(field) + "[" + std::to_string(i) + "]: names no action");
}
