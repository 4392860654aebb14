/*
 * Keeps one on/off state and sends its mechanisms a signal whenever that state flips, be it by a
 * press, by the timer running out or by the station disabling it. The three label texts are looked
 * up on first use and then kept.
 */
#include "game/awayteam/objects/AwayTeamStationButton.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/interface/localisation/LanguageCatalogue.h"

VX_REGISTER_COMPONENT(AwayTeamStationButton);

namespace {
const ProcessedStringPtr& Cached(ProcessedStringPtr& cache, const std::string& key) {
    // Once a text is held, the key is not looked up again, so later edits to the key string have
    // no effect. A missing catalogue, key or entry falls back to the empty text.
    if (!cache) {
        const LanguageCatalogue* catalogue = LanguageCatalogue::Instance();
        PreProcessedStringPtr text = catalogue && !key.empty() ? catalogue->GetNamedText(key) : nullptr;
        cache = text ? text->GetProcessed() : ProcessedString::Empty();
    }
    return cache;
}
}  // namespace

void AwayTeamStationButton::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_mechanisms", m_mechanisms);
    engine::Field(v, "m_label", m_label);
    engine::Field(v, "m_enabledText", m_enabledText);
    engine::Field(v, "m_disabledText", m_disabledText);
    engine::Field(v, "m_canToggle", m_canToggle);
    engine::Field(v, "m_shouldDisableAfterTimer", m_shouldDisableAfterTimer);
    engine::Field(v, "m_disableAfterTime", m_disableAfterTime);
}

void AwayTeamStationButton::Update() { Tick(static_cast<float>(engine::Time::DeltaTime())); }

void AwayTeamStationButton::Tick(float dt) {
    // A timed button whose time is 0 does not switch itself off, as its timer is never above zero.
    if (!m_isOn || !m_shouldDisableAfterTimer || m_disableTimer <= 0.0f) return;
    m_disableTimer -= dt;
    if (m_disableTimer > 0.0f) return;
    m_isOn = false;
    m_disableTimer = 0.0f;
    AwayTeamMechanism::SwitchOffAll(m_mechanisms);
}

void AwayTeamStationButton::ToggleSwitch() {
    // Only one-way buttons are held here. A timed button that can toggle would go off on a second
    // press, so callers must ask CanBePressed first.
    if (m_isOn && !m_canToggle) return;
    m_isOn = !m_isOn;
    if (m_isOn) {
        // Armed afresh on each switch-on, so time left over from an earlier SetDisabled does no
        // harm.
        m_disableTimer = m_disableAfterTime;
        AwayTeamMechanism::SwitchOnAll(m_mechanisms);
    } else {
        AwayTeamMechanism::SwitchOffAll(m_mechanisms);
    }
}

void AwayTeamStationButton::SetDisabled() {
    // A button that is already off sends no second off signal.
    if (!m_isOn) return;
    m_isOn = false;
    AwayTeamMechanism::SwitchOffAll(m_mechanisms);
}

const ProcessedStringPtr& AwayTeamStationButton::GetLabel() { return Cached(m_cachedLabel, m_label); }
const ProcessedStringPtr& AwayTeamStationButton::GetEnabledText() { return Cached(m_cachedEnabledText, m_enabledText); }
const ProcessedStringPtr& AwayTeamStationButton::GetDisabledText() {
    return Cached(m_cachedDisabledText, m_disabledText);
}
