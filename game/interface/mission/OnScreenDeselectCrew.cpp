/*
 * Subscribes to a button's click while enabled and passes each click to the mission hub that can
 * be found at that moment.
 */
#include "game/interface/mission/OnScreenDeselectCrew.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/mission/MissionInputState.h"
#include "game/interface/interaction/UISelectable.h"

VX_REGISTER_COMPONENT(OnScreenDeselectCrew);

void OnScreenDeselectCrew::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_onScreenDeselectButton", m_onScreenDeselectButton);
}

void OnScreenDeselectCrew::OnEnable() {
    UISelectable* button = m_onScreenDeselectButton.Get();
    if (!button) return;
    // The callback holds a handle instead of a plain this pointer, so a click that comes after the
    // component is gone finds null and does nothing.
    engine::Handle<OnScreenDeselectCrew> self(this);
    m_clickSubscription = button->OnClick.Subscribe([self] {
        if (OnScreenDeselectCrew* binding = self.Get()) binding->DeselectCrew();
    });
}

void OnScreenDeselectCrew::OnDisable() {
    if (UISelectable* button = m_onScreenDeselectButton.Get()) button->OnClick.Unsubscribe(m_clickSubscription);
    m_clickSubscription = 0;
}

void OnScreenDeselectCrew::DeselectCrew() {
    if (MissionInputState* hub = MissionInputState::Find()) hub->ClearCrewSelection();
}
