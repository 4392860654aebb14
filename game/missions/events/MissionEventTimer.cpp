/*
 * Adds up scaled frame time and fires mission events once a limit is passed; a counter exactly
 * equal to its limit still waits. In the plain and hang-around timers enemies can restart the
 * count, while a separate overall minimum keeps running and only delays the firing. Counters and
 * latches are settled before TriggerEvent, so a handler sees the next cycle's state. The bar timer
 * also drives an alert through MissionEventWorld and takes it down when disabled.
 */
#include "game/missions/events/MissionEventTimer.h"

#include <algorithm>
#include <limits>

#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/combat/targets/TargetManager.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/persistence/SaveData.h"
#include "game/missions/events/MissionEventConditionHelpers.h"
#include "game/missions/events/MissionEventWorld.h"

VX_REGISTER_COMPONENT(MissionEventTimer);
VX_REGISTER_COMPONENT(MissionEventTimerRandom);
VX_REGISTER_COMPONENT(MissionEventHangAroundTimer);
VX_REGISTER_COMPONENT(MissionEventTimerWithBar);

using MissionEventConditionHelpers::DeltaTime;
using MissionEventConditionHelpers::EnemyCount;

void MissionEventTimer::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_timer", m_timer);
    engine::Field(v, "m_repeatTimer", m_repeatTimer);
    engine::Field(v, "m_repeat", m_repeat);
    engine::Field(v, "m_waitForNoFightersFirst", m_waitForNoFightersFirst);
    engine::Field(v, "m_waitForNoFightersAll", m_waitForNoFightersAll);
    engine::Field(v, "m_maxRepeats", m_maxRepeats);
    engine::Field(v, "m_useOverallMinimumTimer", m_useOverallMinimumTimer);
    engine::Field(v, "m_overallMinimumTimer", m_overallMinimumTimer);
}

void MissionEventTimer::Update() { Tick(DeltaTime()); }

void MissionEventTimer::Tick(float dt) {
    // Without enemies the timer always runs. With enemies it needs m_waitForNoFightersAll off, and
    // either m_waitForNoFightersFirst off or m_repeat on. With one enemy and only the First flag
    // set, a one-shot timer is held and a repeating one runs.
    const bool running = EnemyCount() == 0 || ((!m_waitForNoFightersFirst || m_repeat) && !m_waitForNoFightersAll);
    bool allowed = true;
    // The minimum grows even while enemies hold the timer, and m_counter keeps growing behind it.
    // With no enemies, an m_timer of 10 and a minimum of 30 fire just after 30 seconds, not after
    // 40.
    if (m_useOverallMinimumTimer && m_overallCounter < m_overallMinimumTimer) {
        m_overallCounter += dt;
        allowed = false;
    }
    if (!running) {
        // Being held restarts the count and does not pause it: after 8 of 10 seconds, the full 10
        // are due again.
        m_counter = 0.0f;
        return;
    }
    if (!m_hasDoneInitialTime) {
        m_counter += dt;
        if (allowed && m_counter > m_timer) {
            m_hasDoneInitialTime = true;
            m_counter = 0.0f;
            TriggerEvent();
        }
        return;
    }
    // The initial firing is not a repeat, so an m_maxRepeats of 2 gives three firings in all and 0
    // gives just the first.
    if (!m_repeat || (m_maxRepeats != -1 && m_numRepeats >= m_maxRepeats)) return;
    m_counter += dt;
    if (allowed && m_counter > m_repeatTimer) {
        // Time beyond the limit is dropped, so a long frame gives one firing and no catch-up.
        m_counter = 0.0f;
        ++m_numRepeats;
        TriggerEvent();
    }
}

void MissionEventTimerRandom::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_timerMin", m_timerMin);
    engine::Field(v, "m_timerMax", m_timerMax);
}

// Drawn once, so switching the object off and on keeps the same time. The bounds must be loaded
// before this runs.
void MissionEventTimerRandom::Awake() { m_drawnTime = engine::SharedRandom::Range(m_timerMin, m_timerMax); }

void MissionEventTimerRandom::Update() {
    if (m_hasTriggered) return;
    m_counter += DeltaTime();
    if (m_counter > m_drawnTime) {
        m_hasTriggered = true;
        TriggerEvent();
    }
}

void MissionEventTimerRandom::CheckContent(std::vector<std::string>& problems) const {
    MissionEvent::CheckContent(problems);
    if (m_timerMax < m_timerMin) problems.push_back("m_timerMax: lies below m_timerMin");
}

void MissionEventHangAroundTimer::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_timerMin", m_timerMin);
    engine::Field(v, "m_timerMax", m_timerMax);
    engine::Field(v, "m_overallMinimumTimer", m_overallMinimumTimer);
    engine::Field(v, "m_countTowardsIncomingEnemies", m_countTowardsIncomingEnemies);
    engine::Field(v, "m_panicStationsMultiplier", m_panicStationsMultiplier);
    engine::Field(v, "m_casualMultiplier", m_casualMultiplier);
}

void MissionEventHangAroundTimer::CheckContent(std::vector<std::string>& problems) const {
    MissionEvent::CheckContent(problems);
    if (m_timerMin.empty()) problems.push_back("m_timerMin: is empty");
    if (m_timerMax.empty()) problems.push_back("m_timerMax: is empty");
}

void MissionEventHangAroundTimer::DrawTime() {
    // Without a range the timer never runs out (the content check names the empty array).
    if (m_timerMin.empty() || m_timerMax.empty()) {
        m_currentTimer = std::numeric_limits<float>::infinity();
        return;
    }
    const auto at = [this](const std::vector<float>& values) {
        // Each array is indexed by the repeat count and clamped to its own last entry, so their
        // lengths may differ. With minimums 10, 20 and maximums 15, 25, 40, the third draw lies
        // between 20 and 40. Both must be non-empty, because size() - 1 would wrap around.
        return values[std::min(static_cast<size_t>(std::max(m_numRepeats, 0)), values.size() - 1)];
    };
    m_currentTimer = engine::SharedRandom::Range(at(m_timerMin), at(m_timerMax));
}

void MissionEventHangAroundTimer::OnEnable() {
    // An absence of more than 120 seconds returns to the first range, a shorter one keeps the
    // place in the arrays. Either way a new time is drawn, while m_counter carries on from where
    // it stood.
    if (engine::Time::GameTime() - m_disableTime > c_forgetRepeatsAfter) m_numRepeats = 0;
    DrawTime();
}

void MissionEventHangAroundTimer::OnDisable() { m_disableTime = engine::Time::GameTime(); }

float MissionEventHangAroundTimer::DifficultyMultiplier() const {
    const SaveData* save = MissionSceneParts::CampaignSave();
    // Without a save the difficulty counts as Classic, which takes the default multiplier of 1.
    switch (save ? save->GetCurrentGameDifficulty() : SaveData::Difficulty::Classic) {
        case SaveData::Difficulty::PanicStation:
            return m_panicStationsMultiplier;
        case SaveData::Difficulty::Casual:
            return m_casualMultiplier;
        default:
            return 1.0f;
    }
}

void MissionEventHangAroundTimer::Update() { Tick(DeltaTime()); }

void MissionEventHangAroundTimer::Tick(float dt) {
    bool allowed = true;
    // This minimum uses plain dt, unscaled by difficulty, and grows even while enemies are
    // present.
    if (m_overallCounter < m_overallMinimumTimer) {
        m_overallCounter += dt;
        allowed = false;
    }
    TargetManager* targets = TargetManager::Instance();
    if (EnemyCount() > 0 || (targets && targets->IsHangaroundBlocked())) {
        m_counter = 0.0f;
        return;
    }
    if (allowed && m_countTowardsIncomingEnemies && targets) targets->SetIncomingTime(m_currentTimer - m_counter);
    // Difficulty speeds up the counting and leaves the drawn time alone. With the default
    // multipliers a draw of 50 runs out after 20 seconds on PanicStation and after 100 on Casual.
    m_counter += DifficultyMultiplier() * dt;
    if (allowed && m_counter > m_currentTimer) {
        m_counter = 0.0f;
        // Must come before DrawTime, which picks the next range by this count.
        ++m_numRepeats;
        DrawTime();
        TriggerEvent();
    }
}

void MissionEventTimerWithBar::VisitKindFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_timer", m_timer);
    engine::Field(v, "m_text", m_text);
    engine::Field(v, "m_postShow", m_postShow);
}

void MissionEventTimerWithBar::ShowAlert(float timer, float progress) {
    MissionEventWorld::EventAlert alert;
    alert.m_textKey = m_text;
    alert.m_timer = timer;
    alert.m_progress = progress;
    // Passing this as owner lets repeated calls update one alert and lets RemoveAlert name the
    // same one.
    MissionEventWorld::Get().ShowEventAlert(this, alert, true);
    m_alertShown = true;
}

void MissionEventTimerWithBar::RemoveAlert() {
    if (!m_alertShown) return;
    MissionEventWorld::Get().ShowEventAlert(this, {}, false);
    m_alertShown = false;
}

void MissionEventTimerWithBar::OnEnable() {
    // m_counter survives a disable, so the bar resumes where it stopped: 5 of 20 seconds gone
    // shows 15 left and a progress of 0.75. The zero check avoids a division by zero.
    if (!m_hasDoneInitialTime) ShowAlert(m_timer - m_counter, m_timer > 0.0f ? (m_timer - m_counter) / m_timer : 0.0f);
}

void MissionEventTimerWithBar::OnDisable() { RemoveAlert(); }

void MissionEventTimerWithBar::Update() { Tick(DeltaTime()); }

void MissionEventTimerWithBar::Tick(float dt) {
    if (!m_hasDoneInitialTime) {
        const float left = m_timer - m_counter;
        ShowAlert(left, m_timer > 0.0f ? left / m_timer : 0.0f);
        m_counter += dt;
        if (m_counter > m_timer) {
            m_hasDoneInitialTime = true;
            m_counter = 0.0f;
            TriggerEvent();
        }
        return;
    }
    // Once the bar is gone it stays gone, also when a disable cut the closing display short, since
    // OnEnable shows it only before the firing.
    if (!m_alertShown) return;
    // Keeps an empty bar up until m_postShow seconds have passed since the firing.
    ShowAlert(0.0f, 0.0f);
    m_postCounter += dt;
    if (m_postCounter > m_postShow) RemoveAlert();
}
