// A decoded PNG picture: 8-bit RGBA pixels, rows from the top. Sprite collections read their
// images through it; the decoder itself stays inside the .cpp.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class PngImage {
public:
    // nullopt, with the reason in `error` when given, for a file that cannot be read or is not a PNG.
    static std::optional<PngImage> Load(const std::filesystem::path& file, std::string* error = nullptr);
    // The file's bytes, for a caller that decodes later; nullopt, with the reason, as Load.
    static std::optional<std::vector<uint8_t>> ReadFile(const std::filesystem::path& file,
                                                        std::string* error = nullptr);
    static std::optional<PngImage> Decode(std::span<const uint8_t> bytes, std::string* error = nullptr);
    // Width and height from the file's header alone (nothing decoded or allocated); nullopt when
    // the bytes do not start with a PNG signature and its header chunk.
    static std::optional<std::pair<int64_t, int64_t>> ReadSize(std::span<const uint8_t> bytes);
    // Width and height of a file whose structure holds (its signature, each chunk's length and
    // checksum, a header the decoder supports, image data and the end chunk) without decoding its
    // pixels; nullopt, with the reason in `error` when given, otherwise. Damaged and cut-off files
    // fail here; Decode remains the last word on the compressed data itself.
    static std::optional<std::pair<int32_t, int32_t>> Inspect(std::span<const uint8_t> bytes,
                                                              std::string* error = nullptr);
    // A picture made in code (tests, generated art); `pixels` must hold width * height * 4 bytes.
    static PngImage FromPixels(int32_t width, int32_t height, std::vector<uint8_t> pixels);

    int32_t GetWidth() const { return m_width; }
    int32_t GetHeight() const { return m_height; }
    // Four bytes per pixel, width * height pixels, the top row first.
    const std::vector<uint8_t>& GetPixels() const { return m_pixels; }
    // The pixel at (x, y), y counted from the top; {0, 0, 0, 0} outside the picture.
    std::array<uint8_t, 4> GetPixel(int32_t x, int32_t y) const;

private:
    int32_t m_width = 0;
    int32_t m_height = 0;
    std::vector<uint8_t> m_pixels;
};

}  // namespace engine
