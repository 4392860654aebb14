/*
 * Turns each started jabber into a timed run of audio events. StartJabber and StartJabberYelp fill
 * a record taken from the spares, Update counts it down and lets PlayNext choose and post each
 * sound, and a finished record returns to the spares with its string buffers. The two lists share
 * one stock of records, which grows when more jabbers run at once than it holds.
 */
#include "game/crew/speech/Jabberer.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"

VX_REGISTER_COMPONENT(Jabberer);

void Jabberer::Awake() {
    QuickFindSingleton(this);
    // Made at load: a fight's first yelps would otherwise make each record and its names.
    m_allJabbers.reserve(c_jabbersAtOnce);
    m_spareJabbers.reserve(c_jabbersAtOnce);
    // The reference from emplace_back stays valid because the room was reserved above and the loop
    // stops at that size.
    while (m_spareJabbers.size() < c_jabbersAtOnce) {
        ActiveJabber& spare = m_spareJabbers.emplace_back();
        for (std::string* name :
             {&spare.m_baseEventName, &spare.m_forceFirstEvent, &spare.m_forceLastEvent, &spare.m_yelpEvent})
            name->reserve(c_eventNameCapacity);
    }
}

void Jabberer::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_standardSetting", m_standardSetting);
    engine::Field(v, "m_yelpSetting", m_yelpSetting);
    engine::Field(v, "m_shipComputerSetting", m_shipComputerSetting);
    engine::Field(v, "m_battlestationSetting", m_battlestationSetting);
    engine::Field(v, "m_standardExternalSetting", m_standardExternalSetting);
    engine::Field(v, "m_reravidChampionSetting", m_reravidChampionSetting);
    engine::Field(v, "m_reravidChampionSlowSetting", m_reravidChampionSlowSetting);
}

// Takes the last spare, or makes a new record when none is left, so a start is not refused. The
// new jabber ends up at the back of m_allJabbers, which StartJabberYelp relies on.
void Jabberer::StartJabber(const std::string& baseEvent, const std::string& firstEvent, const std::string& lastEvent,
                           engine::Object* relatedObject, const JabberSpeechSetting& setting) {
    if (m_spareJabbers.empty()) {
        m_allJabbers.emplace_back();
    } else {
        m_allJabbers.push_back(std::move(m_spareJabbers.back()));
        m_spareJabbers.pop_back();
    }
    // A reused record must read as a new one: every field is set here.
    ActiveJabber& jabber = m_allJabbers.back();
    // Zero makes the first sound due on the next running frame: any positive step takes the
    // countdown below zero, while a paused step of 0 leaves it waiting.
    jabber.m_countdown = 0.0f;
    jabber.m_syllablesRemaining = setting.GetSyllables();
    jabber.m_syllablesDone = 0;
    jabber.m_baseEventName = baseEvent;
    jabber.m_forceFirstEvent = firstEvent;
    jabber.m_forceLastEvent = lastEvent;
    jabber.m_yelpEvent.clear();
    jabber.m_isYelp = false;
    jabber.m_relatedObject = relatedObject;
    // Held as a copy, so the pacing of a running jabber doesn't follow later changes to the
    // caller's setting.
    jabber.m_speechSetting = setting;
}

void Jabberer::StartJabberYelp(const std::string& baseEvent, const std::string& firstEvent, const std::string& yelp,
                               const std::string& lastEvent, engine::Object* relatedObject,
                               const JabberSpeechSetting& setting) {
    StartJabber(baseEvent, firstEvent, lastEvent, relatedObject, setting);
    // Must come after StartJabber, which clears both yelp fields.
    m_allJabbers.back().m_yelpEvent = yelp;
    m_allJabbers.back().m_isYelp = true;
}

// Reads the counts as they stand before this sound; Update changes them afterwards. An intro wins
// over everything else, so a single syllable with both intro and outro plays the intro alone.
float Jabberer::PlayNext(ActiveJabber& j) {
    if (j.m_syllablesDone == 0 && !j.m_forceFirstEvent.empty()) {
        engine::Audio::PostEvent(j.m_forceFirstEvent);
        return j.m_speechSetting.GetPacing(true);
    }
    const bool last = j.m_syllablesRemaining == 1;
    const std::string& lastOrBase = (last && !j.m_forceLastEvent.empty()) ? j.m_forceLastEvent : j.m_baseEventName;
    if (!j.m_isYelp) {
        engine::Audio::PostEvent(lastOrBase);
    } else if (j.m_syllablesDone == 1) {
        // Yelps fall on the second syllable and the second to last. Four syllables without an
        // intro give base, yelp, yelp, outro; with three the two places coincide: base, yelp,
        // outro.
        engine::Audio::PostEvent(j.m_yelpEvent);
    } else if (last) {
        engine::Audio::PostEvent(lastOrBase);
    } else if (j.m_syllablesRemaining == 2) {
        engine::Audio::PostEvent(j.m_yelpEvent);
    } else {
        engine::Audio::PostEvent(j.m_baseEventName);
    }
    return j.m_speechSetting.GetPacing(false);
}

void Jabberer::Update() {
    // Real time, but nothing moves while the game is paused.
    const float step = engine::Time::DeltaTime() > 0.0 ? static_cast<float>(engine::Time::UnscaledDeltaTime()) : 0.0f;
    for (ActiveJabber& jabber : m_allJabbers) {
        if (jabber.m_syllablesRemaining <= 0) continue;  // a setting of no syllables says nothing
        jabber.m_countdown -= step;
        if (jabber.m_countdown >= 0.0f) continue;
        // The new pause replaces the countdown, so overshoot isn't carried over and a long frame
        // posts one sound per jabber. A 0.5 s pause in 0.2 s frames runs 0.3, 0.1, -0.1 and then
        // starts afresh.
        jabber.m_countdown = PlayNext(jabber);
        --jabber.m_syllablesRemaining;
        ++jabber.m_syllablesDone;
    }
    // Finished jabbers go to the spares, the rest keep their order.
    size_t kept = 0;
    for (size_t i = 0; i < m_allJabbers.size(); ++i) {
        if (m_allJabbers[i].m_syllablesRemaining <= 0) continue;
        // Swapping instead of overwriting keeps the finished record and its buffers whole. With A,
        // finished B and C, C and B change places, kept becomes 2 and B is left at the tail for
        // the loop below.
        if (kept != i) std::swap(m_allJabbers[kept], m_allJabbers[i]);
        ++kept;
    }
    while (m_allJabbers.size() > kept) {
        m_spareJabbers.push_back(std::move(m_allJabbers.back()));
        m_allJabbers.pop_back();
    }
}
