// The mission event actions that speak: lines of a top-bar speaker, of the commander, of the
// commander about a mothership, a conversation of several speakers, and a friendly ship's lines.
// Every line is queued with the top bar at once; a pre-show time staggers them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "game/missions/events/MissionEventAction.h"

class FriendlyShipSpeech;
class TopBarSpeaker;

class MissionEventActionSpeech : public MissionEventAction {
public:
    static constexpr float c_lineSpacing = 9.75f;

    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<std::string> m_namedTextForSpeech;
    engine::Handle<TopBarSpeaker> m_speaker;
    std::string m_jabberMain;
    float m_delay = 5.0f;
};

class MissionEventActionSpeechCommander : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<std::string> m_namedTextForSpeech;
    float m_initialDelay = 0.0f;
    float m_delayBetweenLines = 0.0f;
};

// Speaks the fighter-bay lines; the other list waits for a mothership that can tell it has none.
class MissionEventActionSpeechCommanderMothership : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<std::string> m_namedTextForSpeechNoFighterBay;
    std::vector<std::string> m_namedTextForSpeechFighterBay;
    float m_initialDelay = 0.0f;
    float m_delayBetweenLines = 0.0f;
};

class MissionEventActionSpeechConversation : public MissionEventAction {
public:
    struct Speech {
        engine::Handle<TopBarSpeaker> m_speaker;
        bool m_overrideSpeakerAsCommander = false;
        std::string m_namedText;
        float m_displayDuration = 0.0f;
        void VisitFields(engine::FieldVisitor& v);
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    float m_initialDelay = 0.0f;
    std::vector<Speech> m_speeches;
};

class MissionEventActionSpeechFriendlyShip : public MissionEventAction {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void PerformAction() override;
    void CheckContent(std::vector<std::string>& problems) const override;

    std::vector<std::string> m_namedTextForSpeech;
    engine::Handle<FriendlyShipSpeech> m_speaker;
    float m_delay = 5.0f;
};
