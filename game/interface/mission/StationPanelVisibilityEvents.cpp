/*
 * Keeps one event for the whole process, created on first use, and hands each broadcast to those
 * subscribed at that moment.
 */
#include "game/interface/mission/StationPanelVisibilityEvents.h"

engine::Event<const StationPanelVisibilityEvents::PanelVisibilityPayload&>&
StationPanelVisibilityEvents::OnPanelVisibilityChanged() {
    static engine::Event<const PanelVisibilityPayload&> event;
    return event;
}

void StationPanelVisibilityEvents::Broadcast(const PanelVisibilityPayload& payload) {
    engine::Event<const PanelVisibilityPayload&>& event = OnPanelVisibilityChanged();
    if (!event.Empty()) event.Invoke(payload);
}
