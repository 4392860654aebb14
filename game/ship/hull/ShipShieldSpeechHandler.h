// Has the crew announce the shield sections falling low, going down and being recharged. Events
// of several sections within the announcement delay become one line (one section: its own line;
// several: a group line; all four: the all-shields line), and each kind of announcement waits a
// minimum time since the last of its kind. The lines are ship speech triggers.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/ship/systems/SpeechExternalTrigger.h"

class ShipShieldDamageable;

class ShipShieldSpeechHandler : public engine::Component {
public:
    static constexpr int c_allSections = 4;

    struct ShieldSpeech {
        engine::Handle<ShipShieldDamageable> m_shield;
        SpeechExternalTrigger m_speechTriggerHealth33 = SpeechExternalTrigger::ShieldForward33;
        SpeechExternalTrigger m_speechTriggerHealth0 = SpeechExternalTrigger::ShieldForward0;
        SpeechExternalTrigger m_speechTriggerRecharged = SpeechExternalTrigger::ShieldForwardRecharged;

        void VisitFields(engine::FieldVisitor& v);
        // The section's normalised health; 1 for a section that is gone.
        float GetHealth() const;
        void DoLowSpeech() const;
        void DoOutSpeech() const;
        void DoRechargeSpeech() const;
        bool operator==(const ShieldSpeech& other) const = default;
    };

    class ShieldQueueGroup {
    public:
        void Queue(const ShieldSpeech& speech, float delay);
        void Cancel() { m_queued = false; }
        // Runs the delay down while queued; true once when it passes below 0.
        bool UpdateShouldFire(float dt);

        bool m_queued = false;
        float m_queueDelay = 0.0f;
        std::vector<ShieldSpeech> m_affectedShields;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;

    std::vector<ShieldSpeech> m_speech;
    SpeechExternalTrigger m_speechTriggerHealth33 = SpeechExternalTrigger::ShieldMultipleLow;
    SpeechExternalTrigger m_speechTriggerHealth0 = SpeechExternalTrigger::ShieldMultipleDown;
    SpeechExternalTrigger m_speechTriggerRecharged = SpeechExternalTrigger::ShieldMultipleRecharged;
    SpeechExternalTrigger m_speechTriggerAllHealth0 = SpeechExternalTrigger::ShieldAllDown;
    SpeechExternalTrigger m_speechTriggerAllRecharged = SpeechExternalTrigger::ShieldAllRecharged;
    float m_announcementDelay = 1.0f;
    float m_minTimeSinceShieldsLowAnnounce = 20.0f;
    float m_minTimeSinceShieldsOutAnnounce = 10.0f;
    float m_minTimeSinceShieldsRechargeAnnounce = 10.0f;
    float m_timeSinceShieldsLowAnnounce = 1000.0f;
    float m_timeSinceShieldsOutAnnounce = 1000.0f;
    float m_timeSinceShieldsRechargeAnnounce = 1000.0f;
    ShieldQueueGroup m_shieldQueueGroupRecharged;
    ShieldQueueGroup m_shieldQueueGroupLow;
    ShieldQueueGroup m_shieldQueueGroupOut;
    std::vector<float> m_healthLastFrame;

private:
    int CountAt(float health) const;
};
