// The mission's passengers: people the ship carries who are not crew. They walk the ship, can be
// hurt and die, and never appear in the crew record. The spawner makes their records (authored
// looks or generated ones of the passenger role), creates them aboard (seated when asked), keeps
// their health running and removes them again. It owns the records its passengers were set up
// from, so they outlive every passenger made from them.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/control/topbar/TopBarPassengerRole.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Template;
}
class CrewMemberData;
class CrewMemberDataAsset;
class CrewRoleTypeData;
class ShipSystems;

class PassengerSpawner : public OstervaineCommon::Singleton<PassengerSpawner>, public TopBarPassengerRole {
public:
    using Passengers = std::vector<engine::Handle<CharacterAvatar>>;
    using Records = std::vector<std::unique_ptr<CrewMemberData>>;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    CrewRoleTypeData* GetRoleType() const { return m_passengerRoleType; }
    const CrewRoleTypeData* GetPassengerRole() const override { return m_passengerRoleType; }
    // Every passenger aboard, in spawn order; a destroyed one stays as an empty handle.
    const Passengers& GetAllPassengers() const { return m_allPassengers; }
    const Passengers& GetAllAwayTeamPassengers() const { return m_allPassengersAwayTeam; }

    // `count` new records: each takes an authored look not yet used in this call with the
    // selection chance, else a generated member of the passenger role. Empty without a role.
    Records GetRandomPassengerData(int count) const;
    // One passenger per record aboard the ship, each in the first passenger seat nobody sits in
    // or was given in this call when asked (the rest stand at the ship's origin). Answers every
    // passenger aboard, not only the new ones.
    const Passengers& SpawnPassengers(Records records, bool spawnInStations);
    // The character made for this record, or nullptr (an error) without a template or ship.
    CharacterAvatar* SpawnPassenger(std::unique_ptr<CrewMemberData> record, bool spawnInStation);
    // A passenger of the given template aboard, a fresh passenger-role record named by the texts
    // of the two language keys, set up without gear or looks.
    CharacterAvatar* SpawnPassengerPrefab(engine::Template* prefab, const std::string& firstNameKey,
                                          const std::string& secondNameKey);
    void DespawnAllPassengers();
    // A passenger in the current away-team level; nullptr (an error) without a level.
    CharacterAvatar* SpawnAwayTeamPassenger(std::unique_ptr<CrewMemberData> record);
    void DespawnAllAwayTeamPassengers();

    // Templates and looks are assets: they live for the whole run.
    engine::Template* m_passengerPrefab = nullptr;
    engine::Template* m_passengerPrefabAwayTeam = nullptr;
    CrewRoleTypeData* m_passengerRoleType = nullptr;
    std::vector<CrewMemberDataAsset*> m_passengerAppearences;
    float m_chanceForSelection = 0.0f;

private:
    // Made under `parent` at local zero with the passenger's brain and the difficulty's health;
    // the record is kept here.
    CharacterAvatar* Create(engine::Template* prefab, engine::Transform* parent, std::unique_ptr<CrewMemberData> record,
                            bool withLooks = true);
    // Warps the passenger to the seat's standing point and orders it to sit.
    static void Seat(CharacterAvatar& passenger, class Station& seat, const ShipSystems& ship);
    static void DestroyAll(Passengers& passengers);

    Passengers m_allPassengers;
    Passengers m_allPassengersAwayTeam;
    Records m_records;
};
