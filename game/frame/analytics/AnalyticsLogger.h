// Follows the application's lifecycle for the usage analytics: "Application Opened" one frame
// after start-up and on every resume but the first, "Application Backgrounded" on pause,
// "Application Closed" on quit, "Application Installed" on the first start on a device. Adds the
// game's name and version to every event. A run that ended in the background (killed there)
// leaves the stored setting "DirtyExit"; the next start reports that run's close with its time.
// Lives for the whole run; a second one destroys its object.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "game/frame/core/Singleton.h"
#include "game/frame/analytics/Actions.h"

class AnalyticsLogger : public OstervaineCommon::Singleton<AnalyticsLogger> {
public:
    static constexpr const char* DIRTY_EXIT_TIME_KEY = "DirtyExit";
    static constexpr const char* APP_VERSION_INSTALLED_KEY = "AppVersionInstalled";

    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Extra properties are a JSON object (null: none); they win over the common ones.
    void Track(Actions action, const nlohmann::json* extraProperties = nullptr);
    // The properties are built now; the event goes one frame later.
    void TrackDelayed(Actions action, const nlohmann::json* extraProperties = nullptr);
    void Identify(const std::string& id, const nlohmann::json* extraProperties = nullptr);

    // "gameName" and "version", then the extra properties in their order (an overwrite is logged).
    nlohmann::json CreateProperties(const nlohmann::json* extraProperties) const;

    bool IsFirstResumeIgnored() const { return isFirstResumeIgnored; }

private:
    void CheckIfAppForceClosed();
    void CheckInstall();
    void ToggleDirtyExit(bool dirty);
    std::string WireName(Actions action) const;

    bool isFirstResumeIgnored = false;
    bool m_quitTracked = false;
    bool m_isDuplicate = false;
};
