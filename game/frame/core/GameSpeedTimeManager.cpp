/*
 * Turns the list of active modifiers into one time scale per frame and hands it to engine time,
 * the audio parameter and the fixed step. Update picks the winner afresh, so adding or removing a
 * modifier takes effect at the next Update, not during the call. The current scale carries over
 * between frames as the start of a gradual move. Two flags remember which audio start events are
 * still open, so that Update posts only on a change and OnDestroy can close them.
 */
#include "game/frame/core/GameSpeedTimeManager.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(GameSpeedTimeManager);

namespace {
const char* const c_timeScaleParameter = "TIME_SCALE";
}  // namespace

void GameSpeedTimeManager::TimeModifier::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_timeScaleTarget", m_timeScaleTarget);
    engine::Field(v, "m_isInstant", m_isInstant);
}

const std::shared_ptr<GameSpeedTimeManager::TimeModifier>& GameSpeedTimeManager::TimeModifier::InstantPause() {
    static const std::shared_ptr<TimeModifier> s_instantPause = std::make_shared<TimeModifier>(0.0f, true);
    return s_instantPause;
}

void GameSpeedTimeManager::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_nonInstantTimeScaleMovementRealtime", m_nonInstantTimeScaleMovementRealtime);
}

void GameSpeedTimeManager::AddTimeModifier(const std::shared_ptr<TimeModifier>& tm) {
    // Nulls are kept out here because Update and GetOtherInfluencer dereference entries unchecked.
    if (tm) m_activeTimeModifiers.push_back(tm);
}

void GameSpeedTimeManager::RemoveTimeModifier(const std::shared_ptr<TimeModifier>& tm) {
    // Compares pointers, not values: another modifier with the same target does not match.
    auto it = std::find(m_activeTimeModifiers.begin(), m_activeTimeModifiers.end(), tm);
    if (it != m_activeTimeModifiers.end()) m_activeTimeModifiers.erase(it);
}

std::shared_ptr<GameSpeedTimeManager::TimeModifier> GameSpeedTimeManager::GetOtherInfluencer(
    const std::shared_ptr<TimeModifier>& ignore) const {
    std::shared_ptr<TimeModifier> lowest;
    for (const auto& tm : m_activeTimeModifiers) {
        if (tm == ignore) continue;
        if (!lowest || tm->m_timeScaleTarget < lowest->m_timeScaleTarget) lowest = tm;
    }
    return lowest;
}

void GameSpeedTimeManager::Update() {
    const TimeModifier* winner = nullptr;
    for (const auto& tm : m_activeTimeModifiers)
        if (!winner || tm->m_timeScaleTarget < winner->m_timeScaleTarget) winner = tm.get();
    float target = winner ? winner->m_timeScaleTarget : 1.0f;

    float scale;
    if (winner && winner->m_isInstant) {
        scale = target;
    } else {
        // Real time is needed here: scaled time stands still at scale 0, and a gradual return from
        // a pause would never start.
        float step = m_nonInstantTimeScaleMovementRealtime * static_cast<float>(engine::Time::UnscaledDeltaTime());
        float distance = target - m_currentTimeScale;
        // Landing exactly on the target within one step prevents overshoot and lets the
        // comparisons with 0 and 1 below be exact. With a step of 0.1, 0.95 heading for 1 becomes
        // 1, not 1.05.
        scale = std::fabs(distance) <= step ? target : m_currentTimeScale + (distance > 0 ? step : -step);
    }

    m_currentTimeScale = scale;
    engine::Audio::SetGlobalParameter(c_timeScaleParameter, scale);
    engine::Time::SetTimeScale(scale);

    // A full pause does not count as slow motion, so going from 0.5 to 0 posts the slowdown's end
    // and then the pause's start.
    bool slowLoop = scale != 0.0f && scale < 1.0f;
    if (slowLoop != m_isSlowLoopPlaying) {
        m_isSlowLoopPlaying = slowLoop;
        engine::Audio::PostEvent(slowLoop ? "GAME_SLOWDOWN_ANY" : "GAME_SLOWDOWN_ANY_END", &GetGameObject());
    }

    if (scale == 0.0f && !m_isAudioPaused) {
        m_isAudioPaused = true;
        engine::Audio::PostEvent("PAUSE_START", &GetGameObject());
    } else if (scale != 0.0f && m_isAudioPaused) {
        m_isAudioPaused = false;
        engine::Audio::PostEvent("PAUSE_END", &GetGameObject());
    }

    // At scale 0 no fixed step runs, and the last step length stays for when time resumes.
    if (scale != 0.0f) engine::Time::SetFixedDeltaTime(scale * c_baseFixedStep);
}

void GameSpeedTimeManager::OnDestroy() {
    // Posted only for a start still open, and before the flags are cleared below.
    if (m_isAudioPaused) engine::Audio::PostEvent("PAUSE_END", &GetGameObject());
    if (m_isSlowLoopPlaying) engine::Audio::PostEvent("GAME_SLOWDOWN_ANY_END", &GetGameObject());
    m_isAudioPaused = false;
    m_isSlowLoopPlaying = false;
    m_activeTimeModifiers.clear();
    m_currentTimeScale = 1.0f;
    engine::Time::SetTimeScale(1.0);
    engine::Time::SetFixedDeltaTime(c_baseFixedStep);
    engine::Audio::SetGlobalParameter(c_timeScaleParameter, 1.0f);
}
