/*
 * Recomputes the countdown from the station's remaining hack time once at set-up and then on every
 * update, keeping no clock of its own.
 */
#include "game/control/panels/HackedStationPanel.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/ship/stations/Station.h"

VX_REGISTER_COMPONENT(HackedStationPanel);

void HackedStationPanel::VisitFields(engine::FieldVisitor& v) {
    StationPanel::VisitFields(v);
    engine::Field(v, "m_countdownText", m_countdownText);
}

void HackedStationPanel::SetUpInternal(CharacterAvatar*, Station*) { UpdateCountdown(); }

void HackedStationPanel::Update() { UpdateCountdown(); }

// Ties go to the even neighbour: 2.5 shows 2, 3.5 shows 4, and 0.4 already shows 0 while the hack
// still runs.
int HackedStationPanel::ShownSeconds(float secondsLeft) {
    // nearbyint follows the default rounding mode: to nearest, ties to even.
    return static_cast<int>(std::nearbyint(secondsLeft));
}

void HackedStationPanel::UpdateCountdown() {
    const Station* station = GetStation();
    // With no station bound the last text stays as it was.
    if (!station) return;
    m_countdownTimer.SetTimeValues(ShownSeconds(station->GetHackTimeRemaining()));
    if (TextSetter* text = m_countdownText.Get()) text->SetText(m_countdownTimer.GetProcessed());
}
