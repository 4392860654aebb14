/*
 * Checks and takes apart content paths, lists folders and reads files whole. The path functions
 * work on the text alone, while the readers build on each other: ReadJson adds a report to
 * ReadJsonFile, which parses what ReadText returns. Failures come back as false, an empty string
 * or an empty list.
 */
#include "engine/content/ContentFile.h"

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/content/ContentReport.h"

namespace engine {

namespace fs = std::filesystem;

// Works lexically, so the file need not exist. "a/../b.json" becomes "b.json", while
// "a/../../b.json" becomes "../b.json" and is refused.
std::string ContentFile::Normalise(const std::string& path) {
    if (path.empty()) return {};
    fs::path p(path);
    // The root name is tested apart because a Windows path such as "C:a.json" has one without
    // being absolute.
    if (p.is_absolute() || p.has_root_name() || p.has_root_directory()) return {};
    std::string normal = p.lexically_normal().generic_string();
    if (normal.empty() || normal == "." || normal == ".." || normal.rfind("../", 0) == 0) return {};
    return normal;
}

namespace {

// Straight into the buffer at the file's full size: every content file passes through here.
template <class Buffer>
bool ReadWhole(const fs::path& fullPath, Buffer& out) {
    // Binary mode keeps line endings as they are, so the size from tellg matches the number of
    // bytes read below.
    std::ifstream in(fullPath, std::ios::binary);
    if (!in) return false;
    std::error_code ec;
    const bool regular = fs::is_regular_file(fullPath, ec);
    std::streamoff size = -1;
    if (regular) {
        in.seekg(0, std::ios::end);
        size = in.tellg();
    }
    if (size < 0) {
        // Not a plain file (a pipe): read it as a stream.
        in.clear();
        in.seekg(0, std::ios::beg);
        // Seeking fails on a pipe and sets the fail bit, which would stop the read that follows;
        // hence a clear on both sides of the seek.
        in.clear();
        std::ostringstream buffer;
        buffer << in.rdbuf();
        if (in.bad()) return false;
        const std::string text = buffer.str();
        out.assign(text.begin(), text.end());
        return true;
    }
    Buffer whole(static_cast<size_t>(size), 0);
    in.seekg(0, std::ios::beg);
    // An empty file skips the read and succeeds with an empty buffer. A short read fails before
    // `out` is touched.
    if (size > 0 && !in.read(reinterpret_cast<char*>(whole.data()), size)) return false;
    out = std::move(whole);
    return true;
}

}  // namespace

bool ContentFile::ReadText(const fs::path& fullPath, std::string& out) { return ReadWhole(fullPath, out); }

bool ContentFile::ReadBytes(const fs::path& fullPath, std::vector<uint8_t>& out) { return ReadWhole(fullPath, out); }

bool ContentFile::ReadJson(const fs::path& root, const std::string& path, ContentReport& report, nlohmann::json& out) {
    std::string problem;
    if (ReadJsonFile(root / path, out, problem)) return true;
    report.Error(path, "", "", problem);
    return false;
}

bool ContentFile::ReadJsonFile(const fs::path& fullPath, nlohmann::json& out, std::string& problem) {
    std::string text;
    std::error_code ec;
    // Folders and files that cannot be opened get this same message. The caller's JSON value is
    // unchanged on failure, since parse throws before the assignment.
    if (!fs::is_regular_file(fullPath, ec) || !ReadText(fullPath, text)) {
        problem = "file not found";
        return false;
    }
    try {
        out = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception& e) {
        // Every JSON error (a number too large for a double is out_of_range, not parse_error).
        // Drop the "[json.exception.parse_error.101] " tag; the position and reason stay.
        std::string message = e.what();
        if (size_t tag = message.find("] "); message.rfind("[json.exception.", 0) == 0 && tag != std::string::npos)
            message = message.substr(tag + 2);
        problem = "malformed JSON: " + message;
        return false;
    }
    return true;
}

std::vector<std::string> ContentFile::ListFiles(const fs::path& root, const std::string& folder) {
    std::vector<std::string> files;
    std::error_code ec;
    fs::path start = folder.empty() ? root : root / folder;
    if (!fs::is_directory(start, ec)) return files;
    // The error_code overloads end the walk on an error instead of throwing, keeping the files
    // found so far.
    for (fs::recursive_directory_iterator it(start, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        files.push_back(it->path().lexically_relative(root).generic_string());
    }
    // Directory order is unspecified, so sorting gives the same list on each machine.
    std::sort(files.begin(), files.end());
    return files;
}

// Exact and case-sensitive, dot included: "a.PNG" does not match ".png".
bool ContentFile::HasExtension(const std::string& path, const char* extension) {
    return fs::path(path).extension() == extension;
}

std::string ContentFile::TopFolder(const std::string& path) {
    size_t slash = path.find('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace engine
