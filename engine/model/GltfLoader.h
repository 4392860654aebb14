// Reads glTF 2.0 files (.gltf with embedded or neighbouring buffers, .glb) into a Model in the
// game's left-handed frame. Every problem is reported as "<file>: <what is wrong>"; a file with
// an error gives no model. Buffers outside the file's own folder are refused.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class Model;

class GltfLoader {
public:
    // `name` labels the file in errors and names the model.
    static std::unique_ptr<Model> LoadFile(const std::filesystem::path& file, std::string& error,
                                           const std::string& name = {});
    // The text of a .gltf file, its buffers resolved against `baseDir`.
    static std::unique_ptr<Model> LoadText(const std::string& text, const std::filesystem::path& baseDir,
                                           const std::string& name, std::string& error);
};

}  // namespace engine
