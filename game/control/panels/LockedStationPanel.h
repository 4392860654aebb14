// Shown in place of a station's panel while a tutorial locks the station. It sets nothing up; it
// answers broadcasts by the opposite rule for hiding, so that it stays while the station's normal
// panel is hidden.
#pragma once

#include "game/control/panels/StationPanel.h"

class LockedStationPanel : public StationPanel {
public:
    void HandlePanelVisibilityChange(const Payload& payload) override;
    static bool IsLockedShownFor(const Payload& payload, ShipStations::StationType type);
};
