/*
 * Answers the boarders' questions by passing them on to the campaign save, the user statistics,
 * the soundtrack and the experience services. The one thing it holds itself is a running total of
 * experience.
 */
#include "game/control/services/MissionEnemyBoarderServices.h"

#include "engine/core/TypeRegistry.h"
#include "game/control/services/MissionMusicServices.h"
#include "game/control/services/MissionSceneParts.h"
#include "game/frame/achievements/AchievementSystem.h"
#include "game/frame/persistence/SaveData.h"
#include "game/control/panels/InMissionXPGainedOverlay.h"
#include "game/control/services/MissionExperienceServices.h"

VX_REGISTER_COMPONENT(MissionEnemyBoarderServices);

bool MissionEnemyBoarderServices::IsCasualCampaign() const {
    // Without a campaign save the answer is false, so the campaign counts as not Casual.
    const SaveData* save = MissionSceneParts::CampaignSave();
    return save && save->GetCurrentGameDifficulty() == SaveData::Difficulty::Casual;
}

void MissionEnemyBoarderServices::AddUserStatistic(const std::string& name, int amount) {
    AchievementSystem::GetUserStat(name)->ModifyValue(amount);
}

void MissionEnemyBoarderServices::SetMusicTrigger(const std::string& trigger, bool raised) {
    MissionMusicServices::Get().SetMusicTrigger(trigger, raised);
}

void MissionEnemyBoarderServices::PrepareExperienceLabel(int amount) { InMissionXPGainedOverlay::PrepareText(amount); }

void MissionEnemyBoarderServices::ModifyCurrentXP(int amount) {
    // The raw amount is added here and the same raw amount passed on: 10 earned at a multiplier of
    // 2 adds 10 here and is credited as 20 there.
    m_missionXP += amount;
    MissionExperienceServices::Get().ModifyCurrentXP(amount);
}
