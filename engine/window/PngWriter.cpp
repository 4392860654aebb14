/*
 * Turns RGBA pixels into PNG bytes in memory and, through Write, puts them on disk. Write calls
 * Encode first, so a picture that cannot be encoded leaves the target file untouched. Both report
 * failure by their return value, with the reason in error when the caller passed one.
 */
#include "engine/window/PngWriter.h"

#include "engine/platform/FileIO.h"

// The encoder's functions stay private to this file, so another user of the same library cannot
// clash with them.
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#define STBI_WRITE_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

namespace {
void Append(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<uint8_t>*>(context);
    const auto* bytes = static_cast<const uint8_t*>(data);
    out->insert(out->end(), bytes, bytes + size);
}
}  // namespace

std::optional<std::vector<uint8_t>> PngWriter::Encode(int32_t width, int32_t height, const std::vector<uint8_t>& rgba,
                                                      std::string* error) {
    // The sign checks come first because a negative size would turn huge as size_t. The product is
    // taken in size_t so that it does not overflow int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        if (error) *error = "the picture's size does not match its pixels";
        return std::nullopt;
    }
    std::vector<uint8_t> png;
    // The encoder hands its output to Append. The last argument is the length of a row in bytes,
    // 148 for a width of 37.
    if (!stbi_write_png_to_func(Append, &png, width, height, 4, rgba.data(), width * 4) || png.empty()) {
        if (error) *error = "the PNG encoder failed";
        return std::nullopt;
    }
    return png;
}

bool PngWriter::Write(const std::filesystem::path& file, int32_t width, int32_t height,
                      const std::vector<uint8_t>& rgba, std::string* error) {
    std::optional<std::vector<uint8_t>> png = Encode(width, height, rgba, error);
    if (!png) return false;
    try {
        FileIO::WriteAllBytes(file, *png);
    } catch (const FileIOError& e) {
        if (error) *error = e.what();
        return false;
    }
    return true;
}

}  // namespace engine
