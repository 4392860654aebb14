// The analytics client's configuration, a design-data asset: how many queued events trigger a
// send and how many seconds may pass between sends. The write key is a secret and is kept out
// of content: it is the stored setting "writeKey" (empty unless set on the device).
#pragma once

#include <cstdint>
#include <string>

#include "engine/content/Asset.h"

class AnalyticsEventClientConfig : public engine::Asset {
public:
    static constexpr const char* kWriteKeySetting = "writeKey";

    void VisitFields(engine::FieldVisitor& v) override;

    std::string GetWriteKey() const;
    int32_t GetFlushAt() const { return flushAt; }
    int32_t GetFlushInterval() const { return flushInterval; }

private:
    int32_t flushAt = 1;
    int32_t flushInterval = 10;
};
