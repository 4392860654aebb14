/*
 * Fills a panel's views from the station it is opened for, pairing button and hack views with the
 * station's buttons and hackables by index. Views beyond the station's lists are emptied, so
 * nothing from an earlier station stays on show. Entries beyond the number of views get none.
 */
#include "game/awayteam/objects/StationPanelAwayTeamStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/objects/AwayTeamStation.h"
#include "game/awayteam/objects/AwayTeamStationButton.h"
#include "game/awayteam/objects/AwayTeamStationHackable.h"
#include "game/awayteam/objects/StationPanelAwayTeamStationButtonDisplay.h"
#include "game/awayteam/objects/StationPanelAwayTeamStationHackDisplay.h"

VX_REGISTER_COMPONENT(StationPanelAwayTeamStation);

void StationPanelAwayTeamStation::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_buttonDisplays", m_buttonDisplays);
    engine::Field(v, "m_hackDisplays", m_hackDisplays);
}

void StationPanelAwayTeamStation::SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) {
    // Another kind of station, or none, gives null here; both counts are then 0 and every view
    // present is emptied.
    const auto* station = dynamic_cast<AwayTeamStation*>(forStation);
    const size_t buttons = station ? station->GetButtons().size() : 0;
    // Buttons need no special order, so one pass serves both cases: a null button empties the
    // view.
    for (size_t i = 0; i < m_buttonDisplays.size(); ++i)
        if (StationPanelAwayTeamStationButtonDisplay* display = m_buttonDisplays[i].Get())
            display->Setup(i < buttons ? station->GetButtons()[i].Get() : nullptr);
    // The left-over views are emptied first: each set-up aims the team's auto-hack at its console,
    // and the last paired view's console is the one it must end on.
    const size_t hackables = station ? station->GetHackables().size() : 0;
    // With 3 views and 1 hackable, views 1 and 2 are cleared here and view 0 is set up below.
    for (size_t i = hackables; i < m_hackDisplays.size(); ++i)
        if (StationPanelAwayTeamStationHackDisplay* display = m_hackDisplays[i].Get()) display->Clear();
    for (size_t i = 0; i < m_hackDisplays.size() && i < hackables; ++i)
        if (StationPanelAwayTeamStationHackDisplay* display = m_hackDisplays[i].Get())
            display->Setup(station->GetHackables()[i].Get(), forCharacter);
}
