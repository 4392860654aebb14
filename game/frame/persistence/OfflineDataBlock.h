// All files of an in-memory storage back-end in one byte block, in a fixed little-endian format:
// an int32 entry count, then per entry its name (UTF-8 with a 7-bit variable-length byte count)
// and an int32 data length with the data; zero fill up to the pad size unless the entries
// already reach it.
#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace OstervaineCommon {

class OfflineDataBlock {
public:
    struct DataEntry {
        std::string m_name;
        std::vector<uint8_t> m_data;
    };

    // A block that cannot be read; the entries stay as they were.
    class FormatError : public std::runtime_error {
    public:
        using std::runtime_error::runtime_error;
    };

    explicit OfflineDataBlock(int32_t padSize) : m_padSize(padSize) {}

    std::vector<uint8_t> GetSerialised() const;
    // Replaces the entries with those of the bytes; bytes after the last entry are ignored.
    void DeserialiseFrom(const std::vector<uint8_t>& data);

    // The data of the first entry of exactly that name.
    std::optional<std::vector<uint8_t>> GetFile(const std::string& filename) const;
    // Replaces the first entry of that name, or appends a new entry.
    void SetFile(const std::string& filename, std::vector<uint8_t> data);

    const std::vector<DataEntry>& GetEntries() const { return m_dataEntry; }
    int32_t GetPadSize() const { return m_padSize; }

    // The block's string form, also used for whole texts stored in it.
    static void AppendString(std::vector<uint8_t>& out, std::string_view text);
    // Reads one string at `offset`, moving it past the string.
    static std::string ReadString(const std::vector<uint8_t>& data, size_t& offset);

private:
    std::vector<DataEntry> m_dataEntry;
    int32_t m_padSize;
};

}  // namespace OstervaineCommon
