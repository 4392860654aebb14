/*
 * Checks that a payload keeps its own set of stations and that a subscriber hears broadcasts only
 * until it unsubscribes.
 */
#include "game/interface/mission/StationPanelVisibilityEvents.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Events = StationPanelVisibilityEvents;

TEST(StationPanelVisibilityEvents, SubscribersGetTheBroadcastPayloadWithItsOwnCopyOfTheStations) {
    std::vector<ShipStationType> stations{ShipStationType::Medical, ShipStationType::Comms, ShipStationType::Medical};
    const Events::PanelVisibilityPayload payload(Events::PanelVisibilityAction::HideOnly, stations);
    // The payload was built from three entries with Medical twice, so its set holds two. Captain
    // joins the vector afterwards and must not appear there.
    stations.push_back(ShipStationType::Captain);
    EXPECT_EQ(payload.AffectedStations, (std::set<ShipStationType>{ShipStationType::Comms, ShipStationType::Medical}));

    std::vector<Events::PanelVisibilityAction> heard;
    const engine::SubscriptionId id = Events::OnPanelVisibilityChanged().Subscribe(
        [&](const Events::PanelVisibilityPayload& p) { heard.push_back(p.Action); });
    Events::Broadcast(payload);
    Events::Broadcast({Events::PanelVisibilityAction::HideAllExcept, {ShipStationType::EscapePod}});
    // The event outlives the test while the callback refers to a local vector, so the subscription
    // has to end here.
    Events::OnPanelVisibilityChanged().Unsubscribe(id);
    Events::Broadcast(payload);
    EXPECT_EQ(heard, (std::vector<Events::PanelVisibilityAction>{Events::PanelVisibilityAction::HideOnly,
                                                                 Events::PanelVisibilityAction::HideAllExcept}));
}

}  // namespace
