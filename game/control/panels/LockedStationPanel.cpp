/*
 * Decides from a visibility broadcast whether the panel of a locked station is active.
 */
#include "game/control/panels/LockedStationPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(LockedStationPanel);

// ShowOnly and HideOnly both show it for a listed station, HideAllExcept for an unlisted one; a
// different action leaves it hidden.
bool LockedStationPanel::IsLockedShownFor(const Payload& payload, ShipStations::StationType type) {
    const bool listed = payload.AffectedStations.count(type) > 0;
    switch (payload.Action) {
        case Action::ShowOnly:
        case Action::HideOnly:
            return listed;
        case Action::HideAllExcept:
            return !listed;
    }
    return false;
}

void LockedStationPanel::HandlePanelVisibilityChange(const Payload& payload) {
    GetGameObject().SetActive(IsLockedShownFor(payload, m_thisStationType));
}
