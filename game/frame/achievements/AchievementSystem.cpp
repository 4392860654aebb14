/*
 * Awake registers the system with the loader. StartLoad then follows the system data container,
 * and UpdateStats copies the saved counts into the statistics after a reload. Changes run the
 * other way: a statistic's setter stores the new value in the system data and raises the
 * statistic's own event, which the system passes on through its OnStatUpdate. The static lookups,
 * awards and progress reports go through the singleton instance. Until UpdateStats has read the
 * saved counts, statistics count from zero, so it has to run before changes that should build on
 * them.
 */
#include "game/frame/achievements/AchievementSystem.h"

#include <algorithm>
#include <limits>

#include "engine/content/Asset.h"
#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/startup/SystemLoader.h"
#include "game/frame/persistence/SaveTypeAccess.h"

VX_REGISTER_COMPONENT(AchievementSystem);

// --- Achievement -----------------------------------------------------------------------------------

void AchievementSystem::Achievement::VisitFields(engine::FieldVisitor& v) {
    // The quoted names are the keys of the scene data, so renaming one cuts the field off from it.
    // The unlock and progress members are left out and start from their defaults.
    engine::Field(v, "m_internalRef", m_internalRef);
    engine::Field(v, "m_steamRefMain", m_steamRefMain);
    engine::Field(v, "m_xboxRefMain", m_xboxRefMain);
    engine::Field(v, "m_ps4Ref", m_ps4Ref);
}

// --- UserStat --------------------------------------------------------------------------------------

AchievementSystem::UserStat AchievementSystem::UserStat::Detached() {
    UserStat stat;
    // The flag makes all three setters return before they touch the value.
    stat.m_detached = true;
    return stat;
}

void AchievementSystem::UserStat::VisitFields(engine::FieldVisitor& v) {
    // m_intValue is not visited, because the count comes from the system data and not from the
    // scene.
    engine::Field(v, "m_internalRef", m_internalRef);
    engine::Field(v, "m_steamStatReference", m_steamStatReference);
}

void AchievementSystem::UserStat::ModifyValue(int32_t mod) {
    if (m_detached) return;
    // Adding in 64 bits keeps the sum from overflowing before the clamp: 2147483647 + 1 is
    // 2147483648 here and ends up as 2147483647.
    int64_t sum = static_cast<int64_t>(m_intValue) + mod;
    m_intValue = static_cast<int32_t>(
        std::clamp<int64_t>(sum, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
    StoreAndAnnounce();
}

void AchievementSystem::UserStat::SetValueHighest(int32_t highest) {
    if (m_detached || m_intValue >= highest) return;
    m_intValue = highest;
    StoreAndAnnounce();
}

void AchievementSystem::UserStat::SetValue(int32_t val, bool fromSteamOrCache) {
    if (m_detached) return;
    m_intValue = val;
    if (fromSteamOrCache) {
        // This is the baseline for HasUpdatedSinceLoad, which answers false until a later change
        // moves the value away from it.
        m_loadValue = val;
        return;
    }
    StoreAndAnnounce();
}

// Before the system data exists there is nowhere to store: the value then lasts until the first
// load replaces it.
void AchievementSystem::UserStat::StoreAndAnnounce() {
    // Stored before the event is raised, so a listener that reads the system data finds the new
    // value.
    if (SystemData* data = SaveTypeAccess::CurrentSystemData()) data->SetStatFor(m_internalRef, m_intValue);
    OnStatUpdate.Invoke();
}

// --- AchievementSystem -----------------------------------------------------------------------------

void AchievementSystem::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "m_userStats", m_userStats);
    engine::Field(v, "m_achievements", m_achievements);
    engine::Field(v, "m_achievementManifest", m_achievementManifest);
}

void AchievementSystem::Awake() {
    if (SystemLoader* loader = SystemLoader::Instance())
        loader->RegisterLoadableSystem(this);
    else
        DebugLogWrapper::LogError("[SYSTEM LOADER] No system loader to register " + GetName() + " with", this);
}

// The reload callback captures this, so it has to be unsubscribed before the object goes away.
void AchievementSystem::OnDestroy() { StopFollowingSystemData(); }

void AchievementSystem::StartLoad() {
    SaveTypeAccess* access = SaveTypeAccess::Instance();
    SystemDataContainer* container = access ? access->GetSystemData() : nullptr;
    if (container) {
        // Without this, a second StartLoad would leave the old subscription in place and read the
        // statistics twice per reload.
        StopFollowingSystemData();
        m_followedContainer = container;
        m_reloadSubscription = container->OnDataReloaded.Subscribe([this] { UpdateStats(); });
        // Data loaded before this step would otherwise stay unread until the next reload, and the
        // first change would store its count over the saved one.
        if (container->GetData()) UpdateStats();
    } else {
        DebugLogWrapper::LogError("No system data container: achievement statistics are not kept", this);
    }
    OnStatUpdate.Invoke();
    // Set even without a container, so that IsLoadComplete does not hold up the start-up.
    m_isInitialised = true;
}

void AchievementSystem::UpdateStats() {
    SystemDataContainer* container = m_followedContainer.Get();
    SystemData* data = container ? container->GetData() : nullptr;
    for (UserStat& stat : m_userStats) {
        // Without data the counts drop to 0. Passing true keeps this read from writing back or
        // raising an event per statistic; the Invoke after the loop announces them together once
        // all are current.
        stat.SetValue(data ? data->GetStatFor(stat.m_internalRef) : 0, true);
        if (!m_forwardingStatChanges) {
            stat.OnStatUpdate.Subscribe([this] {
                m_shouldUpdateStats = true;
                OnStatUpdate.Invoke();
            });
        }
    }
    // Set after the loop, so the first pass subscribes to every statistic and later passes to
    // none. A second subscription would announce each change twice.
    m_forwardingStatChanges = true;
    OnStatUpdate.Invoke();
}

void AchievementSystem::StopFollowingSystemData() {
    if (SystemDataContainer* container = m_followedContainer.Get())
        container->OnDataReloaded.Unsubscribe(m_reloadSubscription);
    m_followedContainer.Reset();
    m_reloadSubscription = 0;
}

AchievementSystem::UserStat* AchievementSystem::FindUserStat(const std::string& token) {
    // The first match wins. The pointer leads into m_userStats, so it is valid only until that
    // vector is replaced or resized.
    for (UserStat& stat : m_userStats)
        if (stat.m_internalRef == token) return &stat;
    DebugLogWrapper::LogError("Could not find user stat for: " + token, this);
    return nullptr;
}

AchievementSystem::Achievement* AchievementSystem::FindAchievement(const std::string& token) {
    for (Achievement& ach : m_achievements)
        if (ach.m_internalRef == token) return &ach;
    DebugLogWrapper::LogError("Could not find achievement for: " + token, this);
    return nullptr;
}

AchievementSystem::UserStat* AchievementSystem::GetUserStat(const std::string& token) {
    AchievementSystem* system = Instance();
    if (UserStat* stat = system ? system->FindUserStat(token) : nullptr) return stat;
    // FindUserStat has already logged an unknown identifier, so this covers only the missing
    // system.
    if (!system) DebugLogWrapper::LogError("Could not find user stat for: " + token);
    // Handed out afresh each time, so nothing a caller does to it lasts.
    static UserStat s_detached;
    s_detached = UserStat::Detached();
    return &s_detached;
}

AchievementSystem::Achievement* AchievementSystem::GetAchievement(const std::string& token) {
    if (AchievementSystem* system = Instance()) return system->FindAchievement(token);
    DebugLogWrapper::LogError("Could not find achievement for: " + token);
    return nullptr;
}

void AchievementSystem::AwardAchievement(Achievement* ach) {
    AchievementSystem* system = Instance();
    if (ach && system) system->PlatformAwardAchievement(*ach);
}

void AchievementSystem::SetAchievementProgress(Achievement* ach, uint32_t percent) {
    AchievementSystem* system = Instance();
    if (ach && system) system->PlatformSetAchievementProgress(*ach, percent);
}

void AchievementSystem::Invalidate() {
    m_isXboxInitialised = false;
    for (Achievement& ach : m_achievements) {
        ach.m_unlocked = false;
        ach.m_isSettingUnlockXbox = false;
        ach.m_lastSetProgress = 0;
        ach.m_isSettingProgressXbox = false;
    }
}

void AchievementSystem::SetLists(std::vector<UserStat> stats, std::vector<Achievement> achievements) {
    m_userStats = std::move(stats);
    m_achievements = std::move(achievements);
}
