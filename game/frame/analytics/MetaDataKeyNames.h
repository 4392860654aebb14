// The property keys of usage events. The wire keys the analytics client starts with come from
// DefaultWireKey; the client's table may replace them.
#pragma once

#include <string>

enum class MetaDataKeyNames {
    GameName,
    Version,
    // Reserved for the time an event is passed to the client.
    Timestamp,
    FromBackground,
    TimestampOverride,
    PageOrScreen,
};

std::string DefaultWireKey(MetaDataKeyNames key);
