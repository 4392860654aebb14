// The glTF loader on any file (text, or binary when it starts with the binary magic): a model, or
// an error that starts with the file's name.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/model/GltfLoader.h"
#include "engine/model/Model.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::filesystem::path folder = [] {
        fuzz::QuietLog();
        return fuzz::MakeFolder("gltf");
    }();
    const std::filesystem::path file = folder / "Fuzz.gltf";
    fuzz::WriteFile(file, std::string_view(reinterpret_cast<const char*>(data), size));
    std::string error;
    std::unique_ptr<engine::Model> model = engine::GltfLoader::LoadFile(file, error, "models/Fuzz.gltf");
    FUZZ_CHECK(model || error.rfind("models/Fuzz.gltf: ", 0) == 0, "an error names the file");
    return 0;
}
