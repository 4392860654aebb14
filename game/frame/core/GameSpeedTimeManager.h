// Decides the speed of game time for its scene. Whatever wants the game slower, paused or faster
// adds a TimeModifier for as long as it applies; each frame the lowest target among the active
// modifiers wins (the earliest added among equals), and the time scale moves to it (at once for an
// instant modifier, else at a limited rate of real time). The fixed step follows the scale so that
// 30 fixed steps run per real second at any speed; the audio layer hears of pauses and slow motion.
#pragma once

#include <memory>
#include <vector>

#include "game/frame/core/Singleton.h"

namespace engine {
class FieldVisitor;
}

class GameSpeedTimeManager : public OstervaineCommon::Singleton<GameSpeedTimeManager> {
public:
    // One request for a time scale. Its owner keeps it and adds and removes this same object.
    class TimeModifier {
    public:
        TimeModifier(float amt, bool instant) : m_timeScaleTarget(amt), m_isInstant(instant) {}

        // A modifier authored on a scene object.
        void VisitFields(engine::FieldVisitor& v);

        // The shared instant pause (target 0), created once.
        static const std::shared_ptr<TimeModifier>& InstantPause();

        float m_timeScaleTarget;
        bool m_isInstant;
    };

    static constexpr double c_baseFixedStep = 1.0 / 30.0;

    void VisitFields(engine::FieldVisitor& v) override;
    void Update() override;
    void OnDestroy() override;

    // A modifier may be added more than once; each addition needs its own removal.
    void AddTimeModifier(const std::shared_ptr<TimeModifier>& tm);
    // Removes the first occurrence; nothing when it is not active.
    void RemoveTimeModifier(const std::shared_ptr<TimeModifier>& tm);
    float GetCurrentTimeScale() const { return m_currentTimeScale; }
    // The active modifier with the lowest target besides `ignore` (the earliest among equals).
    std::shared_ptr<TimeModifier> GetOtherInfluencer(const std::shared_ptr<TimeModifier>& ignore) const;

private:
    float m_nonInstantTimeScaleMovementRealtime = 3.0f;
    std::vector<std::shared_ptr<TimeModifier>> m_activeTimeModifiers;
    float m_currentTimeScale = 1.0f;
    bool m_isAudioPaused = false;
    bool m_isSlowLoopPlaying = false;
};
