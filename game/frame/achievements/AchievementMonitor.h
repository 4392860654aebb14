// "AchievementMonitoring": the start-up system that builds the automatic achievement checks once and
// runs them: on every statistic change, every frame, every frame of a mission, and at the start and
// end of a debriefing (the debriefing screen calls CheckAchievementsOnEvent).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/achievements/AchievementSystem.h"

class AchievementMonitor : public OstervaineCommon::Singleton<AchievementMonitor>, public LoadableSystem {
public:
    enum class CheckType : int32_t {
        OnStatUpdate = 0,
        Constant = 1,
        ConstantInMissionOnly = 2,
        OnDebriefStart = 3,
        OnDebriefEnd = 4
    };

    struct AchievementCheck {
        std::function<bool(const AchievementCheck&)> m_shouldUnlock;
        AchievementSystem::Achievement* m_achievement = nullptr;  // null when its identifier is unknown
        CheckType m_checkType = CheckType::OnStatUpdate;
        AchievementSystem::UserStat* m_userStat = nullptr;  // threshold checks only
        int32_t m_userStatRefValue = 0;
    };

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

    bool IsLoadComplete() override { return m_isInitialised; }
    void StartLoad() override;
    void ContinueLoad() override {}
    std::string GetName() override { return "AchievementMonitoring"; }
    std::vector<LoadableSystem*> GetDependencies() override;

    // Runs every check of the type, in list order.
    void CheckAchievementsOnEvent(CheckType ct);

    // value / threshold * 100 to the nearest integer, an exact half to the even one; 0 for a value
    // below 0 or a threshold that is not positive.
    static uint32_t GetProgressPercent(int32_t value, int32_t threshold);

private:
    void BuildChecks(AchievementSystem& system);
    void AddThresholdCheck(AchievementSystem& system, const std::string& achievement, const std::string& stat,
                           int32_t threshold);
    void AddRuleCheck(AchievementSystem& system, const std::string& achievement, CheckType type,
                      std::function<bool()> rule);
    void DoAchievementCheck(const AchievementCheck& check);
    void StopFollowingStats();

    std::vector<AchievementCheck> m_achievementChecks;
    bool m_isInitialised = false;
    // The checks point into this system's lists; they are dead once it is gone.
    engine::Handle<AchievementSystem> m_system;
    engine::SubscriptionId m_statSubscription = 0;
};
