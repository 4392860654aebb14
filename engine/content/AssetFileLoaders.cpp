#include "engine/content/AssetFileLoaders.h"

#include <unordered_map>

#include "engine/content/ContentFile.h"

namespace engine {

namespace {

// A function-local table: registrars run during static start-up, in no set order.
std::unordered_map<std::string, AssetFileReader>& Readers() {
    static std::unordered_map<std::string, AssetFileReader> readers;
    return readers;
}

}  // namespace

void AssetFileLoaders::Register(const std::string& extension, AssetFileReader reader) {
    Readers()[extension] = std::move(reader);
}

const AssetFileReader* AssetFileLoaders::Find(const std::string& path) {
    for (const auto& [extension, reader] : Readers())
        if (ContentFile::HasExtension(path, extension.c_str())) return &reader;
    return nullptr;
}

}  // namespace engine
