// The comms officer's route lines: after arriving in an area it names the way to the mission's
// target, the fastest route first and the safest one 8 s later when they part ways.
#pragma once

#include "game/ship/comms/CommsServices.h"
#include "game/ship/stations/StationCrewServices.h"

class CommsStationRoutes {
public:
    static constexpr float c_firstLineDelay = 12.0f;
    static constexpr float c_safestLineDelay = 8.0f;

    // One frame; the speaker is the seated crew member or none.
    void Update(float dt, CommsServices& comms, StationCrewServices& crew, InteractiveItemUser* speaker);

    bool m_hasAnnouncedFastestRoute = false;
    bool m_hasAnnouncedSafestRoute = false;
    CommsArea m_lastAreaDataSetForThis = nullptr;
    CommsArea m_lastAreaDataSetForTarget = nullptr;
    float m_announceTimer = c_firstLineDelay;
};
