// The pilot's inspirational speech while its skill runs: the first act comes on the first update
// after the start, then one every 10 s while a pilot stays seated. Each act speaks, then either
// recharges another station's skill or heals a hurt crew member (healing when there was nothing to
// recharge).
#pragma once

#include <functional>

class PilotStationInspiration {
public:
    // The skill's start.
    void StartInspirationalSpeech() { m_inspirationalSpeechTimer = 0.0f; }
    // While the skill runs; false when it must be cancelled (no pilot seated).
    bool Update(float dt, bool pilotSeated);
    void DoInspirationalAct();

    float m_inspirationalSpeechTimer = 0.0f;

    std::function<void()> m_say;                   // the pilot's inspirational line
    std::function<int()> m_drawZeroOrOne;          // uniform pick of 0 or 1
    std::function<bool()> m_rechargeRandomSkill;   // another primary station's recharging skill
    std::function<bool()> m_healRandomCrewMember;  // a hurt crew member other than the pilot
};
