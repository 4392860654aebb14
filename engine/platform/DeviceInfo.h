// What the game may learn about the device it runs on: a unique identifier, the model, the
// name, the kind of system and the local time zone. The identifier never reveals the machine's
// own id: it is a hash of /etc/machine-id with the application's identifier, or, where there is
// no usable machine id, a random id kept in the stored settings ("DeviceUniqueIdentifier").
// Tests may put a fixed identity in place of the device's.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DeviceInfo {
public:
    static constexpr const char* kMachineIdFile = "/etc/machine-id";
    static constexpr const char* kStoredIdentifierKey = "DeviceUniqueIdentifier";

    struct Identity {
        std::string uniqueIdentifier;
        std::string model;
        std::string name;
    };

    static std::string GetDeviceUniqueIdentifier();
    // The system and the machine type ("Linux x86_64").
    static std::string GetDeviceModel();
    // The host name.
    static std::string GetDeviceName();
    // The kind of system in lower case ("linux").
    static std::string GetDeviceType();
    // The standard (not daylight-saving) name of the local time zone in English
    // ("Central European Standard Time", "Coordinated Universal Time").
    static std::string GetTimeZoneStandardName();

    // Replaces the device's identity (nothing: the device's own again).
    static void SetIdentityOverride(std::optional<Identity> identity);

    // The identifier as GetDeviceUniqueIdentifier makes it from a machine-id file.
    static std::string UniqueIdentifierFrom(const std::filesystem::path& machineIdFile);
    // 64 lower-case hex digits for a machine id of 32 hex digits; empty for anything else.
    static std::string HashMachineId(std::string_view machineId);
    // SHA-256 of the bytes, as 64 lower-case hex digits.
    static std::string Sha256Hex(std::string_view bytes);
};

}  // namespace engine
