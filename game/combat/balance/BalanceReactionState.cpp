/*
 * Works out the weighted mean of the registered influences once a frame and lets a damped tracer
 * follow it. Owners register influences or ask for timed kicks; UpdateBalance counts the kicks
 * down, averages, removes the expired ones and then moves the tracer that PassTest and the adjust
 * getters read. Expired kicks nobody else holds go to a spare list that DoBalanceAdjust draws on
 * before it allocates.
 */
#include "game/combat/balance/BalanceReactionState.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(BalanceReactionState);

void BalanceReactionState::Awake() {
    QuickFindSingleton(this);
    m_currentInfluencers.reserve(c_reservedInfluences);
    m_expired.reserve(c_reservedInfluences);
    m_spareKicks.reserve(c_reservedInfluences);
    // A few kicks made at set-up, so the first system breaks of a mission allocate nothing.
    for (size_t i = 0; i < c_preparedKicks; ++i) {
        std::string name;
        name.reserve(c_preparedNameLength);
        // This constructor makes a static influence; ResetTimed turns it into a timed one when it
        // is used.
        m_spareKicks.push_back(std::make_shared<BalanceInfluence>(0.0f, 0.0f, std::move(name)));
    }
}

void BalanceReactionState::Update() { UpdateBalance(static_cast<float>(engine::Time::DeltaTime())); }

void BalanceReactionState::OnDisable() {
    // Owners look at this flag before removing, so it must be cleared along with the list.
    for (const InfluenceRef& bi : m_currentInfluencers) bi->SetRegistered(false);
    m_currentInfluencers.clear();
}

void BalanceReactionState::UpdateBalance(float dt) {
    float sum = 0.0f;
    float total = 0.0f;
    m_expired.clear();
    for (const InfluenceRef& bi : m_currentInfluencers) {
        if (!bi->IsStatic()) {
            bi->Update(dt);
            // It still counts this frame.
            if (bi->IsExpired()) m_expired.push_back(bi);
        }
        const float d = std::clamp(bi->GetDifficulty(), -1.0f, 1.0f);
        if (d >= -c_negligibleBand && d <= c_negligibleBand) continue;
        // Each value is limited before weighting: 1 with weight 1 and -0.5 with weight 3 give -0.5
        // / 4 = -0.125.
        sum += d * bi->GetWeight();
        total += bi->GetWeight();
    }
    // Removed only after the loop above, since erasing would break the iteration over the same
    // list.
    for (InfluenceRef& bi : m_expired) {
        RemoveBalanceInfluence(bi);
        // Only this list still holds it: no owner can see it change when it is made again.
        if (bi.use_count() == 1 && m_spareKicks.size() < m_spareKicks.capacity()) m_spareKicks.push_back(std::move(bi));
    }
    m_expired.clear();

    // Nothing counting (or weights that cancel) means nothing is pushing either way: 0, never 0 / 0.
    const float mean = total != 0.0f ? sum / total : 0.0f;
    const float c = std::isfinite(mean) ? std::clamp(mean, -1.0f, 1.0f) : 0.0f;
    const float p = m_currentDifficulty;
    m_currentDifficulty = c;
    // The velocity gets a pull towards the mean plus a push from the mean's own change, which is
    // why the previous mean was saved first. From rest, with the mean going from 0 to 1 and dt
    // 0.1, it gains 0.025 + 0.2 = 0.225; the tracer moves 0.0225 and damping leaves a velocity of
    // 0.21375.
    m_difficultyVelocity += (c - m_difficultyTracer) * dt * 0.25f;
    m_difficultyVelocity += (c - p) * dt * 2.0f;
    m_difficultyTracer += m_difficultyVelocity * dt;
    m_difficultyVelocity -= m_difficultyVelocity * dt * 0.5f;
}

void BalanceReactionState::RegisterBalanceInfluence(const InfluenceRef& bi) {
    if (!bi) return;
    // There is no check for duplicates: an influence registered twice counts twice.
    m_currentInfluencers.push_back(bi);
    bi->SetRegistered(true);
}

void BalanceReactionState::RemoveBalanceInfluence(const InfluenceRef& bi) {
    if (!bi) return;
    auto it = std::find(m_currentInfluencers.begin(), m_currentInfluencers.end(), bi);
    if (it != m_currentInfluencers.end()) m_currentInfluencers.erase(it);
    bi->SetRegistered(false);
}

BalanceReactionState::InfluenceRef BalanceReactionState::DoBalanceAdjust(float amt, float weight, float time,
                                                                         const std::string& debugName) {
    InfluenceRef bi;
    if (m_spareKicks.empty()) {
        bi = std::make_shared<BalanceInfluence>(amt, time, true, weight, debugName);
    } else {
        bi = std::move(m_spareKicks.back());
        m_spareKicks.pop_back();
        bi->ResetTimed(amt, time, true, weight, debugName);
    }
    RegisterBalanceInfluence(bi);
    return bi;
}

float BalanceReactionState::GetDifficultyAdjust() const { return std::clamp(m_difficultyTracer, -1.0f, 1.0f); }

float BalanceReactionState::GetDifficultyAdjust01() const {
    if (m_difficultyTracer < -1.0f) return 0.0f;
    // Maps -1..1 onto 0..1: a tracer of -0.5 gives 0.25.
    return std::min(m_difficultyTracer, 1.0f) * 0.5f + 0.5f;
}

bool BalanceReactionState::PassTest(float difficulty, SingleAxisTest diffFilt) const {
    switch (diffFilt) {
        case SingleAxisTest::GreaterThan:
            // Tested against the unlimited tracer, and the bound itself passes: a threshold of 1.5
            // passes once the tracer reaches 1.5.
            return difficulty <= m_difficultyTracer;
        case SingleAxisTest::LessThan:
            return difficulty >= m_difficultyTracer;
        case SingleAxisTest::Ignore:
        default:
            return true;
    }
}

void BalanceReactionState::RegisterDebugInfo(DebugInfo* info) {
    // Only the pointer is kept, so the info must be removed before it is destroyed.
    if (info) m_registeredDebugInfos.push_back(info);
}

void BalanceReactionState::RemoveDebugInfo(DebugInfo* info) {
    auto it = std::find(m_registeredDebugInfos.begin(), m_registeredDebugInfos.end(), info);
    if (it != m_registeredDebugInfos.end()) m_registeredDebugInfos.erase(it);
}
