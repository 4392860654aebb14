#include "game/frame/analytics/AnalyticsLogger.h"

#include <nlohmann/json.hpp>

#include "engine/core/TypeRegistry.h"
#include "engine/platform/PlayerSettings.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/analytics/AnalyticsEventClient.h"
#include "game/frame/analytics/AnalyticsTime.h"
#include "game/frame/analytics/DemoHelpers.h"
#include "game/frame/analytics/MetaDataKeyNames.h"

VX_REGISTER_COMPONENT(AnalyticsLogger);

namespace {

std::string ValueText(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::string Key(MetaDataKeyNames key) {
    AnalyticsEventClient* client = AnalyticsEventClient::Instance();
    return client ? client->WireKey(key) : DefaultWireKey(key);
}

}  // namespace

void AnalyticsLogger::Awake() { m_isDuplicate = !KeepFirstNeverDestroyed(this); }

void AnalyticsLogger::Start() {
    if (m_isDuplicate) return;
    CheckIfAppForceClosed();
    const nlohmann::json opened = {{Key(MetaDataKeyNames::FromBackground), false}};
    TrackDelayed(Actions::ApplicationOpened, &opened);
    CheckInstall();
}

void AnalyticsLogger::CheckIfAppForceClosed() {
    DebugLogWrapper::Log("APP FORCE-CLOSED CHECK - Checking if app was force closed");
    if (!engine::PlayerSettings::HasKey(DIRTY_EXIT_TIME_KEY)) {
        DebugLogWrapper::Log("[CheckIfAppForceClosed] Was clean exit; nothing to track");
        return;
    }
    const std::string closedAt = engine::PlayerSettings::GetString(DIRTY_EXIT_TIME_KEY);
    DebugLogWrapper::Log("APP FORCE-CLOSED CHECK - YES! Was force closed at " + closedAt + "; sending analytics");
    try {
        const nlohmann::json closed = {{Key(MetaDataKeyNames::TimestampOverride), closedAt}};
        Track(Actions::ApplicationClosed, &closed);
    } catch (const std::exception& e) {
        DebugLogWrapper::LogError(std::string("[CheckIfAppForceClosed] Exception found: ") + e.what());
    }
    ToggleDirtyExit(false);
}

void AnalyticsLogger::CheckInstall() {
    if (!engine::PlayerSettings::HasKey(APP_VERSION_INSTALLED_KEY)) TrackDelayed(Actions::ApplicationInstalled);
    engine::PlayerSettings::SetString(APP_VERSION_INSTALLED_KEY, DemoHelpers::ProductVersion);
    engine::PlayerSettings::Save();
}

void AnalyticsLogger::OnApplicationPause(bool paused) {
    // After the close is reported the run is over: a focus change while the window goes away
    // would leave "DirtyExit" behind and report this run closed a second time at the next start.
    if (m_isDuplicate || m_quitTracked) return;
    if (paused) {
        ToggleDirtyExit(true);
        Track(Actions::ApplicationBackgrounded);
        return;
    }
    // A device resumes the application once as it comes up; only later resumes are returns.
    if (!isFirstResumeIgnored) {
        isFirstResumeIgnored = true;
        return;
    }
    ToggleDirtyExit(false);
    const nlohmann::json opened = {{Key(MetaDataKeyNames::FromBackground), true}};
    Track(Actions::ApplicationOpened, &opened);
}

void AnalyticsLogger::OnApplicationQuit() {
    // Quitting may be announced more than once (a quit request, then the end of the frame loop).
    if (m_isDuplicate || m_quitTracked) return;
    m_quitTracked = true;
    DebugLogWrapper::Log("AnalyticsLogger - Application quitting");
    ToggleDirtyExit(false);
    const nlohmann::json closed = {{Key(MetaDataKeyNames::TimestampOverride), AnalyticsTime::Now()}};
    Track(Actions::ApplicationClosed, &closed);
}

void AnalyticsLogger::ToggleDirtyExit(bool dirty) {
    if (dirty) {
        DebugLogWrapper::Log("[ToggleDirtyExit] Adding force close flags");
        engine::PlayerSettings::SetString(DIRTY_EXIT_TIME_KEY, AnalyticsTime::Now());
    } else {
        DebugLogWrapper::Log("[ToggleDirtyExit] Removing force close flags");
        engine::PlayerSettings::DeleteKey(DIRTY_EXIT_TIME_KEY);
    }
    engine::PlayerSettings::Save();
}

std::string AnalyticsLogger::WireName(Actions action) const {
    AnalyticsEventClient* client = AnalyticsEventClient::Instance();
    return client ? client->WireName(action) : DefaultWireName(action);
}

nlohmann::json AnalyticsLogger::CreateProperties(const nlohmann::json* extraProperties) const {
    nlohmann::json properties = nlohmann::json::object();
    properties[Key(MetaDataKeyNames::GameName)] = DemoHelpers::ProductName;
    properties[Key(MetaDataKeyNames::Version)] = DemoHelpers::ProductVersion;
    if (!extraProperties || !extraProperties->is_object()) return properties;
    for (const auto& [key, value] : extraProperties->items()) {
        if (auto old = properties.find(key); old != properties.end()) {
            DebugLogWrapper::Log("Attempting to overwrite existing key-value: " + key +
                                 " | value = " + ValueText(*old));
            properties.erase(old);
        }
        DebugLogWrapper::Log("Adding property to analytics: key = " + key + " | value = " + ValueText(value));
        properties[key] = value;
    }
    return properties;
}

void AnalyticsLogger::Track(Actions action, const nlohmann::json* extraProperties) {
    if (action == Actions::Debugging) return;
    DebugLogWrapper::Log("AnalyticsLogger - Track: " + WireName(action));
    const nlohmann::json properties = CreateProperties(extraProperties);
    if (AnalyticsEventClient* client = AnalyticsEventClient::Instance()) {
        client->Track(action, &properties);
        return;
    }
    DebugLogWrapper::LogWarning("AnalyticsLogger - No analytics client; the event is dropped: " + WireName(action));
}

void AnalyticsLogger::TrackDelayed(Actions action, const nlohmann::json* extraProperties) {
    if (action == Actions::Debugging) return;
    DebugLogWrapper::Log("AnalyticsLogger - TrackDelayed: " + WireName(action));
    const nlohmann::json properties = CreateProperties(extraProperties);
    if (AnalyticsEventClient* client = AnalyticsEventClient::Instance()) {
        StartRoutine(client->TrackDelayed(action, &properties));
        return;
    }
    DebugLogWrapper::LogWarning("AnalyticsLogger - No analytics client; the event is dropped: " + WireName(action));
}

void AnalyticsLogger::Identify(const std::string& id, const nlohmann::json* extraProperties) {
    DebugLogWrapper::Log("AnalyticsLogger - Identify: " + id);
    const nlohmann::json properties = CreateProperties(extraProperties);
    if (AnalyticsEventClient* client = AnalyticsEventClient::Instance()) {
        client->Identify(id, &properties);
        return;
    }
    DebugLogWrapper::LogWarning("AnalyticsLogger - No analytics client; the identify call is dropped");
}
