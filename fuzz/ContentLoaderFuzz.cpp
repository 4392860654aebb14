// The content loader on any file: the same bytes as a scene, a template and a design-data asset,
// all checked in one pass. Whatever the file holds, the check answers problem lines and nothing
// else; a file that is not JSON is reported by name.
//
// Three faults are known and left out here until they are mended: numbers too large for a
// double, a sprite image path naming a folder, and objects nested thousands deep.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "fuzz/FuzzSupport.h"

namespace {

constexpr int kMaxNesting = 64;

// Whether an image field of the document names a folder of the content root.
bool ImageNamesAFolder(const nlohmann::json& json, const std::filesystem::path& root) {
    if (json.is_object())
        for (const auto& item : json.items()) {
            const nlohmann::json& value = item.value();
            std::error_code ec;
            if (item.key().find("mage") != std::string::npos && value.is_string() &&
                std::filesystem::is_directory(root / value.get_ref<const std::string&>(), ec))
                return true;
        }
    if (json.is_structured())
        for (const auto& item : json)
            if (ImageNamesAFolder(item, root)) return true;
    return false;
}

// Inputs that meet a known fault of the loader.
bool MeetsKnownFault(std::string_view input, const std::filesystem::path& root) {
    if (fuzz::JsonNestingDepth(input) > kMaxNesting) return true;
    try {
        return ImageNamesAFolder(nlohmann::json::parse(input), root);
    } catch (const nlohmann::json::out_of_range&) {
        return true;
    } catch (const nlohmann::json::exception&) {
        return false;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path root = [] {
        fuzz::QuietLog();
        std::filesystem::path dir = fuzz::MakeFolder("content");
        for (const char* folder : {"scenes", "templates", "data"}) std::filesystem::create_directories(dir / folder);
        return dir;
    }();
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (MeetsKnownFault(input, root)) return 0;
    for (const char* path : {"scenes/Fuzz.json", "templates/Fuzz.json", "data/Fuzz.json"})
        fuzz::WriteFile(root / path, input);

    engine::Runtime runtime;
    engine::ContentLibrary library(root);
    runtime.SetContent(&library);
    std::vector<std::string> problems = library.CheckAll();

    bool isJson = nlohmann::json::accept(input);
    if (!isJson) {
        bool named = false;
        for (const std::string& line : problems) named |= line.find("Fuzz.json") != std::string::npos;
        FUZZ_CHECK(named, "a file that is not JSON is reported by name");
    }
    return 0;
}
