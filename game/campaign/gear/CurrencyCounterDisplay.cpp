/*
 * Polls an amount every frame and walks the shown number towards it. Update compares GetValue with
 * m_currentValue: at rest it rearms the delay and ends the sound, otherwise it runs the delay down
 * and then adds one StepFor step a frame, writes the text and may restart the flash. Nothing has
 * to announce a change, and a target that moves during a count is simply followed.
 */
#include "game/campaign/gear/CurrencyCounterDisplay.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/campaign/CampaignContext.h"
#include "game/frame/persistence/SaveData.h"
#include "game/interface/localisation/TextSetter.h"
#include "game/missions/objectives/ObjectiveManager.h"

VX_REGISTER_COMPONENT(CurrencyCounterDisplay);

// The limits belong to the slower band: 100000 left counts at 200000 a second, 100001 at 2000000.
// Update asks again for each step, so a long count slows as it closes in.
int32_t CurrencyCounterDisplay::SpeedFor(int32_t distance) {
    if (distance > 100000) return 2000000;
    if (distance > 10000) return 200000;
    if (distance > 1000) return 20000;
    if (distance > 100) return 2000;
    return 200;
}

int32_t CurrencyCounterDisplay::StepFor(int32_t difference, double frameSeconds) {
    if (difference == 0) return 0;
    const double distance = std::abs(static_cast<double>(difference));
    // The cap at the distance keeps a long frame from passing the target: 40 left and a 5 second
    // frame, held to 1 second, give min(200, 40) = 40. 50 left at a thirtieth of a second gives
    // 6.67, rounded to 7.
    double step = std::min(SpeedFor(static_cast<int32_t>(distance)) * std::clamp(frameSeconds, 0.0, 1.0), distance);
    // A paused frame still moves the number on.
    step = std::max(step, 1.0);
    const int32_t whole = engine::Mathf::RoundToIntHalfEven(step);
    return difference > 0 ? whole : -whole;
}

void CurrencyCounterDisplay::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_currencyToDisplay", m_currencyToDisplay);
    engine::Field(v, "m_textSetter", m_textSetter);
    engine::Field(v, "m_playAudio", m_playAudio);
    engine::Field(v, "m_counterUpStart", m_counterUpStart);
    engine::Field(v, "m_counterDownStart", m_counterDownStart);
    engine::Field(v, "m_counterUpEnd", m_counterUpEnd);
    engine::Field(v, "m_counterDownEnd", m_counterDownEnd);
    engine::Field(v, "m_updateFlash", m_updateFlash);
}

int32_t CurrencyCounterDisplay::GetValue() const {
    switch (m_currencyToDisplay) {
        case Currency::Credits:
            if (const SaveData* save = campaign_context::CurrentSave()) return save->GetCredits();
            return 0;
        case Currency::Research:
            if (const SaveData* save = campaign_context::CurrentSave()) return save->GetResearch();
            return 0;
        case Currency::InMissionXP:
            if (const ObjectiveManager* objectives = ObjectiveManager::Instance()) return objectives->GetCurrentXP();
            return 0;
    }
    return 0;
}

void CurrencyCounterDisplay::SetText() {
    m_bigIntDisplay.SetValue(m_currentValue);
    if (TextSetter* text = m_textSetter.Get()) text->SetText(m_bigIntDisplay.GetProcessed());
}

void CurrencyCounterDisplay::Start() {
    m_currentValue = GetValue();
    SetText();
}

void CurrencyCounterDisplay::Update() {
    const int32_t target = GetValue();
    if (target == m_currentValue) {
        // Rearmed only while the number is at rest, so a further change during a count is followed
        // without a new wait.
        m_creditDelay = c_delaySeconds;
        SetShouldBePlayingAudio(false);
        return;
    }
    const double frame = engine::Time::DeltaTime();
    m_creditDelay -= static_cast<float>(frame);
    if (m_creditDelay >= 0.0f) return;
    // The sound starts from the number before this step, so that a count that arrives in one
    // step still plays its own direction's sounds.
    SetShouldBePlayingAudio(true);
    m_currentValue += StepFor(target - m_currentValue, frame);
    SetText();
    // m_lastFlashValue only grows: after a flash at 250000, a fall to 0 and a return to 250000 do
    // not flash. Switching off and on restarts a flash that is still lit.
    if (m_lastFlashValue < target) {
        if (engine::GameObject* flash = m_updateFlash.Get()) {
            flash->SetActive(false);
            flash->SetActive(true);
        }
        m_lastFlashValue = target;
    }
}

void CurrencyCounterDisplay::OnDisable() { SetShouldBePlayingAudio(false); }

// Acts only when the state changes, so Update can call it each frame. The end sound compares with
// the stored start value, because number and amount are equal once a count arrives: from 1000 to
// 1050, 1000 < 1050 picks the up sound both times.
void CurrencyCounterDisplay::SetShouldBePlayingAudio(bool shouldPlay) {
    if (!m_playAudio || shouldPlay == m_isPlayingSound) return;
    if (shouldPlay) {
        m_audioStartValue = m_currentValue;
        engine::Audio::PostEvent(m_currentValue < GetValue() ? m_counterUpStart : m_counterDownStart, &GetGameObject());
    } else {
        engine::Audio::PostEvent(m_audioStartValue < m_currentValue ? m_counterUpEnd : m_counterDownEnd,
                                 &GetGameObject());
    }
    m_isPlayingSound = shouldPlay;
}
