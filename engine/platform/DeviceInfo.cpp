/*
 * Answers questions about the device from an identity override when one is set, and otherwise from
 * the operating system and ICU. The unique identifier takes one of two routes: a usable machine id
 * is hashed with the application's identifier, and anything else leads to a random id held in the
 * player settings. The SHA-256 needed for the first route is implemented here. Type and time zone
 * are not part of the override, so they describe the real system even while one is set.
 */
#include "engine/platform/DeviceInfo.h"

#include <sys/utsname.h>
#include <unicode/locid.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <memory>
#include <random>

#include "engine/platform/Application.h"
#include "engine/platform/FileIO.h"
#include "engine/platform/PlayerSettings.h"

namespace engine {
namespace {

// Holds the identity that replaces the device's own; empty means no replacement.
std::optional<DeviceInfo::Identity>& Override() {
    static std::optional<DeviceInfo::Identity> identity;
    return identity;
}

// Writes the high half of each byte first, so 0x1f becomes "1f" and the text is twice as long as
// the input.
std::string Hex(const uint8_t* bytes, size_t count) {
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string out;
    out.reserve(count * 2);
    for (size_t i = 0; i < count; ++i) {
        out.push_back(kDigits[bytes[i] >> 4]);
        out.push_back(kDigits[bytes[i] & 0xF]);
    }
    return out;
}

// FIPS 180-4.
class Sha256 {
public:
    // Collects bytes into the 64-byte block and compresses it whenever it fills, so the message
    // may come in pieces of any size. Between calls m_blockSize stays below 64, which leaves
    // Finish room for its first padding byte.
    void Update(std::string_view data) {
        for (char c : data) {
            m_block[m_blockSize++] = static_cast<uint8_t>(c);
            if (m_blockSize == 64) Compress();
        }
        m_length += data.size();
    }

    // Pads the message, appends its length and returns the digest. The state is not reset
    // afterwards, so one object serves one message.
    std::array<uint8_t, 32> Finish() {
        // Taken before padding, because the standard counts the bits of the message alone.
        const uint64_t bits = m_length * 8;
        m_block[m_blockSize++] = 0x80;
        // The last 8 bytes of the final block belong to the length. A 55-byte message plus 0x80
        // fills 56 and still fits; a 56-byte one reaches 57, so this block is zero-filled and
        // compressed and the length goes into another.
        if (m_blockSize > 56) {
            while (m_blockSize < 64) m_block[m_blockSize++] = 0;
            Compress();
        }
        while (m_blockSize < 56) m_block[m_blockSize++] = 0;
        // Most significant byte first. For "abc" the length is 24 bits, so seven zero bytes are
        // followed by 0x18.
        for (int i = 7; i >= 0; --i) m_block[m_blockSize++] = static_cast<uint8_t>(bits >> (i * 8));
        Compress();
        std::array<uint8_t, 32> digest{};
        for (int i = 0; i < 8; ++i)
            for (int b = 0; b < 4; ++b) digest[i * 4 + b] = static_cast<uint8_t>(m_state[i] >> (24 - 8 * b));
        return digest;
    }

private:
    // n must be from 1 to 31, since shifting a 32-bit value by 32 is undefined. The calls here use
    // 2 to 25.
    static uint32_t Rotr(uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

    // Mixes one full block into m_state and empties the block. The additions rely on uint32_t
    // wrapping modulo 2^32.
    void Compress() {
        static constexpr uint32_t k[64] = {
            0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
            0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
            0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
            0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
            0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
            0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
            0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
            0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
        uint32_t w[64];
        // The bytes are joined by shifts, most significant first, so the result does not depend on
        // the processor's byte order.
        for (int i = 0; i < 16; ++i)
            w[i] = (uint32_t{m_block[i * 4]} << 24) | (uint32_t{m_block[i * 4 + 1]} << 16) |
                   (uint32_t{m_block[i * 4 + 2]} << 8) | uint32_t{m_block[i * 4 + 3]};
        // Stretches the 16 message words to 64, each made from words 16, 15, 7 and 2 places back.
        for (int i = 16; i < 64; ++i) {
            const uint32_t s0 = Rotr(w[i - 15], 7) ^ Rotr(w[i - 15], 18) ^ (w[i - 15] >> 3);
            const uint32_t s1 = Rotr(w[i - 2], 17) ^ Rotr(w[i - 2], 19) ^ (w[i - 2] >> 10);
            w[i] = w[i - 16] + s0 + w[i - 7] + s1;
        }
        uint32_t a = m_state[0], b = m_state[1], c = m_state[2], d = m_state[3];
        uint32_t e = m_state[4], f = m_state[5], g = m_state[6], h = m_state[7];
        for (int i = 0; i < 64; ++i) {
            const uint32_t t1 = h + (Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25)) + ((e & f) ^ (~e & g)) + k[i] + w[i];
            const uint32_t t2 = (Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22)) + ((a & b) ^ (a & c) ^ (b & c));
            // The order matters: each variable takes its neighbour's old value before that
            // neighbour is overwritten.
            h = g;
            g = f;
            f = e;
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        // The rounds' result is added to the previous state rather than replacing it, which chains
        // each block to those before it.
        m_state[0] += a;
        m_state[1] += b;
        m_state[2] += c;
        m_state[3] += d;
        m_state[4] += e;
        m_state[5] += f;
        m_state[6] += g;
        m_state[7] += h;
        m_blockSize = 0;
    }

    uint32_t m_state[8] = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                           0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    uint8_t m_block[64] = {};
    size_t m_blockSize = 0;
    // Counts message bytes across all blocks, whereas m_blockSize covers just the block being
    // filled.
    uint64_t m_length = 0;
};

// A random id made once and kept in the stored settings.
std::string StoredRandomIdentifier() {
    std::string id = PlayerSettings::GetString(DeviceInfo::kStoredIdentifierKey);
    // A stored value is accepted only as 32 hex digits. A missing or damaged one is replaced by a
    // new id and overwritten below.
    if (id.size() == 32 &&
        std::all_of(id.begin(), id.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); }))
        return id;
    std::random_device device;
    std::array<uint8_t, 16> bytes{};
    // Each draw is cut to its low 8 bits; 16 of them give the 32 digits that the check above
    // expects next time.
    for (auto& b : bytes) b = static_cast<uint8_t>(device());
    id = Hex(bytes.data(), bytes.size());
    PlayerSettings::SetString(DeviceInfo::kStoredIdentifierKey, id);
    // Saved at once, so the id does not depend on a later save to survive the run.
    PlayerSettings::Save();
    return id;
}

struct utsname Uname() {
    struct utsname name {};
    // On failure every field becomes an empty string, which GetDeviceType turns into "unknown".
    if (uname(&name) != 0) name = {};
    return name;
}

}  // namespace

std::string DeviceInfo::Sha256Hex(std::string_view bytes) {
    Sha256 sha;
    sha.Update(bytes);
    const std::array<uint8_t, 32> digest = sha.Finish();
    return Hex(digest.data(), digest.size());
}

// Trailing whitespace is cut first because the file normally ends in a newline, which would make
// 33 characters of a valid id. An empty result tells UniqueIdentifierFrom to fall back to the
// stored id.
std::string DeviceInfo::HashMachineId(std::string_view machineId) {
    while (!machineId.empty() && std::isspace(static_cast<unsigned char>(machineId.back()))) machineId.remove_suffix(1);
    const bool valid = machineId.size() == 32 && std::all_of(machineId.begin(), machineId.end(), [](char c) {
                           return std::isxdigit(static_cast<unsigned char>(c));
                       });
    // An all-zero id is what an image without its own machine id may carry: shared, not unique.
    if (!valid || machineId.find_first_not_of('0') == std::string_view::npos) return {};
    // Keyed with the application's identifier, so no other program can match it to the machine.
    return Sha256Hex(Application::GetIdentifier() + ":" + std::string(machineId));
}

std::string DeviceInfo::UniqueIdentifierFrom(const std::filesystem::path& machineIdFile) {
    std::string machineId;
    try {
        if (FileIO::Exists(machineIdFile)) machineId = FileIO::ReadAllText(machineIdFile);
    } catch (const FileIOError&) {
        // An unreadable file is treated like a missing one: the empty text fails the check in
        // HashMachineId and the random id is used.
        machineId.clear();
    }
    std::string hashed = HashMachineId(machineId);
    // The two kinds differ in length: 64 digits for a hash, 32 for a stored id.
    return hashed.empty() ? StoredRandomIdentifier() : hashed;
}

std::string DeviceInfo::GetDeviceUniqueIdentifier() {
    // With an override neither the machine id file nor the stored settings are touched.
    if (Override()) return Override()->uniqueIdentifier;
    return UniqueIdentifierFrom(kMachineIdFile);
}

std::string DeviceInfo::GetDeviceModel() {
    if (Override()) return Override()->model;
    const struct utsname name = Uname();
    // The system's strings need not be valid UTF-8, so they pass through the conversion before
    // callers see them.
    return FileIO::ToValidUtf8(std::string(name.sysname) + " " + name.machine);
}

std::string DeviceInfo::GetDeviceName() {
    if (Override()) return Override()->name;
    return FileIO::ToValidUtf8(Uname().nodename);
}

std::string DeviceInfo::GetDeviceType() {
    std::string type = Uname().sysname;
    if (type.empty()) return "unknown";
    std::transform(type.begin(), type.end(), type.begin(),
                   [](char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); });
    return type;
}

std::string DeviceInfo::GetTimeZoneStandardName() {
    // createDefault hands over ownership, so the pointer is held here and freed on return.
    std::unique_ptr<icu::TimeZone> zone(icu::TimeZone::createDefault());
    icu::UnicodeString name;
    // The false argument asks for the standard name even while daylight saving is in force, and
    // the fixed English locale keeps the text independent of the user's language.
    if (zone) zone->getDisplayName(false, icu::TimeZone::LONG, icu::Locale::getEnglish(), name);
    std::string out;
    name.toUTF8String(out);
    return out;
}

void DeviceInfo::SetIdentityOverride(std::optional<Identity> identity) { Override() = std::move(identity); }

}  // namespace engine
