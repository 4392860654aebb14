// The mission's player crew: one character per saved crew member the mission takes along, put
// aboard the player ship, their cards in the ship's or the away team's layout, their seats at the
// ship's starting stations by role, their health ticks and the crew-lost music. Also the
// mission's passengers (escape-pod survivors), who are not crew: spawned from the same template
// with the passenger's brain, their records kept here, their health ticked with the crew's. The
// spawner owns the cards and group selectors it makes; the characters live as long as the scene.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/crew/hub/CharacterAvatar.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine
class CrewMemberData;
class CrewMemberDisplayUIPanel;
class CrewRoleTypeDataBase;
class LayoutGrid;
class PlayerShipSource;
class ScrollableArea;
class ShipStations;
class ShipSystems;
class UIInteractionFilterButtonPressForUISelectable;
class UISelectable;
class VerticalLayout;

class CrewSpawner : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;

    // The hub's start: in a mission, the campaign save's crew aboard the ship and seated.
    void Spawn(PlayerShipSource* ship);
    // One character per record the mission allows (by save index; null records are skipped),
    // aboard the ship, then the ship's cards and the seats. Answers how many were spawned; an
    // error without a template.
    size_t SpawnCrew(const std::vector<CrewMemberData*>& saveCrew, ShipSystems* ship);
    // Takes a character spawned for the mission into the crew.
    void AddSpawnedCrew(CharacterAvatar* avatar);
    // Each starting station in turn takes the first crew member not yet seated whose primary role
    // is the station's: warped to its standing point and ordered to use it.
    void SeatAtStartingStations(const ShipStations& stations);
    void SpawnPanelsNormal();
    void SpawnPanelsAwayTeam();
    // Destroys every card and group selector.
    void Clear();

    const std::vector<engine::Handle<CharacterAvatar>>& GetAllCrew() const { return m_spawnedCrew; }
    const std::vector<engine::Handle<CharacterAvatar>>& GetSpawnedCrew() const { return m_spawnedCrew; }
    bool IsCrewMember(const CharacterAvatar* avatar) const;
    // By record identity: a copy of a record finds nobody.
    CharacterAvatar* GetCrewFor(const CrewMemberData* data) const;
    std::vector<CharacterAvatar*> GetAllCrewMembersForPrimaryRole(const CrewRoleTypeDataBase& role) const;
    UISelectable* GetSelectableForMulti(SelectGroupType group) const;
    const std::vector<engine::Handle<CrewMemberDisplayUIPanel>>& GetSpawnedDisplays() const {
        return m_spawnedDisplays;
    }
    const std::vector<engine::Handle<engine::GameObject>>& GetSpawnedMultiDisplays() const {
        return m_spawnedMultiDisplays;
    }

    // A passenger of the crew template set up from the record, which the spawner keeps for as
    // long as it lives; nullptr (an error) without a template or record.
    CharacterAvatar* SpawnPassenger(std::unique_ptr<CrewMemberData> record);
    const std::vector<engine::Handle<CharacterAvatar>>& GetSpawnedPassengers() const { return m_spawnedPassengers; }

    // Templates are assets: they live for the whole run.
    engine::Template* m_crewmanPrefab = nullptr;
    engine::Template* m_crewUIPanelPrefab = nullptr;
    engine::Template* m_crewUIPanelPrefabAwayTeam = nullptr;
    engine::Template* m_crewUISelectAllPrefab = nullptr;
    engine::Template* m_crewUISelectGroupAPrefab = nullptr;
    engine::Template* m_crewUISelectGroupBPrefab = nullptr;
    engine::Template* m_crewUISelectGroupCPrefab = nullptr;
    engine::Handle<VerticalLayout> m_crewPanelVerticalLayout;
    engine::Handle<ScrollableArea> m_crewPanelScrollArea;
    // Music trigger names; empty raises nothing.
    std::string m_crewLost;
    std::string m_crewLostMultiple;
    // One per crew slot, by save index.
    std::vector<engine::Handle<UIInteractionFilterButtonPressForUISelectable>> m_shortcutButtons;
    engine::Handle<engine::Transform> m_hierarchyAwayTeam;
    engine::Handle<LayoutGrid> m_layoutGridAwayTeam;
    engine::Handle<LayoutGrid> m_layoutGridAwayTeamGroupSelect;
    // Where crew members who take no starting station stand, by spawn order; past the last one
    // (or with none) they stand at the ship's origin.
    std::vector<engine::Handle<engine::Transform>> m_spawnPoints;

    std::vector<engine::Handle<CharacterAvatar>> m_spawnedCrew;
    std::vector<engine::Handle<CrewMemberDisplayUIPanel>> m_spawnedDisplays;
    std::vector<engine::Handle<engine::GameObject>> m_spawnedMultiDisplays;
    engine::Handle<UISelectable> m_selectAllSelectable;
    engine::Handle<UISelectable> m_selectGroupASelectable;
    engine::Handle<UISelectable> m_selectGroupBSelectable;
    engine::Handle<UISelectable> m_selectGroupCSelectable;
    bool m_crewLostTriggered = false;
    bool m_crewLostMultipleTriggered = false;
    std::vector<engine::Handle<CharacterAvatar>> m_spawnedPassengers;

private:
    bool IsAllowed(size_t saveIndex) const;
    // Links shortcut `slot` to a touch target; a crew longer than the shortcut list has no
    // shortcut for the rest.
    void LinkShortcut(size_t slot, UISelectable* selectable);
    CrewMemberDisplayUIPanel* MakeCard(engine::Template& prefab, int number, CharacterAvatar& member,
                                       engine::Transform* parent);
    // One line naming the crew just brought aboard, with their roles.
    void LogSpawnedCrew() const;

    // The save's crew list the mission was spawned from, in save order.
    std::vector<CrewMemberData*> m_saveCrew;
    std::vector<std::unique_ptr<CrewMemberData>> m_passengerRecords;
};
