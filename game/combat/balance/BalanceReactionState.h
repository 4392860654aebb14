// How hard the mission is going for the player, moment by moment: the weighted mean of the
// influences that count this frame, followed by a damped spring (the tracer) that every reader
// uses. Positive: the player struggles; negative: the player does well.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/combat/balance/BalanceInfluence.h"
#include "game/frame/core/Singleton.h"

class BalanceReactionState : public OstervaineCommon::Singleton<BalanceReactionState> {
public:
    enum class SingleAxisTest : int32_t { Ignore = 0, GreaterThan = 1, LessThan = 2 };
    struct DebugInfo {
        std::string m_infoString;
    };
    using InfluenceRef = std::shared_ptr<BalanceInfluence>;

    // Influences with a value within this band of 0 do not count, neither value nor weight.
    static constexpr float c_negligibleBand = 0.25f;

    void Awake() override;
    void Update() override;
    void OnDisable() override;

    // One frame of `dt` scaled seconds.
    void UpdateBalance(float dt);

    void RegisterBalanceInfluence(const InfluenceRef& bi);
    void RemoveBalanceInfluence(const InfluenceRef& bi);
    // A timed kick that fades to 0 over `time` seconds.
    InfluenceRef DoBalanceAdjust(float amt, float weight, float time, const std::string& debugName);

    float GetDifficultyAdjust() const;
    float GetDifficultyAdjust01() const;
    float GetCurrentDifficulty() const { return m_currentDifficulty; }
    float GetTracer() const { return m_difficultyTracer; }
    float GetVelocity() const { return m_difficultyVelocity; }
    bool PassTest(float difficulty, SingleAxisTest diffFilt) const;
    const std::vector<InfluenceRef>& GetAll() const { return m_currentInfluencers; }

    void RegisterDebugInfo(DebugInfo* info);
    void RemoveDebugInfo(DebugInfo* info);
    const std::vector<DebugInfo*>& GetDebugInfos() const { return m_registeredDebugInfos; }

    // For tests and tools that place the tracer directly.
    void SetTracerForTesting(float tracer) { m_difficultyTracer = tracer; }

private:
    std::vector<InfluenceRef> m_currentInfluencers;
    float m_currentDifficulty = 0.0f;
    float m_difficultyTracer = 0.0f;
    float m_difficultyVelocity = 0.0f;
    std::vector<DebugInfo*> m_registeredDebugInfos;
    std::vector<InfluenceRef> m_expired;  // reused each frame
    // Expired kicks nobody else held, made again by the next DoBalanceAdjust instead of new ones.
    std::vector<InfluenceRef> m_spareKicks;
    static constexpr size_t c_reservedInfluences = 32;
    static constexpr size_t c_preparedKicks = 8;
    static constexpr size_t c_preparedNameLength = 32;
};
