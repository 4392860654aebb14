// The scene-wide vibration state: four mixers that game events kick and that fade out over their
// own delay, and an ambient level that the ship's shake raises and that dies away. The state
// advances only while the system settings allow vibration. The sum of the mixes and the ambient
// level drives the active controller's motors where it has them.
#pragma once

#include <cstdint>
#include <vector>

#include "game/frame/core/Singleton.h"

class ControllerRumble : public OstervaineCommon::Singleton<ControllerRumble> {
public:
    enum class Pitch : int32_t { LowPitch = 0, Combined = 1, HighPitch = 2 };

    struct Mix {
        float high = 0.0f;
        float low = 0.0f;
    };

    class RumbleMixer {
    public:
        RumbleMixer() = default;
        RumbleMixer(float maxAmplitude, float fadeDelay, Pitch pitch)
            : m_maxAmplitude(maxAmplitude), m_fadeDelay(fadeDelay), m_pitch(pitch), m_currentTimer(fadeDelay) {}

        void VisitFields(engine::FieldVisitor& v);

        // Back to full amplitude.
        void Kick() { m_currentTimer = 0.0f; }
        // Advances the fade by the frame's real time times the multiplier.
        void Update(float speedMultiplier);
        Mix GetMix() const;
        // Silent, as a new mixer is.
        void Silence() { m_currentTimer = m_fadeDelay; }

        float m_maxAmplitude = 0.0f;
        float m_fadeDelay = 0.0f;
        Pitch m_pitch = Pitch::Combined;
        // Seconds since the last kick.
        float m_currentTimer = 0.0f;
    };

    ControllerRumble();
    ControllerRumble(const ControllerRumble&) = delete;
    ControllerRumble& operator=(const ControllerRumble&) = delete;

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void Update() override;

    RumbleMixer& GetRumbleMixerHit() { return m_getHitMixer; }
    RumbleMixer& GetRumbleMixerShock() { return m_shockMixer; }
    RumbleMixer& GetRumbleMixerShockLong() { return m_longShock; }
    RumbleMixer& GetRumbleMixerStamp() { return m_stampMixer; }

    void SetAmbientRumble(float amount);
    float GetAmbientRumble() const { return m_ambientRumble; }
    // What the motors were last told (each 0..1).
    Mix GetTotalMix() const;

    // Per-console output settings, kept for a device output this platform does not have.
    float m_platformMultiplierSwitch = 1.0f;
    float m_platformMultiplierXbox = 1.0f;
    float m_platformMultiplierPS4 = 1.0f;
    float m_switchLowFrequencyLow = 200.0f;
    float m_switchLowFrequencyHigh = 200.0f;
    float m_switchHighFrequencyLow = 1750.0f;
    float m_switchHighFrequencyHigh = 1750.0f;

    float m_ambientRumbleMax = 0.2f;
    float m_ambientRumbleGate = 1.0f;
    float m_ambientRumbleMultiplier = 0.05f;
    // Share of the level lost per second of game time.
    float m_ambientRumbleDropoff = 2.0f;
    float m_speedMultiplierSwitch = 0.5f;

private:
    // Vibration is allowed by system data that loaded correctly, and game time runs.
    static bool MayAdvance();
    void SendToMotors(Mix mix);

    // Long enough to bridge a slow frame, short enough to stop soon after the game does.
    static constexpr uint32_t kMotorRequestMs = 200;
    Mix m_lastSent;

    // In the order they advance.
    std::vector<RumbleMixer*> m_allRumbleMixers;
    RumbleMixer m_getHitMixer{0.5f, 0.15f, Pitch::HighPitch};
    RumbleMixer m_shockMixer{0.75f, 0.25f, Pitch::Combined};
    RumbleMixer m_stampMixer{0.6f, 0.5f, Pitch::Combined};
    RumbleMixer m_longShock{0.5f, 1.0f, Pitch::Combined};
    float m_ambientRumble = 0.0f;
};
