// The running mission's answers to what the boarders ask above the crew: whether the campaign save
// it runs on is played on Casual, the mission's experience from boarders' deaths, the user
// statistics they raise, and their music passed on to the soundtrack. The flight questions (top speed, evasion, stealth, jumps) keep the quiet
// default until flight answers them.
#pragma once

#include "game/control/services/MissionInstalledService.h"
#include "game/crew/boarders/EnemyBoarderServices.h"

class MissionEnemyBoarderServices : public MissionInstalledService<EnemyBoarderServices> {
public:
    bool IsCasualCampaign() const override;
    // Kept here as earned and passed to the mission's experience, which credits it multiplied.
    void ModifyCurrentXP(int amount) override;
    void PrepareExperienceLabel(int amount) override;
    void AddUserStatistic(const std::string& name, int amount) override;
    void SetMusicTrigger(const std::string& trigger, bool raised) override;

    // The experience earned in this mission so far, before the multiplier.
    int GetMissionXP() const { return m_missionXP; }

private:
    int m_missionXP = 0;
};
