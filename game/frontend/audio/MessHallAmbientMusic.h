// The mess hall's music at the home base: a chain of tracks chosen by how the last mission went,
// each started when the one before has finished, and a filter that muffles the music the farther
// the two filter objects are apart (the camera from the hall). The debriefing sets the outcome.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/campaign/debriefing/DebriefingOutcomeMusic.h"
#include "game/frontend/audio/AudioPlaybackServices.h"

class MessHallAmbientMusic : public DebriefingOutcomeMusic {
public:
    // The first tracks start part-way in, so the hall sounds as if the music had been on a while.
    static constexpr float c_startPositionMin = 0.2f;
    static constexpr float c_startPositionMax = 0.5f;
    // Tracks chosen by the outcome before the standard list takes over.
    static constexpr int c_outcomeTracks = 2;

    void VisitFields(engine::FieldVisitor& v) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    void SetPositiveOutcome() override { m_wasPositiveOutcome = true; }
    void SetNegativeOutcome() override { m_wasNegativeOutcome = true; }
    void SetNeutralOutcome() override { m_wasNeutralOutcome = true; }

    // Posts a uniformly chosen event of the list on the voice and adds it to `cuesOut`; nothing
    // for an empty list.
    void DoFrom(const std::vector<std::string>& events, std::vector<std::string>& cuesOut);
    // The same from the outcome's list: positive, else negative, else neutral, else standard.
    void DoSelectedTone(std::vector<std::string>& cuesOut);

    int GetCount() const { return m_count; }

    std::vector<std::string> m_musicEventNameStandard;
    std::vector<std::string> m_musicEventNameDowner;
    std::vector<std::string> m_musicEventNamePositive;
    std::vector<std::string> m_musicEventNameNeutral;
    std::string m_endEvent;
    engine::Handle<engine::GameObject> m_audioVoice;
    float m_filterDistanceMin = 0.0f;
    float m_filterDistanceMax = 0.0f;
    engine::Handle<engine::GameObject> m_filterObjectA;
    engine::Handle<engine::GameObject> m_filterObjectB;

private:
    void StartNextTrack();
    void UpdateFilter();
    const engine::Object* Voice() const { return m_audioVoice.Get(); }

    WatchedSoundGroup m_musicGroupInfo{{"MainMixer", "MusicMixer", "Soundtrack", "BattlestationMessHall"}};
    int m_count = 0;
    bool m_wasNeutralOutcome = false;
    bool m_wasNegativeOutcome = false;
    bool m_wasPositiveOutcome = false;
};
