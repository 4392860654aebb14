// "Achievements": the start-up system that holds the game's achievements and user statistics (both
// lists are scene data), keeps every statistic's value in the system data and hands awards and
// progress on to the platform. This platform has no achievement service, so the two platform hooks
// do nothing; a platform that has one overrides them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/core/Handle.h"
#include "game/frame/startup/LoadableSystem.h"
#include "game/frame/core/Singleton.h"

namespace engine {
class TextAsset;
}
class SystemDataContainer;

class AchievementSystem : public OstervaineCommon::Singleton<AchievementSystem>, public LoadableSystem {
public:
    class Achievement {
    public:
        std::string m_internalRef;
        // Identifiers on outside platforms, not used here.
        std::string m_steamRefMain;
        std::string m_xboxRefMain;
        int32_t m_ps4Ref = 0;
        bool m_unlocked = false;
        // Platform bookkeeping.
        bool m_isSettingUnlockXbox = false;
        uint32_t m_lastSetProgress = 0;
        bool m_isSettingProgressXbox = false;

        void VisitFields(engine::FieldVisitor& v);
    };

    // A counter kept under its identifier in the system data; every change is stored at once.
    class UserStat {
    public:
        std::string m_internalRef;
        std::string m_steamStatReference;  // an outside platform's identifier, not used here
        int32_t m_intValue = 0;
        int32_t m_loadValue = 0;
        engine::Event<> OnStatUpdate;

        // A statistic that counts, stores and raises nothing: what an unknown identifier gets.
        static UserStat Detached();

        int32_t GetValue() const { return m_intValue; }
        // Saturates at the ends of the 32-bit range.
        void ModifyValue(int32_t mod);
        // Only ever raises the value.
        void SetValueHighest(int32_t highest);
        // A value read from storage only becomes the loaded value: it is neither stored nor announced.
        void SetValue(int32_t val, bool fromSteamOrCache);
        bool HasUpdatedSinceLoad() const { return m_intValue != m_loadValue; }
        bool IsDetached() const { return m_detached; }

        void VisitFields(engine::FieldVisitor& v);

    private:
        void StoreAndAnnounce();

        bool m_detached = false;
    };

    void VisitFields(engine::FieldVisitor& v) override;
    void Awake() override;
    void OnDestroy() override;

    bool IsLoadComplete() override { return m_isInitialised; }
    void StartLoad() override;
    void ContinueLoad() override {}
    std::string GetName() override { return "Achievements"; }
    std::vector<LoadableSystem*> GetDependencies() override { return {}; }

    // For the subsystems that raise statistics: never null, so `GetUserStat(id)->ModifyValue(1)` is
    // always safe. An unknown identifier (or no achievement system) logs
    // "Could not find user stat for: <id>" and answers a detached statistic.
    static UserStat* GetUserStat(const std::string& token);
    // Null (after "Could not find achievement for: <id>") when unknown or when there is no system;
    // awarding null does nothing.
    static Achievement* GetAchievement(const std::string& token);
    static void AwardAchievement(Achievement* ach);
    static void SetAchievementProgress(Achievement* ach, uint32_t percent);

    // The lookups of this system, answering null (after the same error) when unknown.
    UserStat* FindUserStat(const std::string& token);
    Achievement* FindAchievement(const std::string& token);

    void Invalidate();

    // Raised when the statistics were read and whenever one of them changed.
    engine::Event<> OnStatUpdate;

    const std::vector<UserStat>& GetUserStats() const { return m_userStats; }
    const std::vector<Achievement>& GetAchievements() const { return m_achievements; }
    // Only before the start-up step: checks keep pointers into both lists.
    void SetLists(std::vector<UserStat> stats, std::vector<Achievement> achievements);

protected:
    // The platform's award and progress report; nothing on this platform.
    virtual void PlatformAwardAchievement(Achievement& ach) {}
    virtual void PlatformSetAchievementProgress(Achievement& ach, uint32_t percent) {}

private:
    void UpdateStats();
    void StopFollowingSystemData();

    std::vector<UserStat> m_userStats;
    std::vector<Achievement> m_achievements;
    engine::TextAsset* m_achievementManifest = nullptr;  // not read on this platform
    bool m_shouldUpdateStats = false;
    bool m_hasAskedForStats = false;
    bool m_hasReceivedStats = false;
    float m_waitForStatsTimer = 0.0f;
    bool m_isInitialised = false;
    bool m_isXboxInitialised = false;

    // Each statistic forwards its changes to OnStatUpdate once, however often the data reloads.
    bool m_forwardingStatChanges = false;
    engine::Handle<SystemDataContainer> m_followedContainer;
    engine::SubscriptionId m_reloadSubscription = 0;
};
