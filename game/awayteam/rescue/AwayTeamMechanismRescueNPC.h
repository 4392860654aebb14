// Frees the trapped passengers registered with it when the level's signal comes (a door, a switch,
// a hacked station). One of them speaks the rescue line: the rarest, a legendary one before an
// ultra-rare one, else the first. Only passengers still trapped are freed: a later signal (a door
// toggled again) frees nobody a second time.
#pragma once

#include <vector>

#include "engine/core/Handle.h"
#include "game/awayteam/mechanisms/AwayTeamMechanism.h"
#include "game/frame/crewdata/CrewMemberData.h"

class AwayTeamRescuablePassengerDefaultBehaviour;

class AwayTeamMechanismRescueNPC : public AwayTeamMechanism {
public:
    void VisitFields(engine::FieldVisitor& v) override;
    void DoSwitchOn() override {
        if (m_flipLogic) Release();
    }
    void DoSwitchOff() override {
        if (!m_flipLogic) Release();
    }

    void RegisterBehaviour(AwayTeamRescuablePassengerDefaultBehaviour* behaviour);
    bool IsLogicFlipped() const { return m_flipLogic; }
    // The passenger who speaks for the group: the last legendary one, else the last ultra-rare
    // one, else the first; none without passengers.
    AwayTeamRescuablePassengerDefaultBehaviour* ChooseSpeaker() const;
    // The same choice over the passengers' rarities in order: an index, -1 for none.
    static int ChooseSpeakerIndex(const std::vector<CrewMemberData::Rarity>& rarities);

    bool m_flipLogic = false;
    bool m_doRescueSpeech = true;
    bool m_doRescueSpeechAll = false;
    std::vector<engine::Handle<AwayTeamRescuablePassengerDefaultBehaviour>> m_behaviours;

private:
    void Release();
};
