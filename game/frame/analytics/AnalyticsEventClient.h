// The game's side of the usage analytics: it owns the tables of event names and property keys,
// the properties added to every event (global metadata) and the context added to every event,
// and passes track, identify, screen and group calls to the platform's analytics client. The
// platform client exists from Start on, and only when analytics are enabled in the scene; until
// then, and while disabled, every call is only logged. Lives for the whole run; a second one
// destroys its object.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <map>
#include <memory>
#include <string>

#include "engine/routines/Routine.h"
#include "game/frame/core/Singleton.h"
#include "game/frame/analytics/Actions.h"
#include "game/frame/analytics/MetaDataKeyNames.h"

namespace engine {
class AnalyticsClient;
}
class AnalyticsEventClientConfig;

class AnalyticsEventClient : public OstervaineCommon::Singleton<AnalyticsEventClient> {
public:
    AnalyticsEventClient();
    ~AnalyticsEventClient() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void VisitFields(engine::FieldVisitor& v) override;

    // Properties and traits are JSON objects; null (or anything else) counts as none. Debugging
    // is dropped by every track call.
    void Track(Actions name, const nlohmann::json* properties = nullptr);
    // Routines for the caller to start: they wait one frame, then make the call. The properties
    // are copied now.
    engine::Routine TrackDelayed(Actions name, const nlohmann::json* properties = nullptr);
    void Identify(const std::string& userId, const nlohmann::json* traits = nullptr);
    engine::Routine IdentifyDelayed(const std::string& userId, const nlohmann::json* traits = nullptr);
    // A screen view under the wire name of `title`, with an empty category.
    void Screen(Actions title, const nlohmann::json* properties = nullptr);
    // Nothing at all, not even a log line, while there is no platform client.
    void Group(const std::string& groupId, const nlohmann::json* traits = nullptr);

    // Adds a property to every later event; the first value given for a key stays.
    void SetGlobalMetaData(MetaDataKeyNames metaDataKey, const std::string& value);
    void SetGlobalMetaData(MetaDataKeyNames metaDataKey, int value);
    // A new object: the traits, then the global metadata it does not hold yet, then "timestamp".
    nlohmann::json ApplyGlobalMetaData(const nlohmann::json* traits) const;

    std::map<MetaDataKeyNames, std::string>& MetaDataKeys() { return metaDataKeys; }
    std::map<Actions, std::string>& ActionKeys() { return actionKeys; }
    std::string WireName(Actions action) const;
    std::string WireKey(MetaDataKeyNames key) const;
    // "app", "device" and "screen", filled when an enabled client starts (a JSON object).
    static const nlohmann::json& GlobalContextData();

    bool HasPlatformClient() const { return m_client != nullptr; }
    engine::AnalyticsClient* GetPlatformClient() const { return m_client.get(); }
    void SetAnalyticsEnabled(bool enabled) { analyticsEnabled = enabled; }
    void SetConfig(AnalyticsEventClientConfig* configuration) { config = configuration; }

private:
    static engine::Routine DelayedTrack(engine::Handle<AnalyticsEventClient> client, Actions name,
                                        std::shared_ptr<const nlohmann::json> properties);
    static engine::Routine DelayedIdentify(engine::Handle<AnalyticsEventClient> client, std::string userId,
                                           std::shared_ptr<const nlohmann::json> traits);
    void FillGlobalContextData();
    void CreatePlatformClient();
    void SetGlobalMetaDataValue(MetaDataKeyNames metaDataKey, const nlohmann::json& value);

    AnalyticsEventClientConfig* config = nullptr;
    bool analyticsEnabled = false;
    std::unique_ptr<engine::AnalyticsClient> m_client;
    std::map<MetaDataKeyNames, std::string> metaDataKeys;
    std::map<Actions, std::string> actionKeys;
    std::unique_ptr<nlohmann::json> globalMetaData;
    bool m_isDuplicate = false;
};
