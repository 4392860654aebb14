/*
 * Turns the state of the player ship's reactor into indicators, bars and a countdown text. Start
 * sets the indicators once, and Update reads the health again each frame, switches the indicators
 * when the state changes and refreshes the bars or text that belong to the current state. The EMP
 * effect is handled apart from the state switch, as it can come and go within one state.
 */
#include "game/control/panels/reactor/ReactorStatusDisplay.h"

#include <cmath>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/control/panels/reactor/PlayerShipReactor.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/interface/widgets/ScalingProgressBar.h"
#include "game/interface/widgets/ScalingProgressBarHealthDamage.h"
#include "game/interface/widgets/SetActiveWrapper.h"
#include "game/ship/reactor/ShipReactor.h"

VX_REGISTER_COMPONENT(ReactorStatusDisplay);

using State = ShipSystemHealthReactor::CurrentState;

void ReactorStatusDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Component::VisitFields(v);
    engine::Field(v, "m_healthBarDamage", m_healthBarDamage);
    engine::Field(v, "m_reactorSubCritical", m_reactorSubCritical);
    engine::Field(v, "m_reactorCritical", m_reactorCritical);
    engine::Field(v, "m_reactorNormal", m_reactorNormal);
    engine::Field(v, "m_subCriticalTimerBar", m_subCriticalTimerBar);
    engine::Field(v, "m_textSetterCriticalTimer", m_textSetterCriticalTimer);
    engine::Field(v, "m_damagedDefault", m_damagedDefault);
    engine::Field(v, "m_okDefault", m_okDefault);
    engine::Field(v, "m_empEffect", m_empEffect);
}

// Either input reaching 1 empties the bar: a countdown of 0.2 with repair at 0.5 gives 0.8 * 0.5 =
// 0.4.
float ReactorStatusDisplay::SubCriticalBarValue(float countdownNormalised, float repairNormalised) {
    return (1.0f - countdownNormalised) * (1.0f - repairNormalised);
}

// With 1 section remaining and current at 0.3, bars 0, 1 and 2 get 1, 0.3 and 0.
float ReactorStatusDisplay::HealthBarValue(int index, int remaining, float current) {
    return index < remaining ? 1.0f : index == remaining ? current : 0.0f;
}

static void Show(const engine::Handle<SetActiveWrapper>& wrapper, bool show) {
    if (SetActiveWrapper* w = wrapper.Get()) w->SetActiveFast(show);
}

void ReactorStatusDisplay::ShowState(State state) {
    Show(m_reactorCritical, state == State::Critical || state == State::Destroyed);
    Show(m_reactorSubCritical, state == State::SubCritical);
    Show(m_reactorNormal, state == State::Normal);
    m_currentDisplayState = state;
}

// The indicators start out matching the reactor, whatever state it is in.
void ReactorStatusDisplay::Start() {
    const ShipReactor* reactor = FindPlayerShipReactor();
    const ShipSystemHealthReactor* health = reactor ? reactor->GetHealthStatus() : nullptr;
    // Called without a comparison: m_currentDisplayState starts as Normal, so Update alone would
    // leave the indicators untouched for a reactor that begins Normal.
    ShowState(health ? health->GetCurrentState() : State::Normal);
}

void ReactorStatusDisplay::Update() {
    const ShipReactor* reactor = FindPlayerShipReactor();
    const ShipSystemHealthReactor* health = reactor ? reactor->GetHealthStatus() : nullptr;
    // With no reactor or health the display keeps what it last showed.
    if (!health) return;
    const State state = health->GetCurrentState();
    if (state != m_currentDisplayState) ShowState(state);
    Show(m_empEffect, reactor->IsKnockedOutFromEMP() && state != State::Critical);
    switch (state) {
        case State::SubCritical:
            if (ScalingProgressBar* bar = m_subCriticalTimerBar.Get())
                bar->SetValue(SubCriticalBarValue(health->GetCurrentCountdownNormalised(),
                                                  health->GetSubcriticalRepairProgressNormalised()));
            break;
        case State::Critical:
            // Rounded to the nearest whole number, so 9.7 gives 10 and 9.2 gives 9, where a plain
            // cast would give 9 for both.
            m_languageTimeHelper.SetTimeValues(static_cast<int>(std::nearbyint(health->GetCurrentCountdownExact())));
            if (TextSetter* text = m_textSetterCriticalTimer.Get()) text->SetText(m_languageTimeHelper.GetProcessed());
            break;
        case State::Destroyed:
            m_languageTimeHelper.SetTimeValues(0);
            if (TextSetter* text = m_textSetterCriticalTimer.Get()) text->SetText(m_languageTimeHelper.GetProcessed());
            break;
        case State::Normal: {
            // Bars are refreshed in the Normal state alone; in other states they keep their last
            // values.
            const int remaining = health->GetFullHealthBarSections();
            for (int i = 0; i < static_cast<int>(m_healthBarDamage.size()); ++i)
                if (ScalingProgressBarHealthDamage* bar = m_healthBarDamage[i].Get())
                    bar->SetValue(HealthBarValue(i, remaining, health->GetCurrentHealthBarNormalised()));
            // These follow the count of full sections, so a drop from 0.9 to 0.1 in the partial
            // section changes neither.
            Show(m_okDefault, remaining == 2);
            Show(m_damagedDefault, remaining != 2);
            break;
        }
    }
}
