/*
 * Remembers the crew member and station a panel is set up for, passes them on to the derived
 * panel, and switches the panel's object on or off when a visibility broadcast arrives. The
 * broadcast subscription begins in OnEnable and ends in OnDisable or OnDestroy, with one flag
 * keeping the two sides paired.
 */
#include "game/control/panels/StationPanel.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "game/crew/hub/CharacterAvatar.h"
#include "game/ship/stations/Station.h"

void StationPanel::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_thisStationType", m_thisStationType);
    engine::Field(v, "m_bshouldUpdateVisibility", m_bshouldUpdateVisibility);
}

void StationPanel::OnEnable() {
    if (m_subscribed) return;
    m_visibilitySubscription = StationPanelVisibilityEvents::OnPanelVisibilityChanged().Subscribe(
        [this](const Payload& payload) { HandlePanelVisibilityChange(payload); });
    m_subscribed = true;
}

void StationPanel::OnDisable() { Unsubscribe(); }

void StationPanel::OnDestroy() { Unsubscribe(); }

// Both OnDisable and OnDestroy come here, so the flag turns the second call into a no-op instead
// of giving back an id already released.
void StationPanel::Unsubscribe() {
    if (!m_subscribed) return;
    StationPanelVisibilityEvents::OnPanelVisibilityChanged().Unsubscribe(m_visibilitySubscription);
    m_subscribed = false;
}

void StationPanel::SetUp(CharacterAvatar* forCharacter, Station* forStation) {
    // Stored before SetUpInternal runs, so an override can already rely on GetCharacter and
    // GetStation.
    m_characterAvatar = forCharacter;
    m_station = forStation;
    SetUpInternal(forCharacter, forStation);
}

Station* StationPanel::GetStation() const { return m_station.Get(); }

CharacterAvatar* StationPanel::GetCharacter() const { return m_characterAvatar.Get(); }

bool StationPanel::IsShownFor(const Payload& payload, ShipStations::StationType type) {
    const bool listed = payload.AffectedStations.count(type) > 0;
    switch (payload.Action) {
        case Action::ShowOnly:
        case Action::HideAllExcept:
            return listed;
        case Action::HideOnly:
            return !listed;
    }
    // Reached only by an action value outside the three cases.
    return true;
}

void StationPanel::HandlePanelVisibilityChange(const Payload& payload) {
    if (!m_bshouldUpdateVisibility) return;
    GetGameObject().SetActive(IsShownFor(payload, m_thisStationType));
}
