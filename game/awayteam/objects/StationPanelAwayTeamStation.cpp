#include "game/awayteam/objects/StationPanelAwayTeamStation.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/objects/AwayTeamStation.h"
#include "game/awayteam/objects/AwayTeamStationHackable.h"
#include "game/awayteam/objects/StationPanelAwayTeamStationHackDisplay.h"

VX_REGISTER_COMPONENT(StationPanelAwayTeamStation);

void StationPanelAwayTeamStation::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_hackDisplays", m_hackDisplays);
}

void StationPanelAwayTeamStation::SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) {
    const auto* station = dynamic_cast<AwayTeamStation*>(forStation);
    for (size_t i = 0; i < m_hackDisplays.size(); ++i) {
        StationPanelAwayTeamStationHackDisplay* display = m_hackDisplays[i].Get();
        if (!display) continue;
        const bool has = station && i < station->GetHackables().size();
        display->Setup(has ? station->GetHackables()[i].Get() : nullptr, forCharacter);
    }
}
