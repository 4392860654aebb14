// The content loader on any file: the same bytes as a scene, a template and a design-data asset,
// all checked in one pass. Whatever the file holds, the check answers problem lines and nothing
// else; a file that is not JSON is reported by name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/content/ContentLibrary.h"
#include "engine/core/Runtime.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path root = [] {
        fuzz::QuietLog();
        std::filesystem::path dir = fuzz::MakeFolder("content");
        for (const char* folder : {"scenes", "templates", "data"}) std::filesystem::create_directories(dir / folder);
        return dir;
    }();
    std::string_view input(reinterpret_cast<const char*>(data), size);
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
