// Something an away level's inputs switch on and off. A signal is a plain call that runs at once,
// depth first: each element of a list gets the whole signal, with everything it sets off, before
// the next. A mechanism never answers its caller. Lists are set in the level data and may hold any
// kind, routing kinds included.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class AwayTeamMechanism;
using AwayTeamMechanismList = std::vector<engine::Handle<AwayTeamMechanism>>;
// One link a mechanism names; immediate when the signal goes along it within the calling signal.
struct AwayTeamMechanismLink {
    engine::Handle<AwayTeamMechanism> target;
    bool immediate = true;
};

class AwayTeamMechanism : public engine::Component {
public:
    virtual void DoSwitchOn() = 0;
    virtual void DoSwitchOff() = 0;

    // Every link it names, for the level's load-time check; links a routine follows after a wait
    // are not immediate and cannot re-enter anybody.
    virtual void GetLinks(std::vector<AwayTeamMechanismLink>& out) const {}
    // True for kinds that a loop back into them would drive without end before their state settles.
    virtual bool IsReentrySensitive() const { return false; }

    // Elements gone empty (their objects destroyed) are skipped.
    static void SwitchOnAll(const AwayTeamMechanismList& list);
    static void SwitchOffAll(const AwayTeamMechanismList& list);
    static void Collect(const AwayTeamMechanismList& list, std::vector<AwayTeamMechanismLink>& out,
                        bool immediate = true);
};
