#include "game/frame/analytics/AnalyticsEventClient.h"

#include <nlohmann/json.hpp>

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/Application.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Screen.h"
#include "engine/routines/RoutineAwaitables.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/persistence/FileSystem.h"
#include "game/frame/analytics/AnalyticsEventClientConfig.h"
#include "game/frame/analytics/AnalyticsTime.h"
#include "game/frame/analytics/ContextPlugin.h"

VX_REGISTER_COMPONENT(AnalyticsEventClient);

namespace {

constexpr Actions kAllActions[] = {Actions::ApplicationOpened, Actions::ApplicationBackgrounded,
                                   Actions::ApplicationClosed, Actions::ApplicationInstalled,
                                   Actions::GameCompleted,     Actions::Debugging};
constexpr MetaDataKeyNames kAllKeys[] = {MetaDataKeyNames::GameName,          MetaDataKeyNames::Version,
                                         MetaDataKeyNames::Timestamp,         MetaDataKeyNames::FromBackground,
                                         MetaDataKeyNames::TimestampOverride, MetaDataKeyNames::PageOrScreen};

nlohmann::json& ContextData() {
    static nlohmann::json data = nlohmann::json::object();
    return data;
}

std::string Text(const nlohmann::json& value) {
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::shared_ptr<const nlohmann::json> Copy(const nlohmann::json* value) {
    return value ? std::make_shared<const nlohmann::json>(*value) : nullptr;
}

}  // namespace

AnalyticsEventClient::AnalyticsEventClient()
    : globalMetaData(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}
AnalyticsEventClient::~AnalyticsEventClient() = default;

void AnalyticsEventClient::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "config", config);
    engine::Field(v, "analyticsEnabled", analyticsEnabled);
}

const nlohmann::json& AnalyticsEventClient::GlobalContextData() { return ContextData(); }

void AnalyticsEventClient::Awake() {
    m_isDuplicate = !KeepFirstNeverDestroyed(this);
    if (m_isDuplicate) return;
    for (Actions action : kAllActions) actionKeys[action] = DefaultWireName(action);
    for (MetaDataKeyNames key : kAllKeys) metaDataKeys[key] = DefaultWireKey(key);
    *globalMetaData = nlohmann::json::object();
}

void AnalyticsEventClient::Start() {
    if (m_isDuplicate || !analyticsEnabled) return;
    FillGlobalContextData();
    CreatePlatformClient();
}

void AnalyticsEventClient::OnDestroy() {
    if (m_isDuplicate) return;
    m_client.reset();  // sends what still waits
    ContextData() = nlohmann::json::object();
}

void AnalyticsEventClient::FillGlobalContextData() {
    nlohmann::json& context = ContextData();
    context = nlohmann::json::object();
    context["app"] = {{"name", engine::Application::GetProductName()},
                      {"namespace", engine::Application::GetIdentifier()},
                      {"version", engine::Application::GetVersion()}};
    context["device"] = {{"id", engine::DeviceInfo::GetDeviceUniqueIdentifier()},
                         {"model", engine::DeviceInfo::GetDeviceModel()},
                         {"name", engine::DeviceInfo::GetDeviceName()},
                         {"type", engine::DeviceInfo::GetDeviceType()}};
    context["screen"] = {{"width", engine::Screen::GetWidth()},
                         {"height", engine::Screen::GetHeight()},
                         {"density", engine::Screen::GetDpi()}};
}

void AnalyticsEventClient::CreatePlatformClient() {
    engine::AnalyticsClientSettings settings;
    if (config) {
        settings.writeKey = config->GetWriteKey();
        settings.flushAt = config->GetFlushAt();
        settings.flushInterval = config->GetFlushInterval();
    } else {
        DebugLogWrapper::LogWarning(
            "AnalyticsEventClient - No configuration is set; sending with flushAt 1 and flushInterval 10",
            &GetGameObject());
    }
    settings.exceptionHandler = [](const std::exception& e) {
        // Recorded into the data folder: a read-only one was announced once at start-up.
        if (OstervaineCommon::FileSystem::GetWriteProblem()) return;
        DebugLogWrapper::LogError(std::string("AnalyticsEventClient - Exception: ") + e.what());
    };
    m_client = std::make_unique<engine::AnalyticsClient>(std::move(settings));
    m_client->AddPlugin(std::make_shared<ContextPlugin>());
}

std::string AnalyticsEventClient::WireName(Actions action) const {
    auto it = actionKeys.find(action);
    return it != actionKeys.end() ? it->second : DefaultWireName(action);
}

std::string AnalyticsEventClient::WireKey(MetaDataKeyNames key) const {
    auto it = metaDataKeys.find(key);
    return it != metaDataKeys.end() ? it->second : DefaultWireKey(key);
}

nlohmann::json AnalyticsEventClient::ApplyGlobalMetaData(const nlohmann::json* traits) const {
    nlohmann::json result = nlohmann::json::object();
    if (traits && traits->is_object())
        for (const auto& [key, value] : traits->items()) result[key] = value;
    for (const auto& [key, value] : globalMetaData->items())
        if (!result.contains(key)) result[key] = value;
    result[WireKey(MetaDataKeyNames::Timestamp)] = AnalyticsTime::Now();
    return result;
}

void AnalyticsEventClient::Track(Actions name, const nlohmann::json* properties) {
    if (name == Actions::Debugging) return;
    const nlohmann::json applied = ApplyGlobalMetaData(properties);
    const std::string event = WireName(name);
    if (m_client) {
        m_client->Track(event, applied);
        DebugLogWrapper::Log("AnalyticsEventClient - Track fired: " + event + " | properties = " + Text(applied));
    } else {
        DebugLogWrapper::Log("AnalyticsEventClient - Analytics disabled; Track only attempted: " + event +
                             " | properties = " + Text(applied));
    }
}

engine::Routine AnalyticsEventClient::TrackDelayed(Actions name, const nlohmann::json* properties) {
    return DelayedTrack(engine::Handle<AnalyticsEventClient>(this), name, Copy(properties));
}

engine::Routine AnalyticsEventClient::DelayedTrack(engine::Handle<AnalyticsEventClient> client, Actions name,
                                                   std::shared_ptr<const nlohmann::json> properties) {
    co_await engine::NextFrame();
    if (AnalyticsEventClient* c = client.Get()) c->Track(name, properties.get());
}

void AnalyticsEventClient::Identify(const std::string& userId, const nlohmann::json* traits) {
    const nlohmann::json applied = ApplyGlobalMetaData(traits);
    if (m_client) {
        m_client->Identify(userId, applied);
        DebugLogWrapper::Log("AnalyticsEventClient - Identify fired: " + userId + " | traits = " + Text(applied));
    } else {
        DebugLogWrapper::Log("AnalyticsEventClient - Analytics disabled; Identify only attempted: " + userId +
                             " | traits = " + Text(applied));
    }
}

engine::Routine AnalyticsEventClient::IdentifyDelayed(const std::string& userId, const nlohmann::json* traits) {
    return DelayedIdentify(engine::Handle<AnalyticsEventClient>(this), userId, Copy(traits));
}

engine::Routine AnalyticsEventClient::DelayedIdentify(engine::Handle<AnalyticsEventClient> client, std::string userId,
                                                      std::shared_ptr<const nlohmann::json> traits) {
    co_await engine::NextFrame();
    if (AnalyticsEventClient* c = client.Get()) c->Identify(userId, traits.get());
}

void AnalyticsEventClient::Screen(Actions title, const nlohmann::json* properties) {
    const nlohmann::json applied = ApplyGlobalMetaData(properties);
    const std::string name = WireName(title);
    if (m_client) {
        m_client->Screen(name, applied, "");
        DebugLogWrapper::Log("AnalyticsEventClient - Screen fired: " + name + " | properties = " + Text(applied));
    } else {
        DebugLogWrapper::Log("AnalyticsEventClient - Analytics disabled; Screen only attempted: " + name +
                             " | properties = " + Text(applied));
    }
}

void AnalyticsEventClient::Group(const std::string& groupId, const nlohmann::json* traits) {
    if (!m_client) return;
    const nlohmann::json applied = ApplyGlobalMetaData(traits);
    m_client->Group(groupId, applied);
    DebugLogWrapper::Log("AnalyticsEventClient - Group fired: " + groupId + " | traits = " + Text(applied));
}

void AnalyticsEventClient::SetGlobalMetaDataValue(MetaDataKeyNames metaDataKey, const nlohmann::json& value) {
    const std::string key = WireKey(metaDataKey);
    if (!globalMetaData->contains(key)) (*globalMetaData)[key] = value;
}

void AnalyticsEventClient::SetGlobalMetaData(MetaDataKeyNames metaDataKey, const std::string& value) {
    SetGlobalMetaDataValue(metaDataKey, nlohmann::json(value));
}

void AnalyticsEventClient::SetGlobalMetaData(MetaDataKeyNames metaDataKey, int value) {
    SetGlobalMetaDataValue(metaDataKey, nlohmann::json(value));
}
