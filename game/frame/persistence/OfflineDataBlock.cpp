/*
 * Packs a list of named byte arrays into one block and unpacks it again. Integers are built and
 * taken apart with shifts, so the bytes do not depend on the machine's byte order. Reading passes
 * one offset by reference through the helpers, which check for enough remaining bytes before using
 * them. Parsed entries are collected in a local list and moved into place only after the last one
 * succeeds.
 */
#include "game/frame/persistence/OfflineDataBlock.h"

#include <cstring>

namespace OstervaineCommon {
namespace {

void AppendInt32(std::vector<uint8_t>& out, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<uint8_t>(bits >> shift));
}

// Writes seven bits per byte, lowest first, with the top bit set while more follow. For 300 the
// first byte is 0x2C | 0x80 = 0xAC, the cast dropping higher bits; 300 >> 7 leaves 2, giving AC
// 02.
void AppendLength(std::vector<uint8_t>& out, uint32_t value) {
    while (value >= 0x80) {
        out.push_back(static_cast<uint8_t>(value | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<uint8_t>(value));
}

// Must take the same steps as AppendLength: 127 needs one byte, 128 needs two. The result only
// sizes the reserve in GetSerialised.
size_t LengthSize(uint32_t value) {
    size_t size = 1;
    while (value >= 0x80) {
        value >>= 7;
        ++size;
    }
    return size;
}

int32_t ReadInt32(const std::vector<uint8_t>& data, size_t& offset) {
    // The offset must not exceed the size, or this unsigned subtraction would wrap to a huge
    // number.
    if (data.size() - offset < 4) throw OfflineDataBlock::FormatError("the block ends inside an entry");
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(data[offset + static_cast<size_t>(i)]) << (8 * i);
    offset += 4;
    return static_cast<int32_t>(bits);
}

// At most five bytes; the value is a signed 32-bit length, so a negative one is an error.
int32_t ReadLength(const std::vector<uint8_t>& data, size_t& offset) {
    uint32_t value = 0;
    for (int i = 0; i < 5; ++i) {
        if (offset >= data.size()) throw OfflineDataBlock::FormatError("the block ends inside an entry");
        uint8_t byte = data[offset++];
        // Each byte adds its low seven bits at the next position: AC 02 gives 44 + (2 << 7) = 300.
        value |= static_cast<uint32_t>(byte & 0x7F) << (7 * i);
        if (!(byte & 0x80)) {
            // A fifth byte can reach bit 31: FF FF FF FF 0F would be -1.
            if (static_cast<int32_t>(value) < 0) throw OfflineDataBlock::FormatError("negative string length");
            return static_cast<int32_t>(value);
        }
    }
    throw OfflineDataBlock::FormatError("string length longer than five bytes");
}

std::vector<uint8_t> ReadBytes(const std::vector<uint8_t>& data, size_t& offset, int32_t count) {
    // The sign is checked before the cast to size_t, which would turn a negative count into a huge
    // one. Comparing with the remaining bytes before copying means a large count in a short block
    // allocates nothing.
    if (count < 0) throw OfflineDataBlock::FormatError("negative data length");
    if (data.size() - offset < static_cast<size_t>(count))
        throw OfflineDataBlock::FormatError("the block ends inside an entry");
    std::vector<uint8_t> bytes(data.begin() + static_cast<std::ptrdiff_t>(offset),
                               data.begin() + static_cast<std::ptrdiff_t>(offset + static_cast<size_t>(count)));
    offset += static_cast<size_t>(count);
    return bytes;
}

}  // namespace

void OfflineDataBlock::AppendString(std::vector<uint8_t>& out, std::string_view text) {
    // The length counts bytes, not characters.
    AppendLength(out, static_cast<uint32_t>(text.size()));
    out.insert(out.end(), text.begin(), text.end());
}

std::string OfflineDataBlock::ReadString(const std::vector<uint8_t>& data, size_t& offset) {
    int32_t length = ReadLength(data, offset);
    std::vector<uint8_t> bytes = ReadBytes(data, offset, length);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<uint8_t> OfflineDataBlock::GetSerialised() const {
    // Adds up the unpadded size so the entries are written without reallocating. One entry "ab"
    // with 3 data bytes takes 4 + 1 + 2 + 4 + 3 = 14.
    size_t size = 4;
    for (const DataEntry& entry : m_dataEntry)
        size += LengthSize(static_cast<uint32_t>(entry.m_name.size())) + entry.m_name.size() + 4 + entry.m_data.size();
    std::vector<uint8_t> out;
    out.reserve(size);
    AppendInt32(out, static_cast<int32_t>(m_dataEntry.size()));
    for (const DataEntry& entry : m_dataEntry) {
        AppendString(out, entry.m_name);
        AppendInt32(out, static_cast<int32_t>(entry.m_data.size()));
        out.insert(out.end(), entry.m_data.begin(), entry.m_data.end());
    }
    // The pad size is a minimum, not a limit: longer output is left whole. Zero or less means no
    // fill, tested first because a negative value would become huge in the cast.
    if (m_padSize > 0 && out.size() < static_cast<size_t>(m_padSize)) out.resize(static_cast<size_t>(m_padSize), 0);
    return out;
}

void OfflineDataBlock::DeserialiseFrom(const std::vector<uint8_t>& data) {
    size_t offset = 0;
    int32_t count = ReadInt32(data, offset);
    if (count < 0) throw FormatError("negative entry count");
    std::vector<DataEntry> entries;
    // The list grows entry by entry, so a count larger than the data ends in a FormatError at the
    // first entry that is cut short.
    for (int32_t i = 0; i < count; ++i) {
        DataEntry entry;
        entry.m_name = ReadString(data, offset);
        // ReadInt32 finishes before the body of ReadBytes starts, and both move the same offset,
        // so the data is read from just after its length.
        entry.m_data = ReadBytes(data, offset, ReadInt32(data, offset));
        entries.push_back(std::move(entry));
    }
    // The pad size is not part of the bytes and stays as constructed.
    m_dataEntry = std::move(entries);
}

// Returns a copy. An entry without data gives an empty vector, which differs from nullopt for a
// missing name.
std::optional<std::vector<uint8_t>> OfflineDataBlock::GetFile(const std::string& filename) const {
    for (const DataEntry& entry : m_dataEntry)
        if (entry.m_name == filename) return entry.m_data;
    return std::nullopt;
}

// Replacing in place keeps the entry's position, and with it the order of the serialised bytes.
void OfflineDataBlock::SetFile(const std::string& filename, std::vector<uint8_t> data) {
    for (DataEntry& entry : m_dataEntry) {
        if (entry.m_name == filename) {
            entry.m_data = std::move(data);
            return;
        }
    }
    m_dataEntry.push_back({filename, std::move(data)});
}

}  // namespace OstervaineCommon
