// The mission's player crew: the characters spawned for it, their health ticks, and their seats
// at the ship's starting stations by role.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CharacterAvatar;
class CrewMemberData;
class ShipStations;

class CrewSpawner : public engine::Component {
public:
    void Update() override;

    // Takes a character spawned for the mission into the crew.
    void AddSpawnedCrew(CharacterAvatar* avatar);
    bool IsCrewMember(const CharacterAvatar* avatar) const;
    CharacterAvatar* GetCrewFor(const CrewMemberData* data) const;
    // Seats each crew member at once at the first free starting station whose role is its own
    // primary role; the others stay where they stand.
    void SeatAtStartingStations(const ShipStations& stations);
    const std::vector<engine::Handle<CharacterAvatar>>& GetSpawnedCrew() const { return m_spawnedCrew; }

    std::vector<engine::Handle<CharacterAvatar>> m_spawnedCrew;
};
