/*
 * Keeps one panel button in step with the switch handed to Setup. Refresh copies the switch's
 * state onto the button, both every frame through Update and straight after Setup or a press. A
 * click runs DoToggle, which flips the switch and redraws at once. The switch and the widgets are
 * looked up through their handles on each use, and a null result is allowed for.
 */
#include "game/awayteam/objects/StationPanelAwayTeamStationButtonDisplay.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/awayteam/objects/AwayTeamStationButton.h"
#include "game/interface/buttons/TwoStateButton.h"
#include "game/interface/localisation/ProcessedString.h"
#include "game/interface/localisation/TextSetter.h"

VX_REGISTER_COMPONENT(StationPanelAwayTeamStationButtonDisplay);

void StationPanelAwayTeamStationButtonDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_button", m_button);
    engine::Field(v, "m_triggerLabel", m_triggerLabel);
}

void StationPanelAwayTeamStationButtonDisplay::Awake() {
    if (TwoStateButton* button = m_button.Get())
        m_clickSubscription = button->OnClick.Subscribe([this] { DoToggle(); });
}

void StationPanelAwayTeamStationButtonDisplay::OnDestroy() {
    if (TwoStateButton* button = m_button.Get()) button->OnClick.Unsubscribe(m_clickSubscription);
}

void StationPanelAwayTeamStationButtonDisplay::Setup(AwayTeamStationButton* buttonTrigger) {
    m_buttonTrigger = buttonTrigger;
    // Without a switch the label is overwritten with blank text, so the last switch's name does
    // not linger.
    if (TextSetter* label = m_triggerLabel.Get()) label->SetText(buttonTrigger ? buttonTrigger->GetLabel() : m_blank);
    Refresh();
}

void StationPanelAwayTeamStationButtonDisplay::DoToggle() {
    AwayTeamStationButton* trigger = m_buttonTrigger.Get();
    // A press that reached a switch it may not flip (a timed one still on) changes nothing.
    if (!trigger || !trigger->CanBePressed()) return;
    trigger->ToggleSwitch();
    Refresh();
}

void StationPanelAwayTeamStationButtonDisplay::Refresh() {
    TwoStateButton* button = m_button.Get();
    if (!button) return;
    AwayTeamStationButton* trigger = m_buttonTrigger.Get();
    const bool on = trigger && trigger->GetState();
    const bool pressable = trigger && trigger->CanBePressed();
    // Refresh runs every frame, so the button's setters are called only when its state differs
    // from the switch's.
    if (button->IsHighlighted() != on) button->SetHighlighted(on);
    if (button->IsInteractionEnabled() != pressable) button->SetInteractionEnabled(pressable);
    const ProcessedStringPtr text = !trigger ? m_blank : on ? trigger->GetEnabledText() : trigger->GetDisabledText();
    // m_blank is one string kept for the display's lifetime, so a display without a switch
    // compares equal from the second frame on.
    if (text != m_shownText) {
        m_shownText = text;
        button->SetText(text);
    }
}
