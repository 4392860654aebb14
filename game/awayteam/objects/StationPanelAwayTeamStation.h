// The panel of a team member seated at an away station: a switch display for each of its buttons
// and a hacking view for each of its consoles, paired in order up to the shorter list; displays
// left over stand for nothing, so none keeps a switch or console of the last station it served.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/control/panels/StationPanel.h"

class StationPanelAwayTeamStationButtonDisplay;
class StationPanelAwayTeamStationHackDisplay;

class StationPanelAwayTeamStation : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;
    bool IsExpanded() const override { return true; }

    std::vector<engine::Handle<StationPanelAwayTeamStationButtonDisplay>> m_buttonDisplays;
    std::vector<engine::Handle<StationPanelAwayTeamStationHackDisplay>> m_hackDisplays;
};
