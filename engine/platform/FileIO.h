// Whole-file reads and writes on the local disk. Writes never leave a half-written file behind:
// the bytes go to "<name>.tmp" beside the target, are flushed to the disk, and the temporary
// file is renamed over the target, so a crash or a full disk leaves either the old file or the
// new one. On request the previous file is kept under a backup name first. Every failure throws
// FileIOError; nothing here logs.
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileIOError : public std::runtime_error {
public:
    FileIOError(const std::string& what, std::filesystem::path path)
        : std::runtime_error(what), m_path(std::move(path)) {}
    const std::filesystem::path& GetPath() const { return m_path; }

private:
    std::filesystem::path m_path;
};

class FileIO {
public:
    // Whether a regular file is there. Throws when the test itself fails (no permission to look).
    static bool Exists(const std::filesystem::path& path);

    // Throws for a missing file as for any other failure.
    static std::vector<uint8_t> ReadAllBytes(const std::filesystem::path& path);
    // The file as UTF-8 text: a leading byte-order mark is dropped (UTF-16 and UTF-32 texts with
    // one are converted), and byte sequences that are not UTF-8 become U+FFFD.
    static std::string ReadAllText(const std::filesystem::path& path);

    // Replaces the file atomically, creating missing folders. With a backup path, the file that
    // was there (if any) is kept under that name, itself replaced atomically, before the new one
    // takes its place. Text is written as UTF-8 without a byte-order mark.
    static void WriteAllBytes(const std::filesystem::path& path, std::string_view bytes,
                              const std::filesystem::path& backupPath = {});
    static void WriteAllBytes(const std::filesystem::path& path, const std::vector<uint8_t>& bytes,
                              const std::filesystem::path& backupPath = {});
    static void WriteAllText(const std::filesystem::path& path, std::string_view text,
                             const std::filesystem::path& backupPath = {});

    // A name beside `path` for writing before a rename onto it: unique to this process and call,
    // so two games (or two threads) replacing the same file never write into each other's.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);

    // Renames a file, replacing what the target name held.
    static void Rename(const std::filesystem::path& from, const std::filesystem::path& to);

    // Text decoding as ReadAllText does it, for bytes that did not come from a file.
    static std::string DecodeText(std::string_view bytes);
    // The same text with every sequence that is not UTF-8 replaced by U+FFFD (no BOM handling).
    static std::string ToValidUtf8(std::string_view bytes);
    static bool IsValidUtf8(std::string_view bytes);
};

}  // namespace engine
