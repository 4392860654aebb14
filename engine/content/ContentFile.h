// Reading content files: whole texts, and JSON documents with one clear error line (the
// parser's own message) when they are malformed. Content paths are relative to the content root,
// with "/" separators; a path that leaves the root is refused.
#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class ContentReport;

namespace ContentFile {

// "a/./b.json" -> "a/b.json"; empty for an absolute path or one that leaves the root.
std::string Normalise(const std::string& path);
bool ReadText(const std::filesystem::path& fullPath, std::string& out);
// The file's bytes as they are (pictures, models); false when it cannot be opened or read.
bool ReadBytes(const std::filesystem::path& fullPath, std::vector<uint8_t>& out);
// Reads and parses root/path; false, with the error reported, when missing or malformed.
bool ReadJson(const std::filesystem::path& root, const std::string& path, ContentReport& report, nlohmann::json& out);
// The same without a report: false with `problem` set to the line ReadJson would report.
bool ReadJsonFile(const std::filesystem::path& fullPath, nlohmann::json& out, std::string& problem);
// Content paths of the regular files below root/folder, recursively, sorted.
std::vector<std::string> ListFiles(const std::filesystem::path& root, const std::string& folder);
bool HasExtension(const std::string& path, const char* extension);
// The first folder of a content path ("templates/ui/Popup.json" -> "templates").
std::string TopFolder(const std::string& path);

}  // namespace ContentFile
}  // namespace engine
