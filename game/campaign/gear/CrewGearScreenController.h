// The home base's crew gear screen: the crew line up in front of the lockers, the player picks one
// from the crew list, who steps forward with the camera closing in while the member's card and the
// gear panel show. Backing out (or leaving the screen) sends them back.
#pragma once

#include "engine/Event.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class GameObject;
}
class BattleStationCrewInfoPanel;
class BattleStationCrewMovementArea;
class BattleStationCrewSelectList;
class BattleStationNavigation;
class CrewMemberData;

class CrewGearScreenController : public engine::Component {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    // nullptr deselects.
    void SelectCrewMember(CrewMemberData* cmd);
    CrewMemberData* GetCrewMemberData() const { return m_currentCrewMember; }
    // The selected member's card, portrait, list entry and figure after a change of gear.
    void RefreshCrewGear();
    // The same for every member after gear was put on the whole crew.
    void RefreshAllCrewGear();

    engine::Event<> OnCrewMemberChange;

    engine::Handle<BattleStationCrewSelectList> m_crewSelectList;
    engine::Handle<engine::GameObject> m_crewSelectPanelActivate;
    engine::Handle<BattleStationCrewInfoPanel> m_crewmemberInfoPanel;
    engine::Handle<engine::GameObject> m_gearSelectPanelActivate;
    engine::Handle<BattleStationCrewMovementArea> m_movementArea;
    engine::Handle<BattleStationNavigation> m_navigationController;

private:
    void ShowPanels(bool shown);
    void RefreshMember(CrewMemberData& member);

    CrewMemberData* m_currentCrewMember = nullptr;
    bool m_subscribed = false;
};
