// PNG encoding of RGBA pictures (screenshots): the encoder stays inside the .cpp, and files are
// replaced atomically.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class PngWriter {
public:
    // `rgba` holds width * height pixels of four bytes, the top row first. Nothing on failure
    // (bad size, encoder or disk trouble) but the reason in `error`.
    static std::optional<std::vector<uint8_t>> Encode(int32_t width, int32_t height, const std::vector<uint8_t>& rgba,
                                                      std::string* error = nullptr);
    static bool Write(const std::filesystem::path& file, int32_t width, int32_t height,
                      const std::vector<uint8_t>& rgba, std::string* error = nullptr);
};

}  // namespace engine
