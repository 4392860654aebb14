// One weighted difficulty value the balance state averages: held by its owner (a wounded crew
// member, a damaged shield, a failing reactor) for as long as it lasts, or a timed kick that
// fades out. Owner and state share it, so the owner can change its value while it counts.
#pragma once

#include <algorithm>
#include <string>

class BalanceInfluence {
public:
    // A static influence: never expires, never fades.
    BalanceInfluence(float difficultyKick, float weight, std::string debugName)
        : m_difficulty(difficultyKick), m_isStatic(true), m_weight(weight), m_debugName(std::move(debugName)) {}
    // A timed influence of `time` seconds.
    BalanceInfluence(float difficultyKick, float time, bool fade, float weight, std::string debugName)
        : m_difficulty(difficultyKick),
          m_countdownToRemoval(time),
          m_countdownMax(time),
          m_fade(fade),
          m_weight(weight),
          m_debugName(std::move(debugName)) {}

    // Made again as a new timed influence; the name keeps its storage.
    void ResetTimed(float difficultyKick, float time, bool fade, float weight, const std::string& debugName) {
        m_difficulty = difficultyKick;
        m_isStatic = false;
        m_countdownToRemoval = time;
        m_countdownMax = time;
        m_fade = fade;
        m_weight = weight;
        m_debugName.assign(debugName);
        m_isRegistered = false;
    }

    void Update(float dt) { m_countdownToRemoval -= dt; }
    bool IsExpired() const { return m_countdownToRemoval < 0.0f; }
    float GetDifficulty() const {
        if (!m_fade) return m_difficulty;
        // A kick of no length has nothing left to give (and no 0 / 0).
        const float left = m_countdownMax > 0.0f ? std::clamp(m_countdownToRemoval / m_countdownMax, 0.0f, 1.0f) : 0.0f;
        return m_difficulty * left;
    }
    void SetDifficultyKick(float value) { m_difficulty = value; }
    void SetRegistered(bool registered) { m_isRegistered = registered; }
    bool IsRegistered() const { return m_isRegistered; }
    bool IsStatic() const { return m_isStatic; }
    float GetWeight() const { return m_weight; }
    const std::string& GetDebugName() const { return m_debugName; }

private:
    float m_difficulty = 0.0f;
    bool m_isStatic = false;
    float m_countdownToRemoval = 0.0f;
    float m_countdownMax = 0.0f;
    bool m_fade = false;
    float m_weight = 1.0f;
    std::string m_debugName;
    bool m_isRegistered = false;
};
