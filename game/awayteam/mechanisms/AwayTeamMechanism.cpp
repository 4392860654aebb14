#include "game/awayteam/mechanisms/AwayTeamMechanism.h"

// Lists are level data and never change while the level plays, so they are walked in place.
void AwayTeamMechanism::SwitchOnAll(const AwayTeamMechanismList& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (AwayTeamMechanism* m = list[i].Get()) m->DoSwitchOn();
}

void AwayTeamMechanism::SwitchOffAll(const AwayTeamMechanismList& list) {
    for (size_t i = 0; i < list.size(); ++i)
        if (AwayTeamMechanism* m = list[i].Get()) m->DoSwitchOff();
}

void AwayTeamMechanism::Collect(const AwayTeamMechanismList& list, std::vector<AwayTeamMechanismLink>& out,
                                bool immediate) {
    for (const auto& h : list) out.push_back({h, immediate});
}
