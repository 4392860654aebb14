// A benchmark's own scratch folder: one per process, so benchmarks running side by side never
// read each other's saves.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

inline std::filesystem::path ScratchFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
}

}  // namespace bench
