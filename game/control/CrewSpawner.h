// The mission's player crew: the characters spawned for it from the campaign save's crew records,
// their health ticks, and their seats at the ship's starting stations by role. Also the mission's
// passengers (escape-pod survivors), who are not crew: spawned from the same template with the
// passenger's brain, their records kept here, their health ticked with the crew's. The crew's
// cards (speech bubbles) are made here too, and owned by the spawner.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Template;
class Transform;
}  // namespace engine
class CharacterAvatar;
class CrewMemberData;
class CrewMemberDisplayUIPanel;
class ShipStations;

class CrewSpawner : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    // In a mission with a crew template: spawns the save's crew and seats it.
    void Start() override;
    void Update() override;

    // One character of the crew template per record, in the records' order, standing at the spawn
    // point of its index (the spawner's own place once the points run out), then seated at the
    // starting stations. Answers how many were spawned; an error without a template.
    size_t SpawnCrew(const std::vector<CrewMemberData*>& records, const ShipStations* stations);
    // Takes a character spawned for the mission into the crew.
    void AddSpawnedCrew(CharacterAvatar* avatar);
    bool IsCrewMember(const CharacterAvatar* avatar) const;
    CharacterAvatar* GetCrewFor(const CrewMemberData* data) const;
    // Seats each crew member at once, where the station is, at the first free starting station
    // whose role is its own primary role; the others stay where they stand.
    void SeatAtStartingStations(const ShipStations& stations);
    const std::vector<engine::Handle<CharacterAvatar>>& GetSpawnedCrew() const { return m_spawnedCrew; }
    // Rebuilds one card from the card template per crew member, numbered from 1 in crew order.
    void SpawnPanelsNormal();
    // Destroys every card.
    void Clear();
    const std::vector<engine::Handle<CrewMemberDisplayUIPanel>>& GetSpawnedDisplays() const {
        return m_spawnedDisplays;
    }

    // A passenger of the crew template set up from the record, which the spawner keeps for as
    // long as it lives; nullptr (an error) without a template or record.
    CharacterAvatar* SpawnPassenger(std::unique_ptr<CrewMemberData> record);
    const std::vector<engine::Handle<CharacterAvatar>>& GetSpawnedPassengers() const { return m_spawnedPassengers; }

    std::vector<engine::Handle<CharacterAvatar>> m_spawnedCrew;
    // Templates are assets: they live for the whole run.
    engine::Template* m_crewTemplate = nullptr;
    std::vector<engine::Handle<engine::Transform>> m_spawnPoints;
    // The crew card; none spawns no cards.
    engine::Template* m_crewUIPanelPrefab = nullptr;
    std::vector<engine::Handle<CrewMemberDisplayUIPanel>> m_spawnedDisplays;
    std::vector<engine::Handle<CharacterAvatar>> m_spawnedPassengers;

private:
    // One line naming the crew just brought aboard, with their roles.
    void LogSpawnedCrew(const std::vector<CrewMemberData*>& records) const;
    std::vector<std::unique_ptr<CrewMemberData>> m_passengerRecords;
};
