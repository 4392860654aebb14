/*
 * Reads and writes whole files through POSIX calls and turns UTF-8, UTF-16 or UTF-32 text into
 * valid UTF-8. A write fills and flushes a temporary file, keeps the current file as a backup if
 * asked, renames the temporary file over the target and then syncs the folder. A read collects
 * bytes up to the end of the file, and for text a leading byte-order mark picks the decoder. The
 * one piece of shared state is the atomic counter behind temporary names.
 */
#include "engine/platform/FileIO.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <system_error>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Takes the error number by value, so building the message in here cannot change it and
// ReadAllBytes can pass EISDIR, which no call has set.
[[noreturn]] void ThrowErrno(const std::string& action, const fs::path& path, int error) {
    throw FileIOError(action + " " + path.string() + ": " + std::strerror(error), path);
}

[[noreturn]] void ThrowError(const std::string& action, const fs::path& path, const std::error_code& ec) {
    throw FileIOError(action + " " + path.string() + ": " + ec.message(), path);
}

// Closes on every road out, so a throw mid-write never leaks the descriptor.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor() {
        // A failed open leaves -1 here and Close leaves -1 behind, so neither case closes a
        // descriptor that is not ours.
        if (m_fd >= 0) ::close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    // Close reports write-back errors that some file systems defer to it.
    int Close() {
        int fd = m_fd;
        // Given up before the call, so the destructor does not close the number again even when
        // this close fails; by then another thread may have been handed the same number.
        m_fd = -1;
        return ::close(fd);
    }

private:
    int m_fd;
};

void WriteAndSync(const fs::path& path, std::string_view bytes) {
    FileDescriptor fd(::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (fd.Get() < 0) ThrowErrno("cannot create", path, errno);
    const char* data = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // A write may take fewer bytes than asked: with 10 left and 4 written, data moves on by 4
        // and left becomes 6. An interrupted call wrote nothing and is repeated unchanged.
        ssize_t written = ::write(fd.Get(), data, left);
        if (written < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot write", path, errno);
        }
        data += written;
        left -= static_cast<size_t>(written);
    }
    // The bytes must be on the disk before the caller renames the file, or a power cut could leave
    // the new name on an empty or short file. The close is explicit because the destructor would
    // drop its error.
    if (::fsync(fd.Get()) != 0) ThrowErrno("cannot flush", path, errno);
    if (fd.Close() != 0) ThrowErrno("cannot close", path, errno);
}

// Makes the renames in a folder survive a power cut; failing to is not worth failing a save.
void SyncFolder(const fs::path& folder) {
    // The parent path of a bare file name is empty and stands for the current folder.
    FileDescriptor fd(::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.Get() >= 0) ::fsync(fd.Get());
}

void RenameOrThrow(const fs::path& from, const fs::path& to) {
    // Both names end up in the message: a failed rename of a to b reads "cannot rename to b: a: "
    // and the reason, while the exception's own path is the source.
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno("cannot rename to " + to.string() + ":", from, errno);
}

// The current file under the backup name, without a moment in which the target is missing: a
// hard link (or, where links are not supported, a copy) goes in aside and is renamed over the
// backup.
void KeepBackup(const fs::path& target, const fs::path& backup) {
    const fs::path aside = FileIO::TemporaryPathFor(backup);
    try {
        // The link is a second name for the same file content. When the target is later replaced
        // by a rename, only its name moves to the new file and the backup still holds the old
        // bytes. A link cannot be made over an existing name, hence the unique one. Any link
        // failure leads to the copy, so a target that has vanished is reported by the copy's
        // error.
        if (::link(target.c_str(), aside.c_str()) != 0) {
            std::error_code ec;
            fs::copy_file(target, aside, fs::copy_options::overwrite_existing, ec);
            if (ec) ThrowError("cannot keep a backup of", target, ec);
        }
        RenameOrThrow(aside, backup);
    } catch (...) {
        ::unlink(aside.c_str());
        throw;
    }
    // A rename onto a link of the same file (another game kept the same backup a moment ago) is
    // a success that leaves the link in place.
    ::unlink(aside.c_str());
}

void AppendUtf8(std::string& out, uint32_t codePoint) {
    // Surrogates and values past the Unicode range have no UTF-8 form. As an example of the
    // branches below, U+00E9 takes two bytes: 0xC0 | 3 gives C3 and 0x80 | 0x29 gives A9.
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) codePoint = 0xFFFD;
    if (codePoint < 0x80) {
        out += static_cast<char>(codePoint);
    } else if (codePoint < 0x800) {
        out += static_cast<char>(0xC0 | (codePoint >> 6));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else if (codePoint < 0x10000) {
        out += static_cast<char>(0xE0 | (codePoint >> 12));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (codePoint >> 18));
        out += static_cast<char>(0x80 | ((codePoint >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((codePoint >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (codePoint & 0x3F));
    }
}

std::string DecodeUtf16(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    // Needs i + 1 to be in range, which the conditions at both uses ensure. The cast to uint8_t
    // comes first because a negative char would spread its sign bits over the other byte.
    auto unit = [&](size_t i) -> uint32_t {
        auto b0 = static_cast<uint8_t>(bytes[i]), b1 = static_cast<uint8_t>(bytes[i + 1]);
        return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
    };
    size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        uint32_t u = unit(i);
        // A pair is joined only when its second unit is complete. D83D DE00 gives 0x10000 + (0x3D
        // << 10) + 0x200 = 0x1F600. If the second unit is not a low surrogate, only the first is
        // used up and the second is decoded in the next round.
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            uint32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                // Together with the loop's own step this passes the four bytes of the pair.
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u);  // a lone surrogate becomes U+FFFD there
    }
    // An odd last byte cannot form a unit and becomes one U+FFFD.
    if (i < bytes.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

std::string DecodeUtf32(std::string_view bytes, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size());
    size_t i = 0;
    for (; i + 3 < bytes.size(); i += 4) {
        // Unsigned 32-bit elements, so that shifting a byte of 0x80 or more by 24 does not
        // overflow an int.
        uint32_t b[4];
        for (int k = 0; k < 4; ++k) b[k] = static_cast<uint8_t>(bytes[i + static_cast<size_t>(k)]);
        AppendUtf8(out, bigEndian ? (b[0] << 24 | b[1] << 16 | b[2] << 8 | b[3])
                                  : (b[3] << 24 | b[2] << 16 | b[1] << 8 | b[0]));
    }
    // One to three left-over bytes together become a single U+FFFD.
    if (i < bytes.size()) AppendUtf8(out, 0xFFFD);
    return out;
}

// Length of the well-formed UTF-8 sequence at i, or 0 with `valid` set to the length of its
// longest well-formed prefix (at least 1), the part one U+FFFD replaces.
size_t SequenceAt(std::string_view s, size_t i, size_t& valid) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(s[k]); };
    uint8_t lead = byte(i);
    size_t length;
    // Bounds for the second byte only; later bytes may be 80 to BF. They shut out what the lead
    // byte alone cannot: E0 below A0 and F0 below 90 would be overlong forms, ED above 9F a
    // surrogate, and F4 above 8F a value past U+10FFFF.
    uint8_t low = 0x80, high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead == 0xE0)
        length = 3, low = 0xA0;
    else if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF)
        length = 3;
    else if (lead == 0xED)
        length = 3, high = 0x9F;
    else if (lead == 0xF0)
        length = 4, low = 0x90;
    else if (lead >= 0xF1 && lead <= 0xF3)
        length = 4;
    else if (lead == 0xF4)
        length = 4, high = 0x8F;
    else {
        valid = 1;
        return 0;
    }
    // k counts the bytes accepted so far. E2 82 at the end of the text stops with k = 2 and is
    // replaced as one piece. ED A0 80 stops at k = 1, and A0 and 80 then fail as lead bytes,
    // giving three replacements.
    size_t k = 1;
    for (; k < length; ++k) {
        if (i + k >= s.size()) break;
        uint8_t c = byte(i + k);
        uint8_t lo = k == 1 ? low : 0x80, hi = k == 1 ? high : 0xBF;
        if (c < lo || c > hi) break;
    }
    if (k == length) return length;
    valid = k;
    return 0;
}

// Sets firstOther only when it returns false. The first loop tests the top bits of eight bytes at
// once and stops at a block holding a non-ASCII byte; the second finds which one. With the first
// such byte at 10, the block at 8 stops the first loop and the second returns 10.
bool AllAscii(std::string_view s, size_t& firstOther) {
    size_t i = 0;
    for (; i + 8 <= s.size(); i += 8) {
        uint64_t word;
        std::memcpy(&word, s.data() + i, 8);
        if (word & 0x8080808080808080ULL) break;
    }
    for (; i < s.size(); ++i) {
        if (static_cast<uint8_t>(s[i]) >= 0x80) {
            firstOther = i;
            return false;
        }
    }
    return true;
}

}  // namespace

bool FileIO::Exists(const fs::path& path) {
    std::error_code ec;
    fs::file_status status = fs::status(path, ec);
    if (ec) {
        // A missing file, or a path that runs through something that is not a folder, is an
        // answer. Other errors throw, so that a file that could not be looked at is not taken for
        // an absent one.
        if (ec == std::errc::no_such_file_or_directory || ec == std::errc::not_a_directory) return false;
        ThrowError("cannot look for", path, ec);
    }
    return fs::is_regular_file(status);
}

std::vector<uint8_t> FileIO::ReadAllBytes(const fs::path& path) {
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.Get() < 0) ThrowErrno("cannot open", path, errno);
    struct stat info {};
    if (::fstat(fd.Get(), &info) != 0) ThrowErrno("cannot read", path, errno);
    // Opening a folder for reading succeeds, so it has to be refused here.
    if (S_ISDIR(info.st_mode)) ThrowErrno("cannot read", path, EISDIR);
    std::vector<uint8_t> bytes;
    // The reported size only saves reallocations. Reading goes on until read returns 0, so a file
    // that grows meanwhile or reports size 0 is still read to its end.
    bytes.reserve(info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0);
    uint8_t buffer[65536];
    while (true) {
        ssize_t got = ::read(fd.Get(), buffer, sizeof buffer);
        if (got < 0) {
            if (errno == EINTR) continue;
            ThrowErrno("cannot read", path, errno);
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return bytes;
}

std::string FileIO::ReadAllText(const fs::path& path) {
    std::vector<uint8_t> bytes = ReadAllBytes(path);
    return DecodeText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

void FileIO::WriteAllBytes(const fs::path& path, std::string_view bytes, const fs::path& backupPath) {
    fs::path folder = path.parent_path();
    if (!folder.empty()) {
        std::error_code ec;
        fs::create_directories(folder, ec);
        if (ec) ThrowError("cannot create the folder of", path, ec);
    }
    const fs::path aside = TemporaryPathFor(path);
    try {
        WriteAndSync(aside, bytes);
        // The backup comes after the new bytes are complete and before the target changes. If it
        // fails, the target still holds the old file; if the process dies before the next line,
        // both names hold the old content.
        if (!backupPath.empty() && Exists(path)) KeepBackup(path, backupPath);
        RenameOrThrow(aside, path);
    } catch (...) {
        ::unlink(aside.c_str());
        throw;
    }
    SyncFolder(folder);
}

void FileIO::WriteAllBytes(const fs::path& path, const std::vector<uint8_t>& bytes, const fs::path& backupPath) {
    WriteAllBytes(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), backupPath);
}

void FileIO::WriteAllText(const fs::path& path, std::string_view text, const fs::path& backupPath) {
    WriteAllBytes(path, text, backupPath);
}

fs::path FileIO::TemporaryPathFor(const fs::path& path) {
    static std::atomic<unsigned long> counter{0};
    fs::path aside = path;
    // The first call in process 41 for "save.dat" gives "save.dat.41-0.tmp". The name stays in the
    // same folder because a rename cannot cross file systems.
    aside += "." + std::to_string(::getpid()) + "-" + std::to_string(counter.fetch_add(1)) + ".tmp";
    return aside;
}

void FileIO::Rename(const fs::path& from, const fs::path& to) {
    RenameOrThrow(from, to);
    SyncFolder(to.parent_path());
}

std::string FileIO::DecodeText(std::string_view bytes) {
    // substr stops at the end of the input, so texts shorter than a mark simply do not match.
    auto starts = [&](std::string_view bom) { return bytes.substr(0, bom.size()) == bom; };
    using namespace std::string_view_literals;
    if (starts("\xEF\xBB\xBF"sv)) return ToValidUtf8(bytes.substr(3));
    // Tested before UTF-16 because FF FE also begins the UTF-32 little-endian mark; the other way
    // round, such text would decode as UTF-16 full of zero characters. The sv suffix keeps the
    // zero bytes at which a plain C string would end.
    if (starts("\xFF\xFE\x00\x00"sv)) return DecodeUtf32(bytes.substr(4), false);
    if (starts("\x00\x00\xFE\xFF"sv)) return DecodeUtf32(bytes.substr(4), true);
    if (starts("\xFF\xFE"sv)) return DecodeUtf16(bytes.substr(2), false);
    if (starts("\xFE\xFF"sv)) return DecodeUtf16(bytes.substr(2), true);
    return ToValidUtf8(bytes);
}

bool FileIO::IsValidUtf8(std::string_view bytes) {
    size_t i = 0;
    // On false, i is at the first non-ASCII byte and the loop starts from there.
    if (AllAscii(bytes, i)) return true;
    while (i < bytes.size()) {
        if (static_cast<uint8_t>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        size_t valid = 0;
        size_t length = SequenceAt(bytes, i, valid);
        if (length == 0) return false;
        i += length;
    }
    return true;
}

std::string FileIO::ToValidUtf8(std::string_view bytes) {
    size_t i = 0;
    // Valid text is returned as a plain copy. Otherwise i marks the end of the ASCII start, which
    // is copied as it is, and repair begins there.
    if (AllAscii(bytes, i) || IsValidUtf8(bytes.substr(i))) return std::string(bytes);
    std::string out(bytes.substr(0, i));
    out.reserve(bytes.size() + 16);
    while (i < bytes.size()) {
        if (static_cast<uint8_t>(bytes[i]) < 0x80) {
            out += bytes[i++];
            continue;
        }
        size_t valid = 0;
        size_t length = SequenceAt(bytes, i, valid);
        if (length > 0) {
            out.append(bytes.substr(i, length));
            i += length;
        } else {
            out += "\xEF\xBF\xBD";
            // valid is at least 1, so the loop always moves forward.
            i += valid;
        }
    }
    return out;
}

}  // namespace engine
