// One usage event on its way through the analytics client: what kind of call made it, its name
// (the event, the user id, the screen title or the group id), its properties (traits for
// identify and group calls) and the context the client's plug-ins add.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <string>

namespace engine {

class AnalyticsEvent {
public:
    enum class Type { Track, Identify, Screen, Group };

    // Properties that are not a JSON object count as none.
    AnalyticsEvent(Type type, std::string name, const nlohmann::json& properties, std::string category = {});
    AnalyticsEvent(const AnalyticsEvent& other);
    AnalyticsEvent& operator=(const AnalyticsEvent& other);
    AnalyticsEvent(AnalyticsEvent&&) noexcept;
    AnalyticsEvent& operator=(AnalyticsEvent&&) noexcept;
    ~AnalyticsEvent();

    Type GetType() const { return m_type; }
    const std::string& GetName() const { return m_name; }
    const std::string& GetCategory() const { return m_category; }
    const nlohmann::json& GetProperties() const { return *m_properties; }
    nlohmann::json& GetProperties() { return *m_properties; }
    // Always a JSON object.
    const nlohmann::json& GetContext() const { return *m_context; }
    nlohmann::json& GetContext() { return *m_context; }

    // The event as one line of JSON (no line break), as the local record keeps it:
    // {"type":"track","event":...,"properties":{...},"context":{...}}; identify and group calls
    // carry "userId"/"groupId" and "traits", screen calls "name", "category" and "properties".
    std::string ToJsonLine() const;
    static const char* TypeName(Type type);

private:
    Type m_type;
    std::string m_name;
    std::string m_category;
    std::unique_ptr<nlohmann::json> m_properties;
    std::unique_ptr<nlohmann::json> m_context;
};

}  // namespace engine
