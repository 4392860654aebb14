// The first stage of the analytics client's pipeline: completes every event's context with the
// current culture ("locale"), the local time zone ("timezone") and the client's global context
// entries. Each entry is logged by its key and its members' names only: the values identify the
// device and stay out of the log.
#pragma once

#include "engine/platform/AnalyticsClient.h"

class ContextPlugin final : public engine::AnalyticsPlugin {
public:
    engine::AnalyticsEvent Execute(engine::AnalyticsEvent event) override;
};
