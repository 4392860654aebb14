// Base of every panel the station panel switcher shows at the lower edge of the mission screen:
// it remembers whom and which station it was last set up for, and, while enabled, hears the
// tutorial's show/hide broadcasts by station type (a hidden panel hears none).
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/Event.h"
#include "game/interface/mission/StationPanelVisibilityEvents.h"
#include "game/ship/stations/ShipStations.h"

class CharacterAvatar;
class Station;

class StationPanel : public engine::Component {
public:
    using Payload = StationPanelVisibilityEvents::PanelVisibilityPayload;
    using Action = StationPanelVisibilityEvents::PanelVisibilityAction;

    void VisitFields(engine::FieldVisitor& v) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void SetUp(CharacterAvatar* forCharacter, Station* forStation);
    Station* GetStation() const;
    CharacterAvatar* GetCharacter() const;

    virtual void HandlePanelVisibilityChange(const Payload& payload);
    virtual void SetUpInternal(CharacterAvatar* forCharacter, Station* forStation) {}
    // Whether the panel takes its whole area now.
    virtual bool IsExpanded() const { return true; }

    // Whether the panel's own object should be active for a broadcast: the normal rule shows the
    // listed types for ShowOnly and HideAllExcept and the others for HideOnly; unknown actions show.
    static bool IsShownFor(const Payload& payload, ShipStations::StationType type);

    engine::Handle<CharacterAvatar> m_characterAvatar;
    engine::Handle<Station> m_station;
    ShipStations::StationType m_thisStationType = ShipStations::StationType::Captain;
    bool m_bshouldUpdateVisibility = false;

private:
    void Unsubscribe();
    engine::SubscriptionId m_visibilitySubscription{};
    bool m_subscribed = false;
};
