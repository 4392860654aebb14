/*
 * Gives each property key its default wire text.
 */
#include "game/frame/analytics/MetaDataKeyNames.h"

std::string DefaultWireKey(MetaDataKeyNames key) {
    // Without a default label, compilers can warn when a new key has no case; such a key would
    // fall through to the empty string.
    switch (key) {
        case MetaDataKeyNames::GameName:
            return "gameName";
        case MetaDataKeyNames::Version:
            return "version";
        case MetaDataKeyNames::Timestamp:
            return "timestamp";
        case MetaDataKeyNames::FromBackground:
            return "fromBackground";
        case MetaDataKeyNames::TimestampOverride:
            return "timestampOverride";
        case MetaDataKeyNames::PageOrScreen:
            return "pageOrScreenName";
    }
    return {};
}
