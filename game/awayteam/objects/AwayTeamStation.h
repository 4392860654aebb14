// A seat of an away level. While a team member sits there, an active station holds its occupied
// mechanisms on; its buttons and hack consoles are worked through its panel. A mechanism can make
// it inactive: it then shows a disabled panel and its lights dim, and drives nothing while its
// consoles still follow the occupant's hack speed.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/ship/stations/Station.h"

class AwayTeamLightingObject;
class AwayTeamStationButton;
class AwayTeamStationHackable;

class AwayTeamStation : public Station {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    std::string GetUIPanelReference() const override;

    void SetStationActive(bool active);
    bool IsStationActive() const { return m_stationActive; }
    bool IsOccupied() const { return m_isOccupied; }
    const std::vector<engine::Handle<AwayTeamStationButton>>& GetButtons() const { return m_buttons; }
    const std::vector<engine::Handle<AwayTeamStationHackable>>& GetHackables() const { return m_hackables; }

    engine::Handle<AwayTeamLightingObject> m_lighting;
    engine::Color m_disabledEmissiveColor{0, 0, 0, 1};
    std::vector<engine::Handle<AwayTeamStationButton>> m_buttons;
    std::vector<engine::Handle<AwayTeamStationHackable>> m_hackables;
    bool m_shouldDisableWhenVacant = false;
    AwayTeamMechanismList m_occupiedMechanisms;
    bool m_setStationActiveAtStart = true;
    std::string m_disabledStationPanelReference = "DLC02_StationPanelAwayTeam_Station_Disabled";

private:
    void DisableControls();
    void Notify(InteractiveItemUser* occupant);

    bool m_stationActive = true;
    bool m_isOccupied = false;
};
