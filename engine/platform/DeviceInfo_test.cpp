/*
 * Tests the hash, the choice between machine id and stored id, and the identity override. The hash
 * is compared with published digests, and machine ids are passed as text or through files in a
 * temporary folder, so the identifier tests do not depend on the real machine's id. The fixture
 * points the application's data path at that folder, because the random id is kept in the player
 * settings.
 */
#include "engine/platform/DeviceInfo.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <fstream>

#include "engine/platform/Application.h"
#include "engine/platform/PlayerSettings.h"

namespace {

namespace fs = std::filesystem;
using engine::DeviceInfo;

bool IsLowerHex(const std::string& text) { return text.find_first_not_of("0123456789abcdef") == std::string::npos; }

TEST(DeviceInfo, Sha256MatchesTheStandardTestVectors) {
    EXPECT_EQ(DeviceInfo::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(DeviceInfo::Sha256Hex("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // These 56 bytes leave no room for the length after the 0x80 byte, so the padding spills into
    // a second block.
    EXPECT_EQ(DeviceInfo::Sha256Hex("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1")
        << "two blocks";
    // A million bytes fill exactly 15625 blocks of 64, so Finish starts with an empty block and
    // pads a whole one.
    EXPECT_EQ(DeviceInfo::Sha256Hex(std::string(1000000, 'a')),
              "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
}

TEST(DeviceInfo, AMachineIdIsHashedAndAnythingElseIsRefused) {
    const std::string machineId = "0123456789abcdef0123456789abcdef";
    // The newline is what a machine-id file ends with; the check without it below must give the
    // same hash.
    const std::string hashed = DeviceInfo::HashMachineId(machineId + "\n");
    EXPECT_EQ(hashed.size(), 64u);
    EXPECT_TRUE(IsLowerHex(hashed));
    EXPECT_EQ(hashed.find(machineId.substr(0, 8)), std::string::npos) << "the machine's own id does not show";
    EXPECT_EQ(DeviceInfo::HashMachineId(machineId), hashed) << "the same every time";
    EXPECT_NE(DeviceInfo::HashMachineId("1123456789abcdef0123456789abcdef"), hashed);

    // The refused values are, in order: empty, a word instead of an id, 16 digits, all zeros, 32
    // characters ending in a non-hex "g", and 34 digits.
    for (const char* bad : {"", "uninitialized\n", "0123456789abcdef", "00000000000000000000000000000000",
                            "0123456789abcdef0123456789abcdeg", "0123456789abcdef0123456789abcdef00"})
        EXPECT_EQ(DeviceInfo::HashMachineId(bad), "") << bad;
}

// Gives each test an empty settings folder and puts the previous data path back afterwards.
class DeviceInfoStoredId : public ::testing::Test {
protected:
    void SetUp() override {
        previous = engine::Application::GetPersistentDataPath();
        dir = fs::temp_directory_path() / ("veltranix-device-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        engine::Application::SetPersistentDataPath(dir);
        // Settings still in memory from the previous folder must go, or an id stored there could
        // be found instead of a new one being made.
        engine::PlayerSettings::Unload();
    }
    void TearDown() override {
        // Unloaded before the path is put back, so this test's settings are not carried over to
        // the restored folder.
        engine::PlayerSettings::Unload();
        engine::Application::SetPersistentDataPath(previous);
        fs::remove_all(dir);
    }
    fs::path previous;
    fs::path dir;
};

TEST_F(DeviceInfoStoredId, WithoutAUsableMachineIdARandomIdIsMadeOnceAndKept) {
    const fs::path machineIdFile = dir / "machine-id";
    // The file does not exist yet, so this call takes the random route and stores its result.
    const std::string first = DeviceInfo::UniqueIdentifierFrom(machineIdFile);
    EXPECT_EQ(first.size(), 32u);
    EXPECT_TRUE(IsLowerHex(first));
    EXPECT_EQ(engine::PlayerSettings::GetString(DeviceInfo::kStoredIdentifierKey), first);

    // Dropping the settings from memory forces the next call to read the id back from disk.
    engine::PlayerSettings::Unload();
    EXPECT_EQ(DeviceInfo::UniqueIdentifierFrom(machineIdFile), first) << "kept in the saved settings";

    // The temporary stream closes at the end of the statement, so the text is on file before the
    // next call reads it.
    std::ofstream(machineIdFile) << "uninitialized\n";
    EXPECT_EQ(DeviceInfo::UniqueIdentifierFrom(machineIdFile), first);

    // The stored id still exists at this point; a valid machine id takes precedence over it.
    std::ofstream(machineIdFile, std::ios::trunc) << "0123456789abcdef0123456789abcdef\n";
    EXPECT_EQ(DeviceInfo::UniqueIdentifierFrom(machineIdFile),
              DeviceInfo::HashMachineId("0123456789abcdef0123456789abcdef"))
        << "a machine id wins once there is one";
}

TEST(DeviceInfo, TheDeviceDescribesItselfAndAnOverrideTakesItsPlace) {
    EXPECT_FALSE(DeviceInfo::GetDeviceModel().empty());
    EXPECT_FALSE(DeviceInfo::GetDeviceType().empty());
    EXPECT_FALSE(DeviceInfo::GetTimeZoneStandardName().empty());

    DeviceInfo::SetIdentityOverride(DeviceInfo::Identity{"fixed-id", "Test Model", "test-host"});
    EXPECT_EQ(DeviceInfo::GetDeviceUniqueIdentifier(), "fixed-id");
    EXPECT_EQ(DeviceInfo::GetDeviceModel(), "Test Model");
    EXPECT_EQ(DeviceInfo::GetDeviceName(), "test-host");
    DeviceInfo::SetIdentityOverride(std::nullopt);
    // With the override gone the model comes from the system again.
    EXPECT_NE(DeviceInfo::GetDeviceModel(), "Test Model");
}

}  // namespace
