/*
 * Holds three separate tables, two keyed by file extension and one by JSON type name, filled by
 * registrars and searched by the loaders. Registering a key again replaces its entry. Lookups
 * return pointers into the tables, which stay valid because nothing is removed and an
 * unordered_map doesn't move its elements as it grows. Nothing locks, so registration must be over
 * before other threads look anything up.
 */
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

std::unordered_map<std::string, AssetFileSteps>& Steps() {
    static std::unordered_map<std::string, AssetFileSteps> steps;
    return steps;
}

std::unordered_map<std::string, AssetDocumentSteps>& DocumentSteps() {
    static std::unordered_map<std::string, AssetDocumentSteps> steps;
    return steps;
}

}  // namespace

void AssetFileLoaders::Register(const std::string& extension, AssetFileReader reader) {
    Readers()[extension] = std::move(reader);
}

const AssetFileReader* AssetFileLoaders::Find(const std::string& path) {
    // Each entry is tried in turn, as the key is matched against the path and not cut out of it.
    for (const auto& [extension, reader] : Readers())
        if (ContentFile::HasExtension(path, extension.c_str())) return &reader;
    return nullptr;
}

void AssetFileLoaders::RegisterSteps(const std::string& extension, AssetFileSteps steps) {
    Steps()[extension] = std::move(steps);
}

// By the end of the path, without taking it apart: asked of every string a document read ahead holds.
const AssetFileSteps* AssetFileLoaders::FindSteps(const std::string& path) {
    // The match is exact in case and needs a file name before the extension: with ".gltf",
    // "models/a.gltf" matches but "models/.gltf" does not.
    for (const auto& [extension, steps] : Steps())
        if (path.size() > extension.size() &&
            path.compare(path.size() - extension.size(), extension.size(), extension) == 0 &&
            path[path.size() - extension.size() - 1] != '/')
            return &steps;
    return nullptr;
}

void AssetFileLoaders::RegisterDocumentSteps(const std::string& typeName, AssetDocumentSteps steps) {
    DocumentSteps()[typeName] = std::move(steps);
}

const AssetDocumentSteps* AssetFileLoaders::FindDocumentSteps(const std::string& typeName) {
    // A plain find, so that asking for an unknown type adds no empty entry.
    auto it = DocumentSteps().find(typeName);
    return it != DocumentSteps().end() ? &it->second : nullptr;
}

}  // namespace engine
