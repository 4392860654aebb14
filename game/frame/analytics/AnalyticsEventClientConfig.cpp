#include "game/frame/analytics/AnalyticsEventClientConfig.h"

#include "engine/content/FieldVisitor.h"
#include "engine/core/TypeRegistry.h"
#include "engine/platform/PlayerSettings.h"

VX_REGISTER_ASSET(AnalyticsEventClientConfig);

void AnalyticsEventClientConfig::VisitFields(engine::FieldVisitor& v) {
    engine::Field(v, "flushAt", flushAt);
    engine::Field(v, "flushInterval", flushInterval);
}

std::string AnalyticsEventClientConfig::GetWriteKey() const {
    return engine::PlayerSettings::GetString(kWriteKeySetting);
}
