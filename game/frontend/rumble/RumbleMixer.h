// The scene's shake: every active rumble (from rumbler components or one-shot calls when the ship
// is hit, a system blows or the reactor goes critical) is mixed each fixed step into one shake
// vector, felt by distance from the player ship, capped, smoothed by halves, and passed on to the
// controller as its ambient rumble. Shaken objects read the result each frame.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Vector3.h"
#include "game/frame/core/RumbleRequests.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class Transform;
}

class RumbleMixer : public OstervaineCommon::Singleton<RumbleMixer>, public RumbleRequests {
public:
    struct ActiveRumble {
        ActiveRumble();  // draws the noise seeds
        // Storage made ahead of use draws nothing: its seeds are drawn when it is handed out.
        struct Unseeded {};
        explicit ActiveRumble(Unseeded) {}
        engine::Handle<engine::Transform> m_transform;
        float m_maxDistance = 0.0f;
        float m_minDistance = 0.0f;
        float m_frequency = 0.0f;
        float m_amplitude = 0.0f;
        float m_t = 0.0f;
        float m_fadeTime = 0.0f;  // 0: endless
        bool m_autoRemove = false;
        float m_seedX = 0.0f, m_seedY = 0.0f, m_seedZ = 0.0f;
    };

    static constexpr float c_maxShake = 100.0f;
    // An endless rumble's clock wraps by this much so its noise input stays precise.
    static constexpr float c_timeWrap = 100.0f;
    // One-shot records made when the mixer is first enabled: more than ever run at once.
    static constexpr size_t c_spareOneShots = 8;

    void FixedUpdate() override;
    // Answers the lower subsystems' rumble requests while enabled.
    void OnEnable() override;
    void OnDisable() override;

    void RegisterRumbler(const std::shared_ptr<ActiveRumble>& ar);
    void DeregisterRumbler(const std::shared_ptr<ActiveRumble>& ar);
    // A one-shot rumble on `pos`, gone once its time passes the fade time.
    void RegisterAutoRemove(engine::Transform* pos, float maxDist, float freq, float amp, float fadeTime) override;
    void SetRunning(bool isRunning) { m_running = isRunning; }
    bool IsRunning() const { return m_running; }
    engine::Vector3 GetCurrentRumble() const { return m_currentRumble; }
    size_t GetRumbleCount() const { return m_currentRumbles.size(); }

    // One fixed step of `seconds` felt at `reference`.
    void Step(const engine::Vector3& reference, float seconds);
    // Caps the step's sum, smooths it into the shake and hands the controller its ambient rumble.
    void MixSum(engine::Vector3 sum);

    // Advances the record's clock and answers its shake at `distance` this step.
    static engine::Vector3 Contribution(ActiveRumble& ar, float distance, float seconds);
    // Its strength at its current time and `distance`: fade squared times the distance falloff.
    static float FadedAmplitude(const ActiveRumble& ar, float distance);

    // Where rumbles are felt; the player ship's system object unless set.
    engine::Handle<engine::Transform> m_listener;

private:
    bool ReferencePoint(engine::Vector3& out) const;
    static bool ShouldRemove(const ActiveRumble& ar);

    std::vector<std::shared_ptr<ActiveRumble>> m_currentRumbles;
    std::vector<std::shared_ptr<ActiveRumble>> m_toRemove;
    // Finished one-shots nobody else holds, handed out again by the next one-shot.
    std::vector<std::shared_ptr<ActiveRumble>> m_spareOneShots;
    engine::Vector3 m_currentRumble;
    bool m_running = true;
};
