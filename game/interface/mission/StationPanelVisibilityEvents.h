// The hub through which the tutorial tells station panels to show or hide by station type; the
// panels subscribe to OnPanelVisibilityChanged.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <set>

#include "engine/Event.h"
#include "game/interface/mission/ShipStationType.h"

class StationPanelVisibilityEvents {
public:
    enum class PanelVisibilityAction : int32_t { ShowOnly = 0, HideOnly = 1, HideAllExcept = 2 };

    struct PanelVisibilityPayload {
        template <class Stations>
        PanelVisibilityPayload(PanelVisibilityAction action, const Stations& stations)
            : Action(action), AffectedStations(std::begin(stations), std::end(stations)) {}
        PanelVisibilityPayload(PanelVisibilityAction action, std::initializer_list<ShipStationType> stations)
            : Action(action), AffectedStations(stations) {}

        PanelVisibilityAction Action;
        std::set<ShipStationType> AffectedStations;
    };

    static engine::Event<const PanelVisibilityPayload&>& OnPanelVisibilityChanged();

    static void Broadcast(const PanelVisibilityPayload& payload);
};
