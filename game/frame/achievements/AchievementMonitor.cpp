/*
 * Turns statistics and debriefing results into achievement awards and progress reports. Awake
 * registers with the system loader, and StartLoad then subscribes to statistic changes and builds
 * the list of checks. Every trigger, whether a statistic change, a frame or a debriefing call,
 * goes through CheckAchievementsOnEvent, which filters that list by type. The checks hold raw
 * pointers into the achievement system, so the handle to it guards each use.
 */
#include "game/frame/achievements/AchievementMonitor.h"

#include "engine/core/TypeRegistry.h"
#include "engine/math/Mathf.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/achievements/AchievementDebriefingRules.h"
#include "game/frame/achievements/AchievementMissionState.h"

VX_REGISTER_COMPONENT(AchievementMonitor);

void AchievementMonitor::Awake() {
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

// The subscribed callback captures this object, so it has to be removed before the object goes.
void AchievementMonitor::OnDestroy() { StopFollowingStats(); }

// Makes the loader run the achievement system first, since building the checks looks up its
// achievements and statistics.
std::vector<LoadableSystem*> AchievementMonitor::GetDependencies() { return {AchievementSystem::Instance()}; }

void AchievementMonitor::StartLoad() {
    // Set before the lookup, so loading counts as complete even when there is no achievement
    // system.
    m_isInitialised = true;
    AchievementSystem* system = AchievementSystem::Instance();
    if (!system) {
        DebugLogWrapper::LogError("No AchievementSystem: the achievement checks stay silent", this);
        return;
    }
    // Drops the subscription of an earlier load; otherwise one statistic change would run the
    // checks twice.
    StopFollowingStats();
    m_system = system;
    m_statSubscription = system->OnStatUpdate.Subscribe([this] { CheckAchievementsOnEvent(CheckType::OnStatUpdate); });
    BuildChecks(*system);
    // Covers counts that already meet a threshold, without waiting for the next change.
    CheckAchievementsOnEvent(CheckType::OnStatUpdate);
}

void AchievementMonitor::BuildChecks(AchievementSystem& system) {
    m_achievementChecks.clear();
    // Checks on one statistic are independent: 60 fighters satisfy the 25 and 50 checks and report
    // 60% towards 100 and 24% towards 250.
    AddThresholdCheck(system, "Fighters25", "FightersDestroyed", 25);
    AddThresholdCheck(system, "Fighters50", "FightersDestroyed", 50);
    AddThresholdCheck(system, "Fighters100", "FightersDestroyed", 100);
    AddThresholdCheck(system, "Fighters250", "FightersDestroyed", 250);
    AddThresholdCheck(system, "Boarders10", "BoardersKilled", 10);
    AddThresholdCheck(system, "Boarders50", "BoardersKilled", 50);
    AddThresholdCheck(system, "Fires25", "FiresExtinguished", 25);
    AddThresholdCheck(system, "Fires50", "FiresExtinguished", 50);
    // Named for 100, earned at 50.
    AddThresholdCheck(system, "FiresDecompression100", "FiresExtinguishedViaDecompression", 50);
    AddThresholdCheck(system, "Repairs100", "NumberOfRepairs", 100);
    AddThresholdCheck(system, "BattleHardened", "MostMissionsSurvived", 30);

    using Rules = AchievementDebriefingRules;
    // The rules capture no state, so each reads the debriefing that is current when the check
    // runs.
    AddRuleCheck(system, "ReturnedWithLowCrew", CheckType::OnDebriefStart, [] { return Rules::ReturnedWithLowCrew(); });
    AddRuleCheck(system, "Mastery", CheckType::OnDebriefEnd, [] { return Rules::CrewHasTopLevelRole(false); });
    AddRuleCheck(system, "DoubleMastery", CheckType::OnDebriefEnd, [] { return Rules::CrewHasTopLevelRole(true); });
    AddRuleCheck(system, "Scavenger", CheckType::OnDebriefEnd, [] { return Rules::CompletedScavengerObjective(); });
    AddRuleCheck(system, "UsedEscapePod", CheckType::OnDebriefStart, [] { return Rules::UsedEscapePod(); });
    AddRuleCheck(system, "CompletePhase1", CheckType::OnDebriefStart,
                 [] { return Rules::CompletedCampaignMission("C01_M08"); });
    AddRuleCheck(system, "CompletePhase2", CheckType::OnDebriefStart,
                 [] { return Rules::CompletedCampaignMission("C02_M08"); });
    AddRuleCheck(system, "CompleteGame", CheckType::OnDebriefStart,
                 [] { return Rules::CompletedCampaignMission("C04_M01"); });
}

void AchievementMonitor::AddThresholdCheck(AchievementSystem& system, const std::string& achievement,
                                           const std::string& stat, int32_t threshold) {
    AchievementCheck check;
    // An unknown identifier leaves a null pointer here; the check stays in the list but never
    // awards.
    check.m_achievement = system.FindAchievement(achievement);
    check.m_checkType = CheckType::OnStatUpdate;
    check.m_userStat = system.FindUserStat(stat);
    check.m_userStatRefValue = threshold;
    // Takes the statistic and threshold from the check passed in, so it stays valid after the
    // check is moved into the list.
    check.m_shouldUnlock = [](const AchievementCheck& c) {
        return c.m_userStat && c.m_userStat->GetValue() >= c.m_userStatRefValue;
    };
    m_achievementChecks.push_back(std::move(check));
}

void AchievementMonitor::AddRuleCheck(AchievementSystem& system, const std::string& achievement, CheckType type,
                                      std::function<bool()> rule) {
    AchievementCheck check;
    check.m_achievement = system.FindAchievement(achievement);
    check.m_checkType = type;
    // Wraps the rule to fit the shared signature. With no statistic set, a rule that fails reports
    // no progress.
    check.m_shouldUnlock = [rule = std::move(rule)](const AchievementCheck&) { return rule(); };
    m_achievementChecks.push_back(std::move(check));
}

void AchievementMonitor::Update() {
    CheckAchievementsOnEvent(CheckType::Constant);
    const AchievementMissionState* mission = AchievementMissionState::Find();
    if (mission && mission->HasCurrentMission()) CheckAchievementsOnEvent(CheckType::ConstantInMissionOnly);
}

void AchievementMonitor::CheckAchievementsOnEvent(CheckType ct) {
    for (const AchievementCheck& check : m_achievementChecks)
        if (check.m_checkType == ct) DoAchievementCheck(check);
}

void AchievementMonitor::DoAchievementCheck(const AchievementCheck& check) {
    // The system handle comes first: once that system is gone, reading m_unlocked would follow a
    // dangling pointer.
    if (!m_system || !check.m_achievement || check.m_achievement->m_unlocked || !check.m_shouldUnlock) return;
    if (check.m_shouldUnlock(check)) {
        AchievementSystem::AwardAchievement(check.m_achievement);
    } else if (check.m_userStat) {
        // Reached only below the threshold: 24 of 25 reports 96.
        AchievementSystem::SetAchievementProgress(
            check.m_achievement, GetProgressPercent(check.m_userStat->GetValue(), check.m_userStatRefValue));
    }
}

uint32_t AchievementMonitor::GetProgressPercent(int32_t value, int32_t threshold) {
    // Also keeps the division below from meeting a zero threshold.
    if (value <= 0 || threshold <= 0) return 0;
    // The cast avoids integer division, which would turn 24 / 25 into 0. Ties go to even: 1 of 8
    // is 12.5 and gives 12, 3 of 8 is 37.5 and gives 38. Rounding can reach 100 early, as 249 of
    // 250 is 99.6.
    return static_cast<uint32_t>(engine::Mathf::RoundToIntHalfEven(static_cast<double>(value) / threshold * 100.0));
}

void AchievementMonitor::StopFollowingStats() {
    // The handle is empty if the system died first, and then there is nothing to unsubscribe from.
    // Resetting it makes a second call do nothing and silences the remaining checks.
    if (AchievementSystem* system = m_system.Get()) system->OnStatUpdate.Unsubscribe(m_statSubscription);
    m_system.Reset();
    m_statSubscription = 0;
}
