/*
 * Takes an event by value, fills in its context and returns it for the next stage. Locale and time
 * zone are read anew for each event, so a change of language shows in the next one.
 */
#include "game/frame/analytics/ContextPlugin.h"

#include <nlohmann/json.hpp>

#include "engine/culture/CultureInfo.h"
#include "engine/platform/DeviceInfo.h"
#include "game/frame/core/DebugLogWrapper.h"
#include "game/frame/analytics/AnalyticsEventClient.h"
#include "game/interface/localisation/LanguageCatalogue.h"

namespace {

// "{id, model, name}" for an object, "[...]" for anything else.
std::string MemberNames(const nlohmann::json& entry) {
    if (!entry.is_object()) return "[...]";
    std::string names;
    for (const auto& [key, value] : entry.items()) names += (names.empty() ? "" : ", ") + key;
    return "{" + names + "}";
}

}  // namespace

engine::AnalyticsEvent ContextPlugin::Execute(engine::AnalyticsEvent event) {
    nlohmann::json& context = event.GetContext();
    context["locale"] = LanguageCatalogue::GetCurrentCultureInfo().GetName();
    context["timezone"] = engine::DeviceInfo::GetTimeZoneStandardName();
    // These entries are written last and replace a context entry of the same key, "locale" and
    // "timezone" included.
    for (const auto& [key, entry] : AnalyticsEventClient::GlobalContextData().items()) {
        DebugLogWrapper::Log(key + ": " + MemberNames(entry));
        context[key] = entry;
    }
    return event;
}
