// The platform's usage-analytics client. Every call becomes an event that runs through the
// added plug-ins in order, is queued, and goes to the destination in batches: once `flushAt`
// events wait, when an event arrives `flushInterval` seconds or more after the oldest waiting
// one, on Flush and when the client goes. No network is used: the default destination records
// events locally in "analytics.jsonl" in the persistent data folder. When the stored setting
// "analyticsServiceAddress" names a service, the client says that sending is not supported in
// this build and goes on recording locally. The write key is held for a sending client only: it
// is never logged or recorded. Exceptions from plug-ins and the destination go to the exception
// handler (the log, as errors, when there is none); the event or batch they hit is dropped.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <chrono>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsEvent.h"

namespace engine {

// A stage of the client's pipeline, run before every event is queued.
class AnalyticsPlugin {
public:
    virtual ~AnalyticsPlugin() = default;
    virtual AnalyticsEvent Execute(AnalyticsEvent event) = 0;
};

// Where batches of events go.
class AnalyticsDestination {
public:
    virtual ~AnalyticsDestination() = default;
    virtual void Send(const std::vector<AnalyticsEvent>& batch) = 0;
};

struct AnalyticsClientSettings {
    std::string writeKey;
    int flushAt = 1;         // below 1 counts as 1
    int flushInterval = 10;  // seconds
    std::function<void(const std::exception&)> exceptionHandler;
    std::shared_ptr<AnalyticsDestination> destination;  // empty: the default destination
};

class AnalyticsClient {
public:
    static constexpr const char* kRecordFileName = "analytics.jsonl";
    static constexpr const char* kServiceAddressSetting = "analyticsServiceAddress";

    explicit AnalyticsClient(AnalyticsClientSettings settings);
    ~AnalyticsClient();  // flushes what waits
    AnalyticsClient(const AnalyticsClient&) = delete;
    AnalyticsClient& operator=(const AnalyticsClient&) = delete;

    void AddPlugin(std::shared_ptr<AnalyticsPlugin> plugin);

    void Track(const std::string& event, const nlohmann::json& properties);
    void Identify(const std::string& userId, const nlohmann::json& traits);
    void Screen(const std::string& title, const nlohmann::json& properties, const std::string& category);
    void Group(const std::string& groupId, const nlohmann::json& traits);

    void Flush();
    size_t GetQueuedCount() const { return m_queue.size(); }
    bool HasWriteKey() const { return !m_settings.writeKey.empty(); }

    // What clients made with no destination of their own send to (empty: a file recorder of
    // "analytics.jsonl" in the persistent data folder as it is when the client is made).
    static void SetDefaultDestination(std::shared_ptr<AnalyticsDestination> destination);

private:
    void Enqueue(AnalyticsEvent event);
    void Report(const std::exception& e) const;

    AnalyticsClientSettings m_settings;
    std::vector<std::shared_ptr<AnalyticsPlugin>> m_plugins;
    std::vector<AnalyticsEvent> m_queue;
    std::chrono::steady_clock::time_point m_oldestQueued{};
};

}  // namespace engine
