#include "engine/sprites/PngImage.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>

// The decoder's functions stay private to this file, so another user of the same library cannot
// clash with them.
#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_NO_STDIO
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wsign-compare"
#include <stb/stb_image.h>
#pragma GCC diagnostic pop

#include "engine/content/AssetFileLoaders.h"
#include "engine/content/ContentReport.h"
#include "engine/render/Texture.h"

namespace engine {

std::optional<std::pair<int64_t, int64_t>> PngImage::ReadSize(std::span<const uint8_t> bytes) {
    static constexpr std::array<uint8_t, 8> signature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    static constexpr std::array<uint8_t, 4> header{'I', 'H', 'D', 'R'};
    if (bytes.size() < 24 || !std::equal(signature.begin(), signature.end(), bytes.begin()) ||
        !std::equal(header.begin(), header.end(), bytes.begin() + 12))
        return std::nullopt;
    const auto big = [&bytes](size_t at) {
        return (int64_t{bytes[at]} << 24) | (int64_t{bytes[at + 1]} << 16) | (int64_t{bytes[at + 2]} << 8) |
               int64_t{bytes[at + 3]};
    };
    return std::make_pair(big(16), big(20));
}

std::optional<PngImage> PngImage::Load(const std::filesystem::path& file, std::string* error) {
    // A folder (or a device) opens as a stream and throws once read: take regular files only.
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        if (error) *error = std::filesystem::exists(file, ec) ? "is not a regular file" : "cannot be read";
        return std::nullopt;
    }
    std::vector<uint8_t> bytes;
    try {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            if (error) *error = "cannot be read";
            return std::nullopt;
        }
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (in.bad()) {
            if (error) *error = "cannot be read";
            return std::nullopt;
        }
    } catch (const std::exception&) {
        if (error) *error = "cannot be read";
        return std::nullopt;
    }
    return Decode(bytes, error);
}

std::optional<PngImage> PngImage::Decode(std::span<const uint8_t> bytes, std::string* error) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        if (error) *error = "is empty or too large";
        return std::nullopt;
    }
    int width = 0, height = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!pixels) {
        if (error) *error = std::string("is not a readable PNG image (") + stbi_failure_reason() + ")";
        return std::nullopt;
    }
    PngImage image;
    image.m_width = width;
    image.m_height = height;
    image.m_pixels.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

PngImage PngImage::FromPixels(int32_t width, int32_t height, std::vector<uint8_t> pixels) {
    PngImage image;
    image.m_width = width > 0 ? width : 0;
    image.m_height = height > 0 ? height : 0;
    image.m_pixels = std::move(pixels);
    image.m_pixels.resize(static_cast<size_t>(image.m_width) * static_cast<size_t>(image.m_height) * 4);
    return image;
}

std::array<uint8_t, 4> PngImage::GetPixel(int32_t x, int32_t y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {0, 0, 0, 0};
    const size_t at = (static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4;
    return {m_pixels[at], m_pixels[at + 1], m_pixels[at + 2], m_pixels[at + 3]};
}

namespace {

// A picture under textures/ is a texture asset named after its file.
std::unique_ptr<Asset> ReadTextureFile(const std::filesystem::path& file, const std::string& path,
                                       ContentReport& report) {
    std::string error;
    std::optional<PngImage> image = PngImage::Load(file, &error);
    if (!image) {
        report.Error(path, "", "", error);
        return nullptr;
    }
    auto texture = std::make_unique<Texture>();
    texture->SetPixels(image->GetWidth(), image->GetHeight(), image->GetPixels());
    texture->SetName(std::filesystem::path(path).stem().string());
    texture->SetContentPath(path);
    if (Texture::IsTilingPath(path)) texture->SetWrapMode(TextureWrapMode::Repeat);
    texture->OnLoaded();
    return texture;
}

}  // namespace

VX_REGISTER_ASSET_FILE(".png", ReadTextureFile);

}  // namespace engine
