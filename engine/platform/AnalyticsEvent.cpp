/*
 * Holds one usage event and renders it as a line of JSON. The JSON values sit behind unique
 * pointers so that the header gets by with a forward declaration; copying therefore clones them by
 * hand, and the special members are defined here, where the type is complete. A moved-from event
 * has null pointers and may only be assigned to or destroyed.
 */
#include "engine/platform/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

namespace engine {

AnalyticsEvent::AnalyticsEvent(Type type, std::string name, const nlohmann::json& properties, std::string category)
    : m_type(type),
      m_name(std::move(name)),
      m_category(std::move(category)),
      m_properties(std::make_unique<nlohmann::json>(properties.is_object() ? properties : nlohmann::json::object())),
      m_context(std::make_unique<nlohmann::json>(nlohmann::json::object())) {}

AnalyticsEvent::AnalyticsEvent(const AnalyticsEvent& other)
    : m_type(other.m_type),
      m_name(other.m_name),
      m_category(other.m_category),
      m_properties(std::make_unique<nlohmann::json>(*other.m_properties)),
      m_context(std::make_unique<nlohmann::json>(*other.m_context)) {}

AnalyticsEvent& AnalyticsEvent::operator=(const AnalyticsEvent& other) {
    // The copy is finished before the move assignment replaces anything, so an exception while
    // copying leaves this event as it was.
    if (this != &other) *this = AnalyticsEvent(other);
    return *this;
}

AnalyticsEvent::AnalyticsEvent(AnalyticsEvent&&) noexcept = default;
AnalyticsEvent& AnalyticsEvent::operator=(AnalyticsEvent&&) noexcept = default;
AnalyticsEvent::~AnalyticsEvent() = default;

const char* AnalyticsEvent::TypeName(Type type) {
    switch (type) {
        case Type::Track:
            return "track";
        case Type::Identify:
            return "identify";
        case Type::Screen:
            return "screen";
        case Type::Group:
            return "group";
    }
    // Reached only by a value outside the enumerators.
    return "track";
}

std::string AnalyticsEvent::ToJsonLine() const {
    nlohmann::json line = nlohmann::json::object();
    line["type"] = TypeName(m_type);
    switch (m_type) {
        case Type::Track:
            line["event"] = m_name;
            line["properties"] = *m_properties;
            break;
        case Type::Identify:
            line["userId"] = m_name;
            line["traits"] = *m_properties;
            break;
        case Type::Screen:
            line["name"] = m_name;
            line["category"] = m_category;
            line["properties"] = *m_properties;
            break;
        case Type::Group:
            line["groupId"] = m_name;
            line["traits"] = *m_properties;
            break;
    }
    line["context"] = *m_context;
    // An indent of -1 keeps the output on one line, and line breaks inside strings are escaped.
    // Invalid UTF-8 is replaced by U+FFFD, where the default handler would throw and lose the
    // batch.
    return line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace engine
