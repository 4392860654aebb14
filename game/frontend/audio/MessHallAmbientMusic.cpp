/*
 * Keeps a chain of music events going: whenever the watched group is silent, Update posts another
 * event on the voice. The number of starts so far decides which list the next event comes from and
 * whether its cues are moved part-way in. The outcome flags are read at each pick, so an outcome
 * set late affects only the picks after it. Each update also turns the distance between two
 * objects into a global filter parameter.
 */
#include "game/frontend/audio/MessHallAmbientMusic.h"

#include <algorithm>

#include "engine/audio/AudioLayer.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/math/SharedRandom.h"
#include "game/frontend/audio/AudioNames.h"
#include "game/frontend/audio/AudioParameter.h"

VX_REGISTER_COMPONENT(MessHallAmbientMusic);

void MessHallAmbientMusic::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_musicEventNameStandard", m_musicEventNameStandard);
    engine::Field(v, "m_musicEventNameDowner", m_musicEventNameDowner);
    engine::Field(v, "m_musicEventNamePositive", m_musicEventNamePositive);
    engine::Field(v, "m_musicEventNameNeutral", m_musicEventNameNeutral);
    engine::Field(v, "m_endEvent", m_endEvent);
    engine::Field(v, "m_audioVoice", m_audioVoice);
    engine::Field(v, "m_filterDistanceMin", m_filterDistanceMin);
    engine::Field(v, "m_filterDistanceMax", m_filterDistanceMax);
    engine::Field(v, "m_filterObjectA", m_filterObjectA);
    engine::Field(v, "m_filterObjectB", m_filterObjectB);
}

void MessHallAmbientMusic::Start() { m_musicGroupInfo.SetUp(); }

void MessHallAmbientMusic::Update() {
    if (!m_musicGroupInfo.IsPlaying()) StartNextTrack();
    UpdateFilter();
}

void MessHallAmbientMusic::OnDisable() {
    if (!m_endEvent.empty()) engine::Audio::PostEvent(m_endEvent, Voice());
    // Without this, a watcher that found no group would still take the music as playing after the
    // object is enabled again, and no new track would start.
    m_musicGroupInfo.NoteStopped();
}

void MessHallAmbientMusic::DoFrom(const std::vector<std::string>& events, std::vector<std::string>& cuesOut) {
    if (events.empty()) return;
    // The range must exclude its upper bound: with two events the index is 0 or 1.
    const std::string& event = events[engine::SharedRandom::Range(0, static_cast<int32_t>(events.size()))];
    engine::Audio::PostEvent(event, Voice());
    cuesOut.push_back(event);
}

void MessHallAmbientMusic::DoSelectedTone(std::vector<std::string>& cuesOut) {
    // Setting one flag does not clear the others, so the order of these tests settles which list
    // wins.
    if (m_wasPositiveOutcome)
        DoFrom(m_musicEventNamePositive, cuesOut);
    else if (m_wasNegativeOutcome)
        DoFrom(m_musicEventNameDowner, cuesOut);
    else if (m_wasNeutralOutcome)
        DoFrom(m_musicEventNameNeutral, cuesOut);
    else
        DoFrom(m_musicEventNameStandard, cuesOut);
}

void MessHallAmbientMusic::StartNextTrack() {
    std::vector<std::string> cues;
    // Counts 0 and 1 take the outcome's list and start part-way in; count 2 tosses a coin between
    // that list and the standard one; from 3 on the standard list is used.
    if (m_count < c_outcomeTracks) {
        DoSelectedTone(cues);
        // Has to follow the post, because the seek acts on the cues the event started last.
        for (const std::string& cue : cues)
            AudioPlaybackServices::Get().SeekLastStartedCues(
                cue, Voice(), engine::SharedRandom::Range(c_startPositionMin, c_startPositionMax));
    } else if (m_count == c_outcomeTracks && engine::SharedRandom::Range(0, 2) == 0) {
        DoSelectedTone(cues);
    } else {
        DoFrom(m_musicEventNameStandard, cues);
    }
    // When nothing was posted the fallback stays at not playing, so the next update tries again.
    if (!cues.empty()) m_musicGroupInfo.NoteStarted();
    // Goes up even when the list was empty, so an empty outcome list uses up its two turns and the
    // standard list still gets its own.
    ++m_count;
}

void MessHallAmbientMusic::UpdateFilter() {
    const engine::GameObject* a = m_filterObjectA.Get();
    const engine::GameObject* b = m_filterObjectB.Get();
    if (!a || !b) return;
    float c = 0.0f;
    // Equal limits would divide by zero; c then stays 0 and the parameter becomes 1 at every
    // distance.
    if (m_filterDistanceMax != m_filterDistanceMin) {
        const float distance = (a->GetTransform().GetPosition() - b->GetTransform().GetPosition()).Magnitude();
        // With limits 10 and 30, a distance of 20 gives c = 0.5 and a parameter of 0.5; 5 clamps c
        // to 0 and gives 1, and 40 clamps c to 1 and gives 0.
        c = std::clamp((distance - m_filterDistanceMin) / (m_filterDistanceMax - m_filterDistanceMin), 0.0f, 1.0f);
    }
    AudioNames::MusicAudioEvents::GlobalParameters::CacheVal_BattlestationFilter().SetValue(1.0f - c);
}
