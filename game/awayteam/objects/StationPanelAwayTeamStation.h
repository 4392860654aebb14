// The panel of a team member seated at an away station: a hacking view for each of its consoles.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/control/panels/StationPanel.h"

class StationPanelAwayTeamStationHackDisplay;

class StationPanelAwayTeamStation : public StationPanel {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) override;
    bool IsExpanded() const override { return true; }

    std::vector<engine::Handle<StationPanelAwayTeamStationHackDisplay>> m_hackDisplays;
};
