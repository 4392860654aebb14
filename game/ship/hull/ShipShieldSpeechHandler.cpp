/*
 * Compares each section's health with its value one frame earlier and turns threshold crossings
 * into queued announcements. There is one queue group for each kind: low, out and recharged.
 * Update first collects the crossings of every section, with the graver event cancelling milder
 * pending ones, then advances the timers and lets each group fire at most one trigger. Which
 * trigger that is depends on the sections in the group and, for out and recharged, on the health
 * of all sections at that moment.
 */
#include "game/ship/hull/ShipShieldSpeechHandler.h"

#include <algorithm>

#include "engine/content/FieldVisitor.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "game/ship/hull/ShipShieldDamageable.h"

VX_REGISTER_COMPONENT(ShipShieldSpeechHandler);

namespace {
void Raise(SpeechExternalTrigger trigger) {
    // With nothing in place to receive ship triggers the line is dropped, not kept for later.
    if (ShipSpeechTriggers* triggers = ShipSpeechTriggers::Find()) triggers->RaiseShipTrigger(trigger, {});
}
}  // namespace

void ShipShieldSpeechHandler::ShieldSpeech::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_shield", m_shield);
    engine::Field(v, "m_speechTriggerHealth33", m_speechTriggerHealth33);
    engine::Field(v, "m_speechTriggerHealth0", m_speechTriggerHealth0);
    engine::Field(v, "m_speechTriggerRecharged", m_speechTriggerRecharged);
}

float ShipShieldSpeechHandler::ShieldSpeech::GetHealth() const {
    ShipShieldDamageable* shield = m_shield.Get();
    return shield ? shield->GetNormalisedHealth() : 1.0f;
}

void ShipShieldSpeechHandler::ShieldSpeech::DoLowSpeech() const { Raise(m_speechTriggerHealth33); }
void ShipShieldSpeechHandler::ShieldSpeech::DoOutSpeech() const { Raise(m_speechTriggerHealth0); }
void ShipShieldSpeechHandler::ShieldSpeech::DoRechargeSpeech() const { Raise(m_speechTriggerRecharged); }

// The first event starts the delay and later ones only join the group, so a run of hits can't keep
// pushing the line back. A section already in the group is not added twice, which keeps the
// group's size equal to the number of different sections.
void ShipShieldSpeechHandler::ShieldQueueGroup::Queue(const ShieldSpeech& speech, float delay) {
    if (m_queued) {
        if (std::find(m_affectedShields.begin(), m_affectedShields.end(), speech) == m_affectedShields.end())
            m_affectedShields.push_back(speech);
        return;
    }
    // The list still holds the sections of the last line, fired or cancelled, and has to be
    // emptied before a new group starts.
    m_affectedShields.clear();
    m_queued = true;
    m_affectedShields.push_back(speech);
    m_queueDelay = delay;
}

bool ShipShieldSpeechHandler::ShieldQueueGroup::UpdateShouldFire(float dt) {
    if (!m_queued) return false;
    m_queueDelay -= dt;
    if (m_queueDelay >= 0.0f) return false;
    // Only the flag is cleared. Update reads m_affectedShields right after this returns true.
    m_queued = false;
    return true;
}

void ShipShieldSpeechHandler::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_speech", m_speech);
    engine::Field(v, "m_speechTriggerHealth33", m_speechTriggerHealth33);
    engine::Field(v, "m_speechTriggerHealth0", m_speechTriggerHealth0);
    engine::Field(v, "m_speechTriggerRecharged", m_speechTriggerRecharged);
    engine::Field(v, "m_speechTriggerAllHealth0", m_speechTriggerAllHealth0);
    engine::Field(v, "m_speechTriggerAllRecharged", m_speechTriggerAllRecharged);
    engine::Field(v, "m_announcementDelay", m_announcementDelay);
    engine::Field(v, "m_minTimeSinceShieldsLowAnnounce", m_minTimeSinceShieldsLowAnnounce);
    engine::Field(v, "m_minTimeSinceShieldsOutAnnounce", m_minTimeSinceShieldsOutAnnounce);
    engine::Field(v, "m_minTimeSinceShieldsRechargeAnnounce", m_minTimeSinceShieldsRechargeAnnounce);
}

void ShipShieldSpeechHandler::Start() {
    // 1000 seconds is far above the default minimum times, so the first announcement of each kind
    // is not held back.
    m_timeSinceShieldsLowAnnounce = m_timeSinceShieldsOutAnnounce = m_timeSinceShieldsRechargeAnnounce = 1000.0f;
    m_healthLastFrame.assign(m_speech.size(), 1.0f);
}

int ShipShieldSpeechHandler::CountAt(float health) const {
    // The comparison is exact: a section at 0.99 does not count as full, nor one at 0.01 as down.
    return static_cast<int>(std::count_if(m_speech.begin(), m_speech.end(),
                                          [&](const ShieldSpeech& s) { return s.GetHealth() == health; }));
}

void ShipShieldSpeechHandler::Update() {
    // Keeps one entry for each section if m_speech has changed size. New entries start at full
    // health, so a section added while damaged counts as having just fallen.
    m_healthLastFrame.resize(m_speech.size(), 1.0f);
    for (size_t i = 0; i < m_speech.size(); ++i) {
        const float p = m_healthLastFrame[i];
        const float h = m_speech[i].GetHealth();
        if (p < 1.0f && h == 1.0f) m_shieldQueueGroupRecharged.Queue(m_speech[i], m_announcementDelay);
        // Only the crossing counts: 0.6 to 0.4 queues a low line, while 0.4 to 0.3 does not.
        if (p > 0.5f && h <= 0.5f) {
            m_shieldQueueGroupLow.Queue(m_speech[i], m_announcementDelay);
            m_shieldQueueGroupRecharged.Cancel();
        }
        // A fall straight from 1 to 0 has also queued a low line just above, so this check must
        // come second to cancel it.
        if (p > 0.0f && h == 0.0f) {
            m_shieldQueueGroupOut.Queue(m_speech[i], m_announcementDelay);
            m_shieldQueueGroupRecharged.Cancel();
            m_shieldQueueGroupLow.Cancel();
        }
        m_healthLastFrame[i] = h;
    }

    const float dt = static_cast<float>(engine::Time::DeltaTime());
    m_timeSinceShieldsLowAnnounce += dt;
    m_timeSinceShieldsOutAnnounce += dt;
    m_timeSinceShieldsRechargeAnnounce += dt;

    // The minimum time is tested first, so the group's delay stands still until that time has
    // passed. An event queued 5 seconds after the last line, with a minimum of 10 and a delay of
    // 1, is spoken about 11 seconds after that line.
    if (m_timeSinceShieldsOutAnnounce > m_minTimeSinceShieldsOutAnnounce &&
        m_shieldQueueGroupOut.UpdateShouldFire(dt)) {
        const int down = CountAt(0.0f);
        const auto& group = m_shieldQueueGroupOut.m_affectedShields;
        // A lone section gets its own line only if no other is down. If one was already down when
        // the next falls, the group line is used although the group holds one section.
        if (down > 1 || group.size() != 1)
            Raise(down == c_allSections ? m_speechTriggerAllHealth0 : m_speechTriggerHealth0);
        else
            group.front().DoOutSpeech();
        m_timeSinceShieldsOutAnnounce = 0.0f;
    }
    if (m_timeSinceShieldsLowAnnounce > m_minTimeSinceShieldsLowAnnounce &&
        m_shieldQueueGroupLow.UpdateShouldFire(dt)) {
        const auto& group = m_shieldQueueGroupLow.m_affectedShields;
        if (group.size() == 1)
            group.front().DoLowSpeech();
        else
            Raise(m_speechTriggerHealth33);
        m_timeSinceShieldsLowAnnounce = 0.0f;
    }
    if (m_timeSinceShieldsRechargeAnnounce > m_minTimeSinceShieldsRechargeAnnounce &&
        m_shieldQueueGroupRecharged.UpdateShouldFire(dt)) {
        const int full = CountAt(1.0f);
        const auto& group = m_shieldQueueGroupRecharged.m_affectedShields;
        // Full health everywhere wins over the group's size: when the only damaged section
        // refills, the all-shields line is raised.
        if (full == c_allSections || group.size() != 1)
            Raise(full == c_allSections ? m_speechTriggerAllRecharged : m_speechTriggerRecharged);
        else
            group.front().DoRechargeSpeech();
        m_timeSinceShieldsRechargeAnnounce = 0.0f;
    }
}
