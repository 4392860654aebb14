/*
 * Turns usage calls into events and delivers them in batches. The four public calls differ only in
 * the event they build and meet in Enqueue, which runs the plug-ins, queues the result and decides
 * whether to call Flush. There is no timer: age is looked at only when another event arrives, so a
 * lone event can wait until then, an explicit Flush or destruction. The queue has no lock, so
 * calls from several threads need outside synchronisation.
 */
#include "engine/platform/AnalyticsClient.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/AnalyticsFileRecorder.h"
#include "engine/platform/Application.h"
#include "engine/platform/PlayerSettings.h"

namespace engine {
namespace {

std::shared_ptr<AnalyticsDestination>& DefaultDestination() {
    static std::shared_ptr<AnalyticsDestination> destination;
    return destination;
}

}  // namespace

AnalyticsClient::AnalyticsClient(AnalyticsClientSettings settings) : m_settings(std::move(settings)) {
    if (m_settings.flushAt < 1) m_settings.flushAt = 1;
    if (m_settings.flushInterval < 0) m_settings.flushInterval = 0;
    // The choice is made once, here; a later SetDefaultDestination does not reach clients that
    // already exist.
    if (!m_settings.destination) m_settings.destination = DefaultDestination();
    if (!m_settings.destination)
        m_settings.destination =
            std::make_shared<AnalyticsFileRecorder>(Application::GetPersistentDataPath() / kRecordFileName);
    if (!PlayerSettings::GetString(kServiceAddressSetting).empty())
        Log::Warning(std::string("[Analytics] Sending to an analytics service is not supported in this build; events "
                                 "are recorded locally in ") +
                     kRecordFileName);
}

AnalyticsClient::~AnalyticsClient() { Flush(); }

void AnalyticsClient::SetDefaultDestination(std::shared_ptr<AnalyticsDestination> destination) {
    DefaultDestination() = std::move(destination);
}

void AnalyticsClient::AddPlugin(std::shared_ptr<AnalyticsPlugin> plugin) {
    if (plugin) m_plugins.push_back(std::move(plugin));
}

void AnalyticsClient::Track(const std::string& event, const nlohmann::json& properties) {
    Enqueue(AnalyticsEvent(AnalyticsEvent::Type::Track, event, properties));
}

void AnalyticsClient::Identify(const std::string& userId, const nlohmann::json& traits) {
    Enqueue(AnalyticsEvent(AnalyticsEvent::Type::Identify, userId, traits));
}

void AnalyticsClient::Screen(const std::string& title, const nlohmann::json& properties, const std::string& category) {
    Enqueue(AnalyticsEvent(AnalyticsEvent::Type::Screen, title, properties, category));
}

void AnalyticsClient::Group(const std::string& groupId, const nlohmann::json& traits) {
    Enqueue(AnalyticsEvent(AnalyticsEvent::Type::Group, groupId, traits));
}

void AnalyticsClient::Enqueue(AnalyticsEvent event) {
    try {
        for (const auto& plugin : m_plugins) event = plugin->Execute(std::move(event));
    } catch (const std::exception& e) {
        // The event was moved into the plug-in that threw, so nothing whole is left to queue.
        Report(e);
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    // Age counts from the first event in an empty queue. With an interval of 10, events at 0 s and
    // 12 s leave together on the second call.
    if (m_queue.empty()) m_oldestQueued = now;
    m_queue.push_back(std::move(event));
    const bool intervalPassed = now - m_oldestQueued >= std::chrono::seconds(m_settings.flushInterval);
    if (static_cast<int>(m_queue.size()) >= m_settings.flushAt || intervalPassed) Flush();
}

void AnalyticsClient::Flush() {
    if (m_queue.empty()) return;
    std::vector<AnalyticsEvent> batch;
    // The queue is emptied before Send, so a failing batch is not sent again with the next one.
    batch.swap(m_queue);
    try {
        m_settings.destination->Send(batch);
    } catch (const std::exception& e) {
        Report(e);
    }
}

void AnalyticsClient::Report(const std::exception& e) const {
    if (m_settings.exceptionHandler) {
        m_settings.exceptionHandler(e);
        return;
    }
    Log::Error(std::string("[Analytics] ") + e.what());
}

}  // namespace engine
