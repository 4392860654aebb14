// What mission control asks of the mission's own data and progress: which saved crew members the
// mission takes along, whether the current area blocks call-in skills, and the re-check of the return-to-base
// objective after an abort request changes. The missions install their answer while one runs; the
// quiet default takes the whole crew, blocks no call-in skills and checks nothing.
#pragma once

#include "engine/core/InstallableService.h"

class MissionDataServices : public engine::InstallableService<MissionDataServices> {
public:
    virtual ~MissionDataServices() = default;

    virtual bool IsCrewRestricted() const { return false; }
    // By index in the campaign save's crew list; read only while the crew is restricted.
    virtual bool AllowCrewMember(int saveIndex) const { return true; }
    virtual bool DoesCurrentAreaBlockCallInSkills() const { return false; }
    virtual void CheckReturnToBaseObjective() {}
    // The objectives hold the return-to-base objective (an abort is then refused until asked).
    virtual bool HasReturnToBaseObjective() const { return false; }
    // The current area as a key that changes when the ship moves to another area (none: nullptr).
    virtual const void* GetCurrentAreaKey() const { return nullptr; }
    // Jumps from the mission's start area to the current one; -1 when no route is recorded.
    virtual int GetJumpsFromMissionStart() const { return 0; }
};
