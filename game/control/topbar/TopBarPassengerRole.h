// The role the top bar's named and generic characters are made with. The mission's passenger
// spawner answers it: the passenger role is kept out of the crew's catalogue, so the catalogue
// alone would give those speakers neither a name nor a face.
#pragma once

#include "engine/core/SceneSlot.h"

class CrewRoleTypeData;

class TopBarPassengerRole : public engine::SlotMember<TopBarPassengerRole> {
public:
    static constexpr const char* c_roleIdentifier = "Passenger";

    virtual ~TopBarPassengerRole() = default;
    virtual const CrewRoleTypeData* GetPassengerRole() const = 0;

    // The running mission's passenger role, else the catalogue's role of that name; nullptr
    // without either.
    static const CrewRoleTypeData* Find();
};
